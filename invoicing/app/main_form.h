#pragma once
// Main window of the invoicing program: binds the program to one company and year, shows where the
// ledger lies and how many postings wait, and opens every invoicing function from a button.
// Windows plug in by the action's name (framework::registerWindow, or registrujOknoFaktur for
// those that take the control records).
#include "invoicing/app/company_opening.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace framework {
struct VolbaFirmy;
}

namespace invoicing {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the program's own folder; empty means the running executable's.
    explicit TForm1(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(const QString &exeDir);
    void FormShow();
    void FormClose();
    // The provisional journal into the ledger's journal, behind the progress panel.
    void preved_provizorni_polozky_do_ucetnictvi();
    // Opens the company named; on any failure the program is left without a company.
    bool zaloz_soubory(const QString &firma);
    void cti_konfiguracni_soubor();
    void ComboBox1Change();
    void Image1DblClick();

    // Every action runs through here: the company guard, then its handler or its registered window.
    void ActionList1Execute(QAction *action);
    QAction *akce(const QString &name) const;

    // The ledger's files were missing at start, or the data are newer: the program ends.
    bool konecPozadovan() const { return m_konec; }
    const StavFaktur &stav() const { return m_stav; }

    // The progress panel of a long run on the GUI thread: "přerušit" (or Esc) sets the flag that the
    // run tests before each row.
    void zobrazPrubeh(const QString &text, int maximum);
    void posunPrubeh(int hodnota);
    void skryjPrubeh();
    bool preruseni() const { return m_preruseni; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Akce;
    QAction *pridejAkci(QVBoxLayout *skupina, const Akce &a);
    QFrame *skupina(const QString &name, const QString &titulek, QVBoxLayout *&sloupec);
    void bezFirmy();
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

    QLabel *Image1;
    QFrame *Panel2;
    QLabel *lbPolozekNaPrevod, *lbPocitac;
    QLineEdit *scCisloKnihy;
    QFrame *pnPrubeh;
    QLabel *lbPrubeh;
    QPushButton *btPrerusit;
    QProgressBar *ProgressBar1;
    std::unique_ptr<framework::VolbaFirmy> m_volba; // lbFirma, ComboBox1, btZmenitPodnik
    QHash<QAction *, void (TForm1::*)()> m_handlers;
    StavFaktur m_stav;
    bool m_konec = false;
    bool m_preruseni = false;
};

} // namespace invoicing
