#pragma once
// TForm191 "Jednorázový přepočet dovolené": carries the holiday from last year's cards once a year.
#include <QDialog>

class QLabel;
class QPushButton;

namespace payroll {

struct StavMezd;

class TForm191 : public QDialog {
public:
    TForm191(QWidget *parent, StavMezd &stav);
    // Runs the carry-over; accepts the window when done, tells the failure otherwise.
    void spustit();

    QPushButton *btSpustit = nullptr;
    QLabel *lbPrubeh = nullptr;

private:
    StavMezd &m_stav;
};

} // namespace payroll
