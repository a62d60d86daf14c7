#pragma once
// "Zaúčtování faktury" (TForm7): the invoice's posting lines, checked as they are typed, and the
// VAT panel; "Uložit" appends them to the provisional journal and previews the accounting document.
// Created once and kept: the grid, the month and the clearing option stay between invoices.
#include "invoicing/invoice/posting_step.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace invoicing {

class TMrizkaFaktury;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    // uctujeme_fakturu: the invoice's lines, the template and the panel; then shown by the caller.
    void otevri(StavFaktur &stav, const KrokUctovani &k);
    // 1..12 for the chosen month, 99 when none is chosen.
    int mesic_zuctovani() const;

    void FormShow();
    void udelej_komplexni_kontrolu();
    void Hledej_chyby();
    void btUlozitClick();
    void Button1Click();
    void StringGrid1Click(int radek, int sloupec);

    // The dialog's data as typed, and back.
    UctovaniFaktury collect() const;
    void load(const UctovaniFaktury &u);

    QLabel *lbNapis, *scMD, *scDAL, *Label3;
    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    QCheckBox *scSmazat;
    QListWidget *ListBox1;
    TMrizkaFaktury *StringGrid1;
    QLineEdit *Edit10;
    std::array<QLineEdit *, 3> edKod, edDan, edZaklad; // scKod1 Edit14 Edit15 / Edit16 Edit17 Edit18 / scKod3 scD3 scZ3
    std::array<QLabel *, 3> lbSazba;
    QDateEdit *DateTimePicker1, *scDatumPD;
    QComboBox *scKHSekce, *scKHPredmet, *scKHRezim;
    QCheckBox *scKHPomer, *scKH44ZDPH;
    QPushButton *btUlozit, *Button1, *btOsnova, *btVykony, *btKalk;
    QAction *panel_dph, *acUlozit;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void vytvorPrvky();
    void rozvrzeni();
    void propoj();
    void enterVMrizce(int radek, int sloupec);
    void bunkaZmenena(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    void otevriRegistr(int ktery);

    StavFaktur *m_stav = nullptr;
    KrokUctovani m_krok;
    RegistryUctovani m_registry;
    bool m_zalohova = false;
    bool m_textySazeb = false; // "DPH x %" in rows 2-4, once per run
    bool m_storno = false;
};

} // namespace invoicing
