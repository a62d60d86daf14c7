/*
 * Builds a named edit box with a length limit and, on request, a validator that accepts only
 * digits or an empty text.
 */
#include "ledger/vouchers/voucher_fields.h"

#include "framework/forms/tkledit.h"

#include <QRegularExpressionValidator>

namespace ledger {

QLineEdit *polePokladny(QWidget *parent, const QString &jmeno, int delka, bool cislice)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    if (cislice)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

} // namespace ledger
