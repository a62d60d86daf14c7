#pragma once
// Writes of one register row by its Pocitadlo, each in its own transaction; values by field name.
#include "platform/db/db.h"

#include <QVariantMap>

namespace ledger {

qint64 vloz_radek(db::Database &ucet, const QString &tabulka, const QVariantMap &hodnoty); // the new Pocitadlo
// Throws db::Error with `chybi` when the row is gone meanwhile.
void uprav_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo, const QVariantMap &hodnoty,
                 const QString &chybi);
void smaz_radek(db::Database &ucet, const QString &tabulka, qint64 pocitadlo);

} // namespace ledger
