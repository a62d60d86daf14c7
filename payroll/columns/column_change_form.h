#pragma once
// "Přidat sloupec" / "Smazat sloupec": one column added to or removed from the payslip.
#include "payroll/app/company_opening.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace payroll {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // pridat: add mode (empty edits); otherwise remove mode prefilled with the module and column.
    TForm5(QWidget *parent, StavMezd &stav, bool pridat, int modul = 0, int sloupec = 0);
    void Button2Click();

    QLabel *Label1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QListWidget *ListBox1;
    QLabel *Label6;
    QPushButton *Button2;

private:
    void dolni_radek(bool uspech);
    StavMezd &m_stav;
};

} // namespace payroll
