#pragma once
// Pieces the payroll's windows share: their buttons and edits, the row a long run shows, Enter moving on.
#include <QString>

class QEvent;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace framework {
class TklEdit;
}

namespace payroll {

// Named, and never taking Enter as the window's default.
QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &text);
// Named; a positive length limits it, digits makes it take digits only, kept as the text typed.
framework::TklEdit *poleTkl(QWidget *okno, const char *jmeno, int delka, bool cislice);

struct RadekCekani {
    QLabel *cekejte;
    QPushButton *prerusit;
    QHBoxLayout *radek; // the label, the button and a stretch; the window places it
};

// Both hidden until a run shows them; the button sets the flag the run asks between employees.
RadekCekani radekCekani(QWidget *okno, bool &prerusit, const QString &textCekani = QStringLiteral("Čekejte prosím..."),
                        const char *jmenoTlacitka = "btPrerusit");

// Enter pressed in a line edit: the window moves to the next control instead.
bool jeEnterVPoli(QObject *o, QEvent *e);
// The window filters the events of each of its line edits.
void sledujPole(QWidget *okno);

} // namespace payroll
