/*
 * Builds the hidden wait row with its interrupt button, and supplies the two halves of Enter
 * handling: the window filters its line edits' events and asks whether one is Enter.
 */
#include "payroll/prints/wait_row.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll {

RadekCekani radekCekani(QWidget *okno, bool &prerusit, const QString &textCekani, const QString &jmenoTlacitka)
{
    auto *lb = new QLabel(textCekani, okno);
    lb->setObjectName(QStringLiteral("lbCekejte"));
    lb->hide();
    auto *bt = new QPushButton(QStringLiteral("Přerušit"), okno);
    bt->setObjectName(jmenoTlacitka);
    bt->setAutoDefault(false);
    bt->hide();
    // The flag is captured by reference, so it must outlive the connection, which ends when the
    // window or the button is destroyed.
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
    for (QLineEdit *e : okno->findChildren<QLineEdit *>())
        e->installEventFilter(okno);
}

} // namespace payroll
