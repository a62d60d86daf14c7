#include "ledger/statements/form_parts.h"

#include "framework/forms/tkledit.h"

#include <QRegularExpressionValidator>

namespace ledger::statements {

framework::TklEdit *cislicovyEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(16 + 12 * maxLength);
    return e;
}

} // namespace ledger::statements
