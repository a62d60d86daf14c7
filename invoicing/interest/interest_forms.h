#pragma once
// "Vyúčtování úroků z prodlení" (TForm35), the item selection (TForm36) and the invoice header
// (TForm37): the windows of the late-payment interest run.
#include "invoicing/app/company_opening.h"
#include "invoicing/interest/late_interest.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace invoicing {

// What the three windows need of the open company.
struct FirmaUroku {
    framework::Firma firma;
    QString dir_faktury, dir_ucet, dir_ucetnictvi, dir_loga;
    std::array<QString, 3> evidence;
};

class TForm37 : public QDialog {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);

    void Dosad_data_do_Form37(const RidUrok &rid);
    void Uloz_data_z_Form37(RidUrok &rid) const;
    void Dosad_datum_splatnosti();
    bool Zadani_ok();
    // "Náhled": the invoices over the work table, then the form closes.
    void Button2Click();
    void otevri(const FirmaUroku &firma, db::Database &ucet, const QString &tabulka);

    std::array<QLineEdit *, 10> Edit{}; // Edit1 .. Edit10
    QLineEdit *Edit11, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit23;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QComboBox *scTypCisla, *scZaokrouhleni;
    QPushButton *Button1, *Button2;

protected:
    void showEvent(QShowEvent *e) override;

private:
    FirmaUroku m_firma;
    db::Database *m_ucet = nullptr;
    QString m_tabulka;
};

class TForm36 : public QDialog {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);

    void otevri(const FirmaUroku &firma, db::Database &ucet, const QString &tabulka, RidUrok &rid);
    void scTrideniChange();
    void Button2Click(); // per cent
    void Button3Click(); // crowns
    void Button4Click(); // "Stav"
    void Button6Click(); // item list
    void Button5Click(); // "Faktury"

    QComboBox *scTrideni;
    QLabel *lbZaznamu;
    ui::DataGrid *DBGrid1;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6;
    QListWidget *ListBox1; // journal counters to block, hidden
    QAction *acZpet;
    TForm37 *form37() const { return m_form37; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void nacti(qint64 pocitadlo = 0);
    qint64 aktualni() const;

    ui::TableModel *m_model = nullptr;
    FirmaUroku m_firma;
    db::Database *m_ucet = nullptr;
    QString m_tabulka;
    RidUrok *m_rid = nullptr;
    TForm37 *m_form37 = nullptr;
};

class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);

    void otevri(const FirmaUroku &firma);
    void Button3Click(); // "Zpracuj"
    void Button2Click() { m_preruseno = true; }

    std::array<QLineEdit *, 5> Edit{};
    QLabel *Label12;
    QProgressBar *ProgressBar1;
    QPushButton *Button3, *Button2;
    QAction *acZpet;
    TForm36 *form36() const { return m_form36; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    FirmaUroku m_firma;
    bool m_preruseno = false;
    TForm36 *m_form36 = nullptr;
};

void registerInterestWindows();

} // namespace invoicing
