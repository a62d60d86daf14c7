#pragma once
// "Struktura výplatní listiny": the first payslip structure of a company, saved into
// rid_mzdy.idx and a fresh Ridici.
#include "payroll/app/company_opening.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QListWidget;
class QGroupBox;
class QPushButton;

namespace payroll {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget *parent, StavMezd &stav);
    // Fills the 18 edits with 1 to 18.
    void Vypln_formular_2();
    void Edit1Exit();
    void btOKClick();

    QLineEdit *edit(int n) const { return m_edity[n - 1]; }
    QPushButton *btOK;
    QPushButton *Button1;
    QGroupBox *gbChyby;
    QListWidget *ListBox1;

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::array<int, 18> dosad_hodnoty_do_parametru() const;
    StavMezd &m_stav;
    QLineEdit *m_edity[18];
};

} // namespace payroll
