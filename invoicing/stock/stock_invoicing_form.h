#pragma once
// "Skladová fakturace" (TForm15): the month's stock issues billed in one run.
#include "invoicing/app/company_opening.h"
#include "invoicing/data/control_exchange.h"
#include "invoicing/stock/stock_invoices.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace invoicing {

class TForm2;

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);

    // The kept fields from the state's rid_fa_s, the focus on the month.
    void otevri(StavFaktur &stav);
    UdajeFormy15 ridici_udaje() const;

    void hlavni_blok();                    // "Zpracuj fakturaci"
    void Dosad_datum_splatnosti();
    void obnov_znacky();                   // the "<<" markers of the posting rows
    void acVyberBankuExecute();

    QLineEdit *Edit1, *Edit34, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit23, *Edit33, *Edit35;
    std::array<QLineEdit *, 10> edOdberatele{}; // Edit2 .. Edit11
    std::array<QLineEdit *, 5> edPata{};        // Edit18 .. Edit22
    std::array<QLineEdit *, 3> edOd{}, edDo{}, edUcet{}; // rows 1-3: Edit24/44/25, Edit26/46/27, Edit28/48/29
    QLineEdit *Edit30, *Edit31, *Edit32;
    std::array<QLabel *, 6> lbZnacka{};
    QDateEdit *DateTimePicker1, *DateTimePicker2, *DateTimePicker3;
    QComboBox *scStruktura, *scZaokrouhlit, *scDoklad;
    QCheckBox *scArchivovat, *scUctovat;
    QGroupBox *pnUctovani;
    QPushButton *Button2, *Button4;
    QProgressBar *ProgressBar1;
    QListWidget *ListBox1; // one entry per invoice of the last run: customer (5) + number (12)
    QAction *acVyberBanku, *acZpet;

private:
    void build();
    UctyTrzeb ucty() const;
    NastaveniBehu nastaveni() const;
    void prubeh(bool bezi);

    StavFaktur *m_stav = nullptr;
    bool m_stop = false;
    TForm2 *m_banky = nullptr;
};

} // namespace invoicing
