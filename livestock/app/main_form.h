#pragma once
// Main window of the livestock program: binds the program to one company and year, holds its
// control record and code lists, and opens every livestock function from a button. Windows plug in
// by the action's name (livestock/app/windows.h, or the framework's window registry).
#include "livestock/app/company_opening.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QVBoxLayout;

namespace framework {
struct VolbaFirmy;
}

namespace livestock {

struct PredaniZvirat;
class TForm33;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    // Opens the company named; on any failure the program is left without a company.
    bool zaloz_soubory(const QString &firma);
    void ComboBox1Change();
    void Image1DblClick();

    // Every action runs through here: the company guard, then its handler or its registered window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The ledger's files were missing at start, or the data are newer: the program ends.
    bool konecPozadovan() const { return m_konec; }
    const StavZvirat &stav() const { return m_stav; }
    StavZvirat &stav() { return m_stav; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *skupina, const Akce &a);
    void bezFirmy();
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

    QLabel *Image1;
    QFrame *Panel1;
    std::unique_ptr<framework::VolbaFirmy> m_volba; // lbFirma, ComboBox1, btZmenitPodnik
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    TForm33 *m_form33 = nullptr;
    StavZvirat m_stav;
    bool m_konec = false;
    bool m_omezeniUplatnena = false;
};

} // namespace livestock
