#pragma once
// "Položková statistika" (TForm31): a period, a worker range and the optional dimensions, the
// order, and a statistic chosen from a tree over pages without tabs. The selection it read last
// stays for the report forms and the windows it hands over to.
#include "payroll/app/company_opening.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/report_frame.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace payroll {

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);

    // Each showing: the open company's state, the tree expanded, the dimension names.
    void otevri(StavMezd &stav);

    void TreeView1Change(int stranka); // 0-12
    void acVseExecute();
    // The edits into `vyber`; a refused edit is told and gives false.
    bool nastav_meze();
    QString omezeni_slovy() const;
    tisky::Trideni trideni() const;
    // "V datovém adresáři nejsou žádné výplatní listiny." when no month table exists.
    bool je_listina();
    // The missing payslip tables of the period and "Pokračovat?"; false on No.
    bool Proved_kontrolu_vyplatnich_listin();

    void Button1Click();  // payslip browse
    void Button2Click();  // payslip column print
    void Button3Click();  // sickness benefits
    void Button4Click();  // net wage list
    void Button5Click();  // net wage confirmations
    void Button7Click();  // health insurance breakdown
    void Button9Click();  // head counts
    void Button6Click();  // pension record data
    void Button8Click();  // average earnings
    void Button12Click(); // children
    void Button10Click(); // overtime
    void Button11Click(); // night work

    tisky::VyberStatistiky vyber;
    tisky::PredaniForm48 predani48;
    bool prerusit = false;

    QTreeWidget *TreeView1;
    QTabWidget *PageControl2;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit30, *Edit31, *Edit32;
    std::array<QLineEdit *, 10> volitelna;  // Edit11 .. Edit20
    std::array<QLabel *, 10> nazvyHledisek;
    QRadioButton *RadioButton1, *RadioButton2;   // order
    QRadioButton *scTyp1, *scTyp2;               // payslip browse
    QRadioButton *RadioButton3, *RadioButton4;   // sickness benefits
    QRadioButton *RadioButton11, *RadioButton12, *RadioButton13, *RadioButton14; // health
    QRadioButton *RadioButton21, *RadioButton22, *RadioButton23;                 // head counts
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10, *Button11, *Button12;
    QLabel *lbCekejte;
    QPushButton *btPrerusit;
    QAction *acVse, *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    tisky::HlavickaTisku hlavicka(const QString &nadpis, const QString &omezeni) const;
    void cekej(bool ano);
    void prescasy(int druh);

    StavMezd *m_stav = nullptr;
};

// Registers "Položková statistika" (acPolozkovaStatistika).
void registrujPolozkovouStatistiku();

} // namespace payroll
