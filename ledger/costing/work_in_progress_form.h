#pragma once
// TForm56: the work-in-progress posting of a month, its lists and the print.
#include "framework/base/company_context.h"
#include "ledger/costing/work_in_progress.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace report {
class Report;
}

namespace ledger {

class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(QWidget *parent = nullptr);
    ~TForm56() override;

    // The opening of the action: Rid_NV.idx created when missing and read into the window, the
    // buttons and lists reset. False (after the message) when the file cannot be read.
    bool otevri(const framework::Firma &firma);

    RidNv zadani() const;
    void nastav(const RidNv &rid);

    void Button3Click(); // "Zpracovat údaje"
    void UplnyKonecSklizneClick();
    void ZrusitSklizenClick();
    void TiskClick();
    const costing::VysledekNv &vysledek() const { return m_vysledek; }
    report::Report *tisk() const { return m_report.get(); }
    QString tiskovaTabulka() const; // empty when there is none

    void done(int r) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void nastavZpracovat();
    void klavesaMrizky(QTableWidget *mrizka, QChar key);

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_ucet;
    std::unique_ptr<costing::TiskovaTabulka> m_tabulka;
    std::unique_ptr<report::Report> m_report;
    costing::VysledekNv m_vysledek;
    bool m_preruseno = false;

    QLineEdit *Edit1 = nullptr; // "Měsíc"
    QLineEdit *Edit2 = nullptr; // "Doklad"
    std::array<QLineEdit *, 4> m_vykony{};
    std::array<QLineEdit *, 4> m_bezny{};
    std::array<QLineEdit *, 4> m_pristi{};
    QRadioButton *RadioButton1 = nullptr; // "účtovat na střediska"
    QRadioButton *RadioButton2 = nullptr; // "neúčtovat na střediska"
    QTableWidget *StringGrid1 = nullptr;  // the six account intervals
    QTableWidget *StringGrid2 = nullptr;  // performances with the harvest finished
    QListWidget *ListBox1 = nullptr;      // the work list, hidden
    QListWidget *ListBox2 = nullptr;      // "Zúčtované položky"
    QListWidget *ListBox3 = nullptr;      // "Stav nedokončené výroby"
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zpět"
    QPushButton *Button2 = nullptr; // "Úplný konec sklizně"
    QPushButton *Button3 = nullptr; // "Zpracovat údaje"
    QPushButton *Button4 = nullptr; // "Zrušit sklizeň"
    QPushButton *Button5 = nullptr; // "Tisk"
    QPushButton *Button6 = nullptr; // "Přerušit"
};

} // namespace ledger
