#pragma once
// Pieces the statements' windows share.
#include <QString>

class QAction;
class QEvent;
class QWidget;

namespace framework {
class TklEdit;
}

namespace ledger::statements {

// The help page of the business statements, their definitions and the row editor.
inline const QString kNapovedaVykazu = QStringLiteral("uc_podnikove_vykazy");

// An edit of digits only, at most maxLength of them; empty is allowed (the computation says
// what an empty field means).
framework::TklEdit *cislicovyEdit(QWidget *parent, const QString &name, int maxLength);

// Enter in a grid triggers the action when it is enabled; true when the key was Enter.
bool enterSpustiAkci(QEvent *e, QAction *akce);

} // namespace ledger::statements
