#pragma once
// "Mzdové listy" (TForm79): a worker range, the optional dimensions and the order, and from a
// tree over pages without tabs the wage sheet's two pages and four worker lists, the lists with
// their parameters box.
#include "payroll/app/company_opening.h"
#include "payroll/prints/selection.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace payroll {

class TForm79 : public QDialog {
    Q_OBJECT
public:
    explicit TForm79(QWidget *parent = nullptr);

    // Each showing: the tree expanded at its first node, the caption, the dimension names.
    void otevri(StavMezd &stav);

    void TreeView1Change(int stranka); // 0 group, 1-2 wage sheet, 3-6 lists
    void acVseExecute();
    // The filter edits into `meze`; a pasted non-number is told and gives false.
    bool nastav_meze();
    tisky::Trideni trideni() const;

    void Button1Click();  // wage sheet page 1
    void Button2Click();  // wage sheet page 2
    void Button10Click(); // worker list
    void Button3Click();  // signature list
    void Button4Click();  // personal data
    void Button5Click();  // rates for the personal class

    tisky::Meze meze;
    bool prerusit = false;

    QTreeWidget *TreeView1;
    QTabWidget *PageControl1;
    QLineEdit *Edit3, *Edit4;
    std::array<QLineEdit *, 10> volitelna; // Edit11 .. Edit20
    std::array<QLabel *, 10> nazvyHledisek;
    QRadioButton *RadioButton1, *RadioButton2;
    QGroupBox *GroupBoxParametry;
    QLineEdit *Edit30, *Edit41, *Edit31, *Edit32, *Edit33;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button10;
    QLabel *lbCekejte;
    QPushButton *btPrerusit;
    QAction *acVse, *acZpet;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cekej(bool ano, const QString &text = QStringLiteral("Čekejte prosím..."));
    void seznam(int druh);

    StavMezd *m_stav = nullptr;
};

// Registers "Mzdové listy a seznamy pracovníků" (acMzdoveListySeznamyPracovniku).
void registrujMzdoveListy();

} // namespace payroll
