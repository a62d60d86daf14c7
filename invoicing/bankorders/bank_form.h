#pragma once
// "Bankovní příkazy - výběr finančního ústavu": the chosen payments merged into one per payee
// account and symbols, sent as a printed collective order or as a bank's payment file. Each print
// or file sets the date the item form records the payments under.
#include "framework/base/company_context.h"
#include "invoicing/bankorders/payment_list.h"
#include "invoicing/data/control_records.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace invoicing {

class TForm26;
class TForm31;
class TForm40;

// What a visit of the bank form made.
struct VysledekBanky {
    QString datum; // write-back date dd.mm.yyyy; empty: nothing printed or written
    QString soubor; // the payment file made last; empty for a print
};

// The chosen payments in the item form's order, the control record to show and change, the open
// company and its invoicing folder.
using BankovniFormular = std::function<VysledekBanky(QWidget *parent, const std::vector<PolozkaPrikazu> &platby, RidKni &rid,
                                                     const framework::Firma &firma, db::Database &faktury)>;

// Tests put a stand-in here; an empty function restores the bank form.
void registrujBankovniFormular(BankovniFormular formular);
BankovniFormular bankovniFormular();

// The bank pages in order of typ_banky 1 to 8.
QStringList strankyBanky();

class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);
    ~TForm25() override;

    // Builds the list, fills the boxes from the record, opens on the page of typ_banky and shows
    // modally. "Zpět" copies the boxes and the page back into `rid`.
    VysledekBanky otevri(const std::vector<PolozkaPrikazu> &platby, RidKni &rid, const framework::Firma &firma,
                         db::Database &faktury);

    // The payment list in its current order.
    const QStringList &seznam() const { return m_seznam; }

    void Button2Click();  // "Tisk"
    void BitBtn1Click();  // "Rozepiš položky"
    void vytvor(int banka); // "Vytvoř" of the bank's page
    void hledej_bankovni_ucet(int strana);
    void scTrideniChange();
    void acZpetExecute();

    QLineEdit *edDatumZaplaceni, *edJmenoOrganizace;
    QComboBox *scTrideni;
    QPushButton *BitBtn1;
    QTabWidget *PageControl1;
    // Page "Tisk".
    QLineEdit *edTiskBanka, *edTiskPobocka, *edSplatnost, *edVDne;
    QPushButton *Button2;
    // Page "KB".
    QLineEdit *edKbPoradi, *edKbPobocka, *edKbStanice, *edKbKlient;
    // Page "ČSOB".
    QLineEdit *Edit61; // "Vytvořeno dne"
    QCheckBox *CheckBox1;
    // Page "WaldViertler".
    QLineEdit *edWvJmeno, *edWvPevny, *edWvTajny, *edWvOd, *edWvDo;

    // The boxes every page has, by page 1 "Tisk" .. 8 "WaldViertler".
    struct Strana {
        QLineEdit *ucet = nullptr, *kod = nullptr, *slozka = nullptr;
        QPushButton *tlacitko = nullptr; // "Tisk" / "Vytvoř"
        QPushButton *vyber = nullptr;    // "..."
    };
    const Strana &strana(int s) const { return m_strany[size_t(s - 1)]; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *stranaTisk();
    QWidget *stranaKb();
    QWidget *stranaCsob();
    QWidget *stranaSoubor(int s);
    QWidget *stranaWv();
    void butonky(int stav);
    void nacti_data_do_formulare_25(const RidKni &rid);
    void vrat_data_do_ridiciho_souboru(RidKni &rid) const;
    PoleSouboru poleSouboru(int banka) const;
    QLineEdit *boxPole(Pole p, int banka) const;

    std::vector<Strana> m_strany;
    QStringList m_seznam;
    VysledekBanky m_vysledek;
    RidKni *m_rid = nullptr;
    framework::Firma m_firma;
    db::Database *m_faktury = nullptr;
    std::unique_ptr<TForm26> m_form26;
    std::unique_ptr<TForm31> m_form31;
    TForm40 *m_form40 = nullptr;
};

} // namespace invoicing
