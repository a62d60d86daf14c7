#pragma once
// Main window of the invoicing program: binds the program to one company and year, shows where the
// ledger lies and how many postings wait, and opens every invoicing function from a button.
// Windows plug in by the action's name (framework::registerWindow, or registrujOknoFaktur for
// those that take the control records).
#include "framework/forms/agenda_window.h"
#include "invoicing/app/company_opening.h"

class QLineEdit;
class QProgressBar;

namespace invoicing {

class TForm1 : public framework::OknoAgendy {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir) override;
    // The control records are written; the provisional journal goes to the ledger when the user
    // says so.
    void FormClose() override;
    // The provisional journal into the ledger's journal, behind the progress panel.
    void preved_provizorni_polozky_do_ucetnictvi();
    bool zaloz_soubory(const QString &firma) override;

    const StavFaktur &stav() const { return m_stav; }

    // The progress panel of a long run on the GUI thread: "přerušit" (or Esc) sets the flag that the
    // run tests before each row.
    void zobrazPrubeh(const QString &text, int maximum);
    void posunPrubeh(int hodnota);
    void skryjPrubeh();
    bool preruseni() const { return m_preruseni; }

protected:
    const framework::Firma &firmaOkna() const override { return m_stav.firma; }
    void bezFirmy() override;
    void oknoAkce(QAction *action) override;

private:
    QBoxLayout *skupina(int cislo, const QString &titulek);
    // A hand-over window first, then a plain registered one; false when none is registered.
    bool otevriOkno(const QString &akce, int kniha = 0, RidKni *ridKni = nullptr);
    void ulozRidiciSoubory();
    void scCisloKnihyChange();

    void acFakturaceExecute();
    void acFakturaceSkladovaExecute();
    void acZruseniSkladoveFakturaceExecute();
    void acUrokyZProdleniExecute();
    void acFapAktualizaceExecute();
    void acFapServisniChodyExecute();
    void acFapBankovniPrikazyExecute();
    void acZmenitPodnikExecute();
    void acKonecExecute();
    void btPrerusitClick();
    void otevriKnihu(const QString &akce);

    QLabel *lbPolozekNaPrevod, *lbPocitac;
    QLineEdit *scCisloKnihy;
    QFrame *pnPrubeh;
    QLabel *lbPrubeh;
    QPushButton *btPrerusit;
    QProgressBar *ProgressBar1;
    StavFaktur m_stav;
    bool m_preruseni = false;
};

} // namespace invoicing
