#pragma once
// Main window of the payroll program: binds the program to one company-year and a working month,
// and opens every payroll window from a button. Windows plug in by the action's name through
// payroll::registrujOknoMezd or the framework's window registry.
#include "framework/forms/agenda_window.h"
#include "payroll/app/company_opening.h"

#include <functional>

class QSpinBox;

namespace payroll {

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir) override;
    void FormShow() override;
    // Opens the company named; false when the opening stopped or failed.
    bool zaloz_soubory(const QString &firma) override;
    void acZmenitFirmuExecute();
    void scMesicMezdChange(int mesic);

    const StavMezd &stav() const { return m_stav; }
    StavMezd &stav() { return m_stav; }

    // The opening's structure window (the column-model issue plugs it in); empty: none.
    static void nastavOknoStruktury(std::function<void(QWidget *parent, StavMezd &stav)> okno);

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;
    // Attendance and the monthly report work on the company opened last.
    bool smiBezet(QAction *action) override;
    void oknoAkce(QAction *action) override;
    // A handler's exception is logged, then shown; the program goes on.
    void chranene(const std::function<void()> &body) override;

private:
    bool test_aktivniho_mesice(bool hrube);
    void otevriOkno(const QString &akce, StavMezd &stav);

    void acHrubeMzdyNahradyExecute();
    void acVypocetVyplatExecute();
    void acZakladniMesicniChodyExecute();
    void acZuctovaniMezdExecute();
    void acZuctovaniMechanizaceExecute();
    void zuctovani(const QString &akce, bool mechanizace);
    void acSlozkaVystupuExecute();
    void acPortalCsszExecute();
    void acWebEPortalJmhzExecute();
    void acWebPokynyKVyplneniMHExecute();
    void acWebKatalogKontrolMHExecute();

    QSpinBox *scMesicMezd;
    StavMezd m_stav;
    // The company opened last in this run: the actions allowed without a company work on it.
    StavMezd m_posledni;
};

} // namespace payroll
