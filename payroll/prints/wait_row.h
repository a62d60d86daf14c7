#pragma once
// What the payroll's print windows share: the row a long run shows and Enter moving on.
#include <QString>

class QEvent;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace payroll {

struct RadekCekani {
    QLabel *cekejte;
    QPushButton *prerusit;
    QHBoxLayout *radek; // the label, the button and a stretch; the window places it
};

// Both hidden until a run shows them; the button sets the flag the run asks between employees.
RadekCekani radekCekani(QWidget *okno, bool &prerusit, const QString &textCekani = QStringLiteral("Čekejte prosím..."),
                        const QString &jmenoTlacitka = QStringLiteral("btPrerusit"));

// Enter pressed in a line edit: the window moves to the next control instead.
bool jeEnterVPoli(QObject *o, QEvent *e);
// The window filters the events of each of its line edits.
void sledujPole(QWidget *okno);

} // namespace payroll
