#pragma once
// Main window of the livestock program: binds the program to one company and year, holds its
// control record and code lists, and opens every livestock function from a button. Windows plug in
// by the action's name (livestock/app/windows.h, or the framework's window registry).
#include "framework/forms/agenda_window.h"
#include "livestock/app/company_opening.h"

namespace livestock {

struct PredaniZvirat;
class TForm33;

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir) override;
    // The restrictions of Zorvat.ini disable their actions once, when the window is first shown.
    void FormShow() override;
    bool zaloz_soubory(const QString &firma) override;

    const StavZvirat &stav() const { return m_stav; }
    StavZvirat &stav() { return m_stav; }

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;
    void oknoAkce(QAction *action) override;
    void prevezmiFirmu(const QString &firma) override;

private:
    void uplatniOmezeni();
    // The window registered under the action: the livestock hand-off first, then the framework's.
    void otevri(const QString &akce, PredaniZvirat &predani);
    void otevri(const QString &akce);

    void acZadavaniPohybuMesiceExecute();
    void acEvidencePolozkovaExecute();
    void acEvidenceHromadnaExecute();
    void pocatecniStavy(const QString &akce, bool hromadna);
    void acZuctovaniMesicnichPohybuExecute();
    void acUESkotExecute();
    void acUEPrasataExecute();
    void otevriRegistr(const QString &akce); // the registry windows' hand-off
    void acNastaveniExecute();
    void acZmenitPodnikExecute();

    TForm33 *m_form33 = nullptr;
    StavZvirat m_stav;
    bool m_omezeniUplatnena = false;
};

} // namespace livestock
