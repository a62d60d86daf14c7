#pragma once
// Pieces every agenda program's main window shares: the buttons of its actions, the company guard
// and the opening of windows registered under an action's name.
#include "framework/base/company_context.h"

#include <QString>

class QAction;
class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {

// The company caption while none is open: "Vyber firmu --->".
const QString &textBezFirmy();

// A button in the column that triggers the action, named "bt" + the action's name without "ac",
// shown and enabled as the action is.
QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec);

// An action tagged 1 needs an open company: without one it says "Nejdříve vyberte firmu." and
// must not run (false).
bool smiBezetAkce(const QAction *action, bool firmaOtevrena);

// Opens the window registered under the action's name; says "Tato funkce zatím není k dispozici."
// when none is (false).
bool otevriRegistrovane(const QString &name, QWidget *parent, const Firma &firma);

// Digits only, no sign, at most `cislic` of them: other keys are refused with the bell.
void filtrujCelaCisla(QLineEdit *pole, int cislic);

} // namespace framework
