#pragma once
// Actions of a form and the push buttons that stand for them.
#include <QKeySequence>
#include <QString>

class QAction;
class QPushButton;
class QWidget;

namespace framework {

// A named action of the form; its shortcut works anywhere in the form.
QAction *pridejAkci(QWidget *form, const QString &name, const QString &text, const QKeySequence &zkratka = {});

// A button with the action's caption that triggers it and is enabled with it; no name leaves it unnamed.
QPushButton *tlacitkoAkce(QAction *akce, QWidget *parent, const QString &name = {});

} // namespace framework
