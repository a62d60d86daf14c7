#pragma once
// "Základní měsíční chody" (TForm22): the run month, the employee filter and sixteen prints and
// hand-offs on pages without tabs, chosen from a tree. The main form hands it the saved choices
// of rid_pom.idx and writes them after.
#include "payroll/app/company_opening.h"
#include "payroll/prints/selection.h"
#include "payroll/prints/worked_time.h"
#include "payroll/tables/month_tables.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace report {
class TemplateReport;
}

namespace payroll {

class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

    // Each showing: the state of the open company and the main form's month.
    void otevri(StavMezd &stav);
    void Nastav_hodnoty_na_Form22(const RidPom &rid);
    void Uloz_hodnoty_z_form22(RidPom &rid) const;

    void scMesicChoduChange(int mesic);
    void TreeView1Change(int polozka); // 1-16
    void acVseExecute();
    // The month's Hrube and Listin exist; otherwise the message, the month focused, prerusit set.
    bool proved_kontrolu_souboru();
    // The filter's bounds; a refused edit is told and gives nothing.
    std::optional<tisky::Meze> nastav_meze();
    tisky::Trideni trideni() const;

    void Button7Click();  // payroll list
    void Button8Click();  // payslips
    void Button17Click(); // the month's payslip rows
    void Button13Click(); // bank-order parameters
    void Button14Click(); // bank orders
    void BitBtn1Click();  // levies
    // Gross-wage overview: basic, detailed, the template (this and the next prints in runs_overviews.cpp).
    void Button4Click();
    void Button5Click();
    void acTiskRozpisHrubychMezdExecute();
    void Button21Click(); // attendance grid
    void Button6Click();  // tax protocol
    void Button11Click(); // cash breakdown
    void Button9Click();  // advance list
    void Button10Click(); // pay receipt list
    void Button12Click(); // worked time, weekly
    void Button18Click(); // worked time, wide
    // Items 9, 11, 13, 15, 16 and the levies from 2025 (runs_levies.cpp).
    void Button24Click(); // minimum health levy test
    void Button23Click(); // insured list
    void Button16Click(); // fixed salaries
    void Button22Click(); // holiday usage
    void Button19Click(); // pension statement
    void Button20Click(); // pension-fund output
    void odvody2025();

    int mesic_chodu = 1;
    bool prerusit = false;
    tisky::Meze meze;

    QTreeWidget *TreeView1;
    QTabWidget *PageControl2;
    QGroupBox *pnFiltr;
    QLineEdit *Edit2, *Edit3;
    std::array<QLineEdit *, 10> volitelna; // Edit11 .. Edit20
    std::array<QLabel *, 10> nazvyHledisek; // Label71 .. Label80
    QRadioButton *RadioButton1, *RadioButton2;
    QSpinBox *scMesicChodu;
    QLabel *lbHlaseni, *lbCekejte;
    QPushButton *btPrerusit;
    QRadioButton *RadioButton11, *RadioButton12;                               // tax protocol
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton9, *RadioButton10;  // payroll list
    QRadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8;   // payslips
    QLineEdit *Edit31, *Edit32, *Edit51, *Edit52, *Edit53;
    QCheckBox *CheckBox9;
    QCheckBox *CheckBox1, *CheckBox2;             // the overview's header choices
    QCheckBox *CheckBox4, *CheckBox5, *CheckBox6; // kinds of date of the worked time
    QProgressBar *ProgressBar1;
    QPushButton *Button7, *Button8, *Button13, *Button14, *Button17, *BitBtn1;
    QLineEdit *Edit61, *Edit41, *Edit42;
    QPushButton *Button24, *Button23, *Button16, *Button22, *Button19, *Button20;
    QAction *acVse, *acZpet, *acTiskRozpisHrubychMezd;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cekej(bool ano);
    // The union of months 1..run month read with "Přerušit"; false when stopped or declined.
    bool nacti_mesice(const QString &poradi, std::vector<RadekListiny> &radky);
    QString nadpis(const QString &predpona) const;
    // The variables of this form's templates: roro, firma, filtr, omezeni_slovy, mes.
    void promenne_chodu(report::TemplateReport &r) const;
    void rozpis_hrubych(bool podrobny);
    // The worked time's start checks and rows; false when refused.
    bool odpracovana_doba(std::vector<tisky::DobaPracovnika> &doba);

    StavMezd *m_stav = nullptr;
};

// Registers "Základní měsíční chody" (acZakladniMesicniChody).
void registrujZakladniMesicniChody();

} // namespace payroll
