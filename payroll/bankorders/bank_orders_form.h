#pragma once
// "Bankovní příkazy" (TForm41): the selection list, the parameters of every output on ten pages,
// and the runs. The print run is built here; the bank files, the diskette file, the book
// entries and the breakdown plug in as runs of their own (registrujBehPrikazu).
#include "payroll/app/company_opening.h"
#include "payroll/bankorders/bank_control.h"
#include "payroll/bankorders/collection.h"
#include "payroll/bankorders/order_checks.h"

#include <QDialog>

#include <functional>
#include <vector>

class QAction;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace payroll {

class TForm41;

// A run's output after the window's checks and the collection ("soubor" gets the bank-file
// pages 2-8 and the fee variants done, "disketa" the diskette list), or a whole run ("kniha",
// "rozpis").
using BehPrikazu = std::function<void(TForm41 &okno)>;
void registrujBehPrikazu(const QString &nazev, BehPrikazu beh);

class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    // The opening for a month: selection list, stored fields, keys, page by typ_banky.
    void otevri(const StavMezd &stav, int mesic, const VetaRidiciBanka &veta, const KliceBanky &klice);
    // Closing: the stored fields and the page into the record, the keys into the store.
    io::Status uloz();

    void btVytvoritClick();
    void btRozepsatClick();
    void lbVyberDoubleClick(int radek);
    void hledej_bankovni_ucet();

    // The active page, 1-10.
    int stranka() const;
    QString pole(const QString &jmeno) const;
    QLineEdit *edit(const QString &jmeno) const;
    const StavMezd &stav() const { return m_stav; }
    int mesic() const { return m_mesic; }
    QStringList vyber() const;
    VetaRidiciBanka veta() const;
    KliceBanky klice() const;
    // The collection pass; false when it reported errors (the list then shows them).
    bool proved_sber(bool disketa, const std::function<void(const ZapisPlatby &)> &doKnihy = {});
    Sber &sber() { return m_sber; }
    // Fee variants of the collecting account and the order, after a print or bank-file collection.
    void povysit_koruny_na_sbernem_ucte();
    void serad();
    QString souborKlicu; // the key store; the user's own unless a test says otherwise

    QListWidget *lbVyber, *lbChyby;
    QLabel *lbMesic, *lbStav;
    QTabWidget *PageControl1;
    QWidget *pnSoubory;
    QRadioButton *rbBankou, *rbCastkou, *rbPuvodni, *rbSberny;
    QPushButton *btVytvorit, *btRozepsat, *btVyberUctu;
    QGroupBox *pnPoplatky;
    QLabel *lbPoplatky;
    QAction *acZpet;

protected:
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *pridejPole(QWidget *stranka, QFormLayout *f, const QString &popis, const char *jmeno,
                          std::optional<PoleBanky> ulozeno = std::nullopt);
    void tiskovyBeh();
    void souborovyBeh();
    void disketovyBeh();
    void ukazChyby(bool ukazat);
    bool zkontroluj(const std::optional<NalezKontroly> &nalez);
    void povolTlacitka(bool povolit);

    StavMezd m_stav;
    int m_mesic = 1;
    VetaRidiciBanka m_veta;
    std::vector<std::pair<QLineEdit *, PoleBanky>> m_ulozena;
    Sber m_sber;
};

// The monthly runs' entry point: the month's files checked, the window kept for the run.
void otevri_bankovni_prikazy(QWidget *parent, const StavMezd &stav, int mesic);
// Registers the runs of the bank files; the monthly runs open the windows.
void registrujBankovniPrikazy();

} // namespace payroll
