#pragma once
// Main window of the payroll program: binds the program to one company-year and a working month,
// and opens every payroll window from a button. Windows plug in by the action's name through
// payroll::registrujOknoMezd or the framework's window registry.
#include "payroll/app/company_opening.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QSpinBox;
class QVBoxLayout;

namespace framework {
struct VolbaFirmy;
}

namespace payroll {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    // Opens the company named; false when the opening stopped or failed.
    bool zaloz_soubory(const QString &firma);
    void acZmenitFirmuExecute();
    void ComboBox1Change();
    void scMesicMezdChange(int mesic);

    // Every action runs through here: the company rule, then its handler or its registered window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The year is below 2009 or the data are newer: the program ends.
    bool konecPozadovan() const { return m_konec; }
    const StavMezd &stav() const { return m_stav; }
    StavMezd &stav() { return m_stav; }

    // The opening's structure window (the column-model issue plugs it in); empty: none.
    static void nastavOknoStruktury(std::function<void(QWidget *parent, StavMezd &stav)> okno);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *sloupec, const Akce &a);
    void bezFirmy();
    // Runs a handler: an exception is logged, then shown; the program goes on.
    void chranene(const std::function<void()> &body);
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
    std::unique_ptr<framework::VolbaFirmy> m_volba; // lbFirma, ComboBox1, btZmenit
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    StavMezd m_stav;
    // The company opened last in this run: the actions allowed without a company work on it.
    StavMezd m_posledni;
    bool m_konec = false;
};

} // namespace payroll
