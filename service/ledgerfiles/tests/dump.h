#pragma once
// A table's rows as text, one line per row in the order of writing: every field by name,
// texts in quotes so blanks show, NULL apart from an empty text.
#include "platform/db/db.h"
#include "platform/db/sql.h"

#include <QStringList>

namespace lft {

inline QString vypis(db::Database &d, const QString &tabulka)
{
    const db::TableDef def = d.tableDef(tabulka);
    QStringList radky{QStringLiteral("%1 %2").arg(def.name).arg(d.rowCount(tabulka))};
    for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(def.name)))) {
        QStringList pole;
        for (const db::FieldDef &f : def.fields) {
            const QVariant v = r.value(f.name);
            QString t;
            if (v.isNull())
                t = QStringLiteral("NULL");
            else if (f.type == db::FieldType::Alpha)
                t = QLatin1Char('"') + v.toString() + QLatin1Char('"');
            else
                t = v.toString();
            pole << f.name + QLatin1Char('=') + t;
        }
        radky << pole.join(QLatin1Char('|'));
    }
    return radky.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace lft
