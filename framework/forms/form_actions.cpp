/*
 * Creates form actions and push buttons that trigger them, with the button following the action's
 * enabled state through signals.
 */
#include "framework/forms/form_actions.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace framework {

QAction *pridejAkci(QWidget *form, const QString &name, const QString &text, const QKeySequence &zkratka)
{
    auto *a = new QAction(text, form);
    a->setObjectName(name);
    if (!zkratka.isEmpty())
        a->setShortcut(zkratka);
    // Being the action's parent is not enough: its shortcut works only once the action is added to
    // a widget.
    form->addAction(a);
    return a;
}

QPushButton *tlacitkoAkce(QAction *akce, QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(akce->text(), parent);
    if (!name.isEmpty())
        b->setObjectName(name);
    b->setEnabled(akce->isEnabled());
    QObject::connect(b, &QPushButton::clicked, akce, &QAction::trigger);
    // The button is the connection's context, so the lambda is dropped with it. The caption was
    // copied once and does not follow later changes.
    QObject::connect(akce, &QAction::changed, b, [akce, b] { b->setEnabled(akce->isEnabled()); });
    return b;
}

} // namespace framework
