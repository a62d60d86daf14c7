#pragma once
// One row of a register written or deleted by its counter, whole or not at all, with the engine's
// failure turned into the Czech message it carries.
#include "platform/db/db.h"
#include "platform/db/fields.h"
#include "platform/io/result.h"

#include <QStringList>

#include <exception>

namespace livestock {

template <typename T>
io::Status zapisRadek(db::Database &db, const db::Fields<T> &f, qint64 pocitadlo, const T &row)
{
    try {
        db::Transaction t(db);
        if (pocitadlo == 0) {
            f.insert(db, row);
        } else {
            QStringList sety;
            for (const QString &pole : f.written())
                sety << pole + QStringLiteral(" = :") + pole;
            QVariantMap h = f.values(row);
            h.insert(QStringLiteral("Pocitadlo_radku"), pocitadlo);
            db.exec(QStringLiteral("UPDATE ") + f.table() + QStringLiteral(" SET ") + sety.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE Pocitadlo = :Pocitadlo_radku"),
                    h);
        }
        t.commit();
    } catch (const std::exception &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

inline io::Status smazRadek(db::Database &db, const QString &tabulka, qint64 pocitadlo)
{
    try {
        db.exec(QStringLiteral("DELETE FROM ") + tabulka + QStringLiteral(" WHERE Pocitadlo = :p"),
                {{QStringLiteral("p"), pocitadlo}});
    } catch (const std::exception &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace livestock
