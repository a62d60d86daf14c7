#pragma once
// The employee filter of the average windows: numbers from/to and the ten optional dimensions.
#include "payroll/averages/vacation_averages.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

namespace payroll {

class VetaRidiciMzdy;

class VyberPracovniku : public QGroupBox {
public:
    VyberPracovniku(const QString &zrusitText, QWidget *parent);
    void pojmenuj(const VetaRidiciMzdy &rid); // the dimension names
    FiltrKaret filtr() const;                 // empty edits: 1..999999, no dimension

    QLineEdit *cisloOd = nullptr, *cisloDo = nullptr;
    QLineEdit *volitelna[10] = {};
    QPushButton *zrusit = nullptr;
    QPushButton *seznam = nullptr; // the employee overview, for looking numbers up
    QString slozkaMezd;            // the payroll folder the overview lists

private:
    QLabel *m_nazvy[10] = {};
};

} // namespace payroll
