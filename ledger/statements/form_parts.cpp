/*
 * Builds digit-only edits and turns an Enter key press into an action, for the event filters of
 * grids.
 */
#include "ledger/statements/form_parts.h"

#include "framework/forms/tkledit.h"

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace ledger::statements {

framework::TklEdit *cislicovyEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    // The star lets an empty text pass; the edit is the validator's parent and deletes it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(16 + 12 * maxLength);
    return e;
}

bool enterSpustiAkci(QEvent *e, QAction *akce)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (akce->isEnabled())
        akce->trigger();
    // True even for a disabled action, so a calling filter can still swallow the key.
    return true;
}

} // namespace ledger::statements
