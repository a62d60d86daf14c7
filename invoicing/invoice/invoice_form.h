#pragma once
// "Faktura vydaná": one issued invoice at a time, its kind, customer, bank data, dates, up to 20
// item lines (typed, from the price list or ready-made non-stock lines), up to three advances, and
// the live recap. The main window opens it with its control record; the form is kept for the run.
#include "invoicing/app/company_opening.h"
#include "invoicing/data/control_exchange.h"
#include "invoicing/invoice/invoice_archive.h"
#include "invoicing/invoice/invoice_check.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ledger {
class TFAdresy;
}

namespace invoicing {

class TForm2;
class TForm13;
class TForm159;
class TMrizkaFaktury;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    // The main window's opening: the header from the control record, the price mode "bez DPH",
    // the kind's header, the customer emptied, the first pages current, the focus on "Číslo".
    // The state must outlive the modal showing.
    void otevri(StavFaktur &stav);
    void Dame_ridici_udaje(const UdajeFormy5 &u);
    UdajeFormy5 ridici_udaje() const;

    void udelej_kontrolu_udaju();
    void hledej_adresu(int cislo);
    void Dosad_datum_splatnosti();
    void smazat_zadani();
    void Nastav_zahlavi();

    void scTypFakturyChange();
    void ComboBox12Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn2Click();
    void acNeskladovePolozkyExecute();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Button7Click();
    void Button8Click();

    Polozky polozky() const;
    void nastavPolozky(const Polozky &p);
    Zalohy zalohy() const;
    void nastavZalohy(const Zalohy &z);
    int druh() const;
    RezimCen rezim() const;
    SazbyDph sazby() const;
    Rekapitulace rekapitulace() const { return m_rekapitulace; }
    HlavickaFaktury hlavicka() const;
    // The typed invoice as its text copy holds it, and back.
    ZadaniFaktury zadani() const;
    void nastavZadani(const ZadaniFaktury &z);
    void zvysime_cislo_faktury();
    // Writes the text copy into Archiv_d, asking before it replaces one.
    void zapis_fakturu_do_textoveho_souboru();
    // "účtovat" after a confirmed preview: the posting dialog (not for an inverse invoice), then the
    // stock issue of the linked lines; false when the issue failed and the run stops. Repeated for
    // the same invoice after a refusal, the new posting replaces the earlier one.
    bool zauctuj_a_vydej_ze_skladu(bool inverzni);
    TForm13 *cenik() const { return m_cenik; }

    QTabWidget *PageControl1, *PageControl2;
    QComboBox *scTypFaktury;
    QLineEdit *Edit1;
    QCheckBox *cbInverzni;
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13;
    QLineEdit *Edit14, *Edit15, *Edit16, *Edit17;
    QLineEdit *Edit30, *Edit3, *Edit2, *Edit4, *Edit5, *Edit23, *Edit27;
    std::array<QLineEdit *, 5> edPata; // Edit18 to Edit22
    QLineEdit *Edit28;
    QComboBox *scZpusobUhrady, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6x, *ComboBox7,
        *ComboBox12, *ComboBox10, *ComboBox17;
    QDateEdit *scDatumPlneni, *DateTimePicker2, *DateTimePicker3;
    QLabel *lbNezadava, *lbZkracenyNazev, *lbSleva;
    std::array<QLabel *, 3> lbSazba;
    std::array<std::array<QLabel *, 5>, 3> lbRekap; // lbZ*, lbD*, lbC* by column 0..3, C
    TMrizkaFaktury *grPolozky, *StringGrid2;
    QListWidget *lbChyby;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton6;
    QPushButton *BitBtn2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *Button7, *Button1, *Button8;
    QAction *acNeskladovePolozky, *acStorno;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void vytvorPrvky();
    void rozvrzeni();
    void propoj();
    void FormCreate();
    void zobrazRekapitulaci();
    void enterVPolozkach(int radek, int sloupec);
    void enterVZalohach(int radek, int sloupec);
    void polozkyBunkaZmenena(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    void zalohyBunkaZmenena(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    void prepocitejRadek(int radek);
    void nastavRadek(int radek, const RadekPolozky &p);

    StavFaktur *m_stav = nullptr;
    // The due date of creation waits for the control file's days, which the first opening brings.
    bool m_splatnostZalozeni = true;
    Rekapitulace m_rekapitulace;
    int m_vybranyRadek = 0; // the row last selected in the item grid; 0 before any
    ledger::TFAdresy *m_adresy = nullptr;
    TForm2 *m_banky = nullptr;
    TForm13 *m_cenik = nullptr;
    TForm159 *m_neskladove = nullptr;
};

} // namespace invoicing
