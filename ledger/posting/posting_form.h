#pragma once
// The monthly posting form: documents typed line by line and written into the journal.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document.h"
#include "ledger/posting/document_checks.h"
#include "ledger/posting/invoice_book.h"
#include "ledger/posting/invoices_to_pay.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace ledger {

class TMrizka;
class TFAdresy;
class TForm5;
class TForm53;
class TForm72;
class TForm118;
class TForm120;
class TForm145;
class TForm156;
class TForm83;

// What the form needs of the open company.
struct KontextUctovani {
    QString ucetFolder;
    int rok = 0;
    QString hlavicka;                       // hlavicka_firmy
    std::array<double, 3> sazby{21, 12, 0}; // sazba_dph1..3
    Seznamy seznamy;                        // chart, performances, texts, calculation units
    framework::Firma firma;                 // the agenda folders the companion windows read
};

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(KontextUctovani kontext, QWidget *parent = nullptr);
    ~TForm10() override;
    // Fresh lists and rates of the same company folder; the chosen month and options stay.
    void nastavKontext(KontextUctovani kontext) { m_k = std::move(kontext); }

    void Napln_combo();
    int mesic_zuctovani() const;
    int volna_davka() const { return m_davka; }
    Doklad doklad() const;                  // the entry as typed

    // Writing: mode 1 "Zapsat", 2 "Zapsat a doklad".
    void zapis(int rezim);

    // "Zpět" (Esc) and the window's close: typed work is left only when the user agrees.
    void reject() override;
    // "Smazat": asks first when typed work would go.
    void acSmazatExecute();

    // Companion windows: invoices to pay, delivery notes, the pick from a received-invoice book.
    void acUhradyExecute();
    void acDodListyExecute();
    void acHledejExecute();
    // Registers and helpers opened while a document is typed; each hands back what the user chose.
    void acOsnovaExecute();
    void acVykonyExecute();
    void acSouvztaznostiExecute();
    void acKalkJednExecute();
    void acKalkulackaExecute();
    void acAdresyExecute();
    void acZustatkyExecute();
    void acCislaDokladuExecute();
    void acRegistrDphExecute();             // a click on the caption "DIČ"
    // The partner of the address book into the document; an unknown number changes nothing.
    void Dosad_adresu(const QString &cislo);
    const Protiucet &protiucet() const { return m_proti; }
    // Test hooks of a write: after every journal row, and between the journal commit and the book.
    void setHakyZapisu(std::function<void(int)> poRadku, std::function<void()> predKnihou);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void postav();
    QWidget *postavHlavicku();
    QWidget *postavFakturu();
    QWidget *postavSaldo();
    QWidget *postavPanelDph();
    QWidget *postavTlacitka();
    void postavPopup();
    void napojPrikazy();
    // After a register was edited: fresh lists, the recheck of the kind, the grid focused again.
    void poRegistru();
    // Runs a modal companion with the button row hidden, as the form's commands wait meanwhile.
    int bezTlacitek(QDialog &okno);
    void obnovPopup();
    void nastav(const Doklad &d);
    bool fakturou() const;
    DruhDokladu druh() const;
    void zvolDruh(int druh);
    void zvolObdobi();
    void Spocitej_minule_hodnoty();
    void kontroly();                        // control totals and the check of the current kind
    void Udelej_komplexni_kontrolu_vseobecneho_dokladu();
    void Udelej_komplexni_kontrolu_faktury();
    // The issue date follows the posting date and the due date the issue date until the user sets
    // either himself; `videt` shows both with their labels.
    void nastavDatumyFaktury();
    void ukazDatumyFaktury(bool videt);
    void zobrazKontrolu(const VysledekKontroly &v);
    void Napln_rekapitulaci(const KontrolniSoucty &s);
    void bunkaZmenena(int radek, int sloupec, int pr, int ps);
    void mrizkaOpustena();
    // The subledger panel leaves the partner of line `z` and shows the one of line `na`.
    void partnerRadku(int na);
    void smazat();
    void povolZapis(bool ano);
    void panelDph(bool videt);
    void dosadDoklad(bool volbou = false); // volbou: the prefill choice was just made
    void nedostupne();
    Prostredi prostredi() const;
    QWidget *postavPanelKnihy();
    void nastavPanelKnihy();
    QString faktury() const;
    // A companion's hand-back into the entry, dates of the subledger panel included.
    void prevezmi(const Doklad &d);
    // The book entry a received invoice needs before it is posted; false stops the write.
    bool zapisDoKnihy(const Doklad &d, std::optional<ZapisKnihy> &novy);

    KontextUctovani m_k;
    TridyUctu m_tridy;
    int m_davka = 0;
    MinuleHodnoty m_minule;
    Doklad m_vychozi; // the entry as the last write, clearing or opening left it
    bool m_datumyZadany = false; // the issue and due dates set by the user, not from the posting date
    bool m_uvnitr = false;
    Protiucet m_proti;
    QString m_knihaBankUcet;                // from the address book, for the book entry
    int m_knihaKodBanky = 0;
    std::optional<VyberKnihy> m_vyberKnihy; // marked in its book once the document is written
    std::function<void(int)> m_poRadku;
    std::function<void()> m_predKnihou;
    TForm53 *m_dodaciListy = nullptr;
    TForm72 *m_uhrady = nullptr;
    TForm118 *m_zapisKnihy = nullptr;
    TForm120 *m_vyberZKnihy = nullptr;
    TForm156 *m_osnova = nullptr;
    TForm5 *m_vykony = nullptr;
    TForm83 *m_souvztaznosti = nullptr;
    TFAdresy *m_adresy = nullptr;
    TForm145 *m_zustatky = nullptr;
    QWidget *m_panelKnihy = nullptr;
    QLabel *m_nepristupnaKniha = nullptr;
    QLineEdit *m_cisloKnihy = nullptr;

    QGroupBox *m_druh = nullptr;
    std::array<QRadioButton *, 3> m_druhy{};
    QGroupBox *m_gbDavka = nullptr;
    QLineEdit *m_doklad = nullptr;
    QDateEdit *m_datum = nullptr;
    QComboBox *m_obdobi = nullptr;
    QListWidget *m_volby = nullptr;
    QStackedWidget *m_stranky = nullptr;
    TMrizka *m_grid = nullptr;
    TMrizka *m_zalohy = nullptr;
    TMrizka *m_rozpis = nullptr;
    QLabel *m_nadpisFaktury = nullptr;
    QLabel *m_nadpisRozpisu = nullptr;
    QLineEdit *m_castka = nullptr;
    std::array<QLineEdit *, 3> m_partnerUcet{};
    QLineEdit *m_cisloFa = nullptr;
    std::array<QLineEdit *, 3> m_faDan{};
    std::array<QLabel *, 3> m_faSazby{};
    QLabel *m_maByt = nullptr;
    QLabel *m_rozepsano = nullptr;
    QLabel *m_zbyva = nullptr;
    QWidget *m_saldo = nullptr;
    QLineEdit *m_partner = nullptr;
    std::array<QLineEdit *, 4> m_adresa{};
    QLineEdit *m_psc = nullptr;
    QDateEdit *m_vystaveno = nullptr;
    QDateEdit *m_splatno = nullptr;
    QLabel *m_lbVystaveno = nullptr;
    QLabel *m_lbSplatno = nullptr;
    QWidget *m_dph = nullptr;
    QLineEdit *m_dokladDph = nullptr;
    bool m_dokladDphRucne = false; // typed by the user since the panel was last cleared
    QComboBox *m_predsazovat = nullptr;
    std::array<QLineEdit *, 3> m_kod{}, m_dan{}, m_zaklad{};
    std::array<QLabel *, 3> m_sazby{};
    std::array<QLabel *, 3> m_odpocetText{};
    OdpocetDph m_odpocet;                   // the deduction the lines give beside the declared tax
    std::array<PartnerRadku, kRadkuDokladu + 1> m_partneri{};
    int m_radekPartnera = 1;                // the general line whose partner the subledger panel shows
    QString m_cisloAdresy;                  // the partner number the shown address belongs to
    QDateEdit *m_duzp = nullptr;
    QDateEdit *m_datumPD = nullptr;
    QLineEdit *m_dic = nullptr;
    QLabel *m_titulekDic = nullptr;
    QLineEdit *m_banka = nullptr;
    QComboBox *m_sekce = nullptr;
    QComboBox *m_predmet = nullptr;
    QComboBox *m_rezim = nullptr;
    QCheckBox *m_pomer = nullptr;
    QCheckBox *m_p44 = nullptr;
    QLabel *m_doporucena = nullptr;
    QPlainTextEdit *m_chyby = nullptr;
    QLabel *m_kontrolaFaktury = nullptr;
    QLabel *m_nazevUctu = nullptr;
    QLabel *m_strediska = nullptr;
    QTableWidget *m_rekapitulace = nullptr;
    QPushButton *m_zapsat = nullptr;
    QPushButton *m_zapsatDoklad = nullptr;
    QPushButton *m_prohlizet = nullptr;
    QPushButton *m_pokladni = nullptr;
    QPushButton *m_cislaDokladu = nullptr;
};

} // namespace ledger
