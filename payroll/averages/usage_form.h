#pragma once
// TForm192 "Čerpání dovolené": the holiday usage report over the template
// mz_prehled_cerpani_dovolene.
#include "payroll/app/company_opening.h"
#include "payroll/averages/holiday.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace report {
class TemplateReport;
}

namespace payroll {

// Fills the report's data set TMP and the variables roro, filtr_prac and filtr_str.
void pripravCerpaniDovolene(report::TemplateReport &r, db::Database &mzdy, const ZadaniCerpani &z, int rok);

class TForm192 : public QDialog {
public:
    TForm192(QWidget *parent, const StavMezd &stav);
    // The employee list's outputs keep one docked and hand it the open company each time.
    void nastav(const StavMezd &stav) { m_stav = stav; }
    ZadaniCerpani zadani() const;
    bool nahled();

    QRadioButton *kteremuZbyva = nullptr, *vsichni = nullptr, *rozsah = nullptr;
    QLineEdit *cisloOd = nullptr, *cisloDo = nullptr;
    QCheckBox *strediska = nullptr;
    QLineEdit *strediskoOd = nullptr, *strediskoDo = nullptr;

private:
    StavMezd m_stav;
};

} // namespace payroll
