#pragma once
// Pieces the statements' windows share.
#include <QString>

class QWidget;

namespace framework {
class TklEdit;
}

namespace ledger::statements {

// An edit of digits only, at most maxLength of them; empty is allowed (the computation says
// what an empty field means).
framework::TklEdit *cislicovyEdit(QWidget *parent, const QString &name, int maxLength);

} // namespace ledger::statements
