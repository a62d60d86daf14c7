#pragma once
// TForm50: the overhead allocation run, its four lists, the control numbers and the protocol print.
#include "framework/base/company_context.h"
#include "ledger/costing/overhead_run.h"

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace report {
class Report;
}

namespace ledger {

class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);
    ~TForm50() override;

    // The next showing runs the allocation once with these parameters.
    void priprav(const framework::Firma &firma, const RidRez1 &rid, const QStringList &pomery);
    void pracuj();
    void Button2Click(); // "přerušit načítání"
    void TiskClick();    // "Tisk"
    const costing::VysledekRezii &vysledek() const { return m_vysledek; }
    report::Report *protokol() const { return m_protokol.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zobrazSeznamy();

    framework::Firma m_firma;
    RidRez1 m_rid;
    QStringList m_pomery;
    int m_verze = 0; // 1: prepared, 100: ran
    bool m_preruseno = false;
    costing::VysledekRezii m_vysledek;
    std::unique_ptr<report::Report> m_protokol;

    QListWidget *ListBox1 = nullptr; // "ZÚČTOVANÉ REŽIE"
    QListWidget *ListBox2 = nullptr; // "ROZVRHOVÁ ZÁKLADNA"
    QListWidget *ListBox3 = nullptr; // "NEROZPUŠTĚNÉ  POLOŽKY"
    QListWidget *ListBox4 = nullptr; // "ROZPIS  SUMARIZOVANÝCH  ZÁKLADŮ"
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zpět"
    QPushButton *Button2 = nullptr; // "přerušit načítání"
    QLabel *LabelCekejte = nullptr;
    QFrame *Panel1 = nullptr;       // the result panel
    QLabel *LabelMd = nullptr;
    QLabel *LabelDal = nullptr;
    QLineEdit *Edit1 = nullptr;     // month of the protocol
    QPushButton *ButtonTisk = nullptr;
};

} // namespace ledger
