/*
 * Builds small widgets as children of the window, which deletes them with itself, and helps the
 * window catch Enter in its edits. sledujPole sends the edits' events to the window's eventFilter,
 * where jeEnterVPoli picks out the key presses that matter.
 */
#include "payroll/prints/form_parts.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/tkledit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

QPushButton *tlacitko(QWidget *okno, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, okno);
    b->setObjectName(QString::fromLatin1(jmeno));
    // In a QDialog push buttons are autoDefault unless told otherwise, and Enter in an edit would
    // click one.
    b->setAutoDefault(false);
    return b;
}

framework::TklEdit *poleTkl(QWidget *okno, const char *jmeno, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (delka > 0)
        e->setMaxLength(delka);
    // Digits kept as typed: a ten-digit payer number is no 32-bit integer.
    if (cislice)
        framework::filtrujCelaCisla(e, delka);
    return e;
}

RadekCekani radekCekani(QWidget *okno, bool &prerusit, const QString &textCekani, const char *jmenoTlacitka)
{
    auto *lb = new QLabel(textCekani, okno);
    lb->setObjectName(QStringLiteral("lbCekejte"));
    lb->hide();
    auto *bt = tlacitko(okno, jmenoTlacitka, QStringLiteral("Přerušit"));
    bt->hide();
    // The flag is held by reference and must outlive the button; the click only sets it, so
    // clearing it before a run is the caller's task.
    QObject::connect(bt, &QPushButton::clicked, okno, [&prerusit] { prerusit = true; });
    auto *radek = new QHBoxLayout;
    radek->addWidget(lb);
    radek->addWidget(bt);
    radek->addStretch(1);
    return {lb, bt, radek};
}

bool jeEnterVPoli(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !qobject_cast<QLineEdit *>(o))
        return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

void sledujPole(QWidget *okno)
{
    // Finds only edits that exist now, so call it after the last one is created.
    for (QLineEdit *e : okno->findChildren<QLineEdit *>())
        e->installEventFilter(okno);
}

} // namespace payroll
