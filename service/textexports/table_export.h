#pragma once
// Any table of an agenda folder as delimited text beside it: the chosen columns in the chosen
// order, a header of field names, each value as its edit text, cp1250 with CR LF.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace service {

// Tab gives ".csv", anything else ".txt".
QString priponaExportu(QChar oddelovac);
// The value as typed into an edit: decimal comma without grouping, money with 2 decimals, dates
// d.m.yyyy, an empty field as nothing.
QString editacniText(const QVariant &hodnota, db::FieldType typ);
// One field of a line. A plain text is quoted when asked; any text holding the separator, a
// quote or a line break is quoted all the same, so the file still reads back; quotes inside are
// doubled.
QString poleExportu(const QString &text, db::FieldType typ, QChar oddelovac, bool uvozovky);

struct VysledekExportuTabulky {
    QString cesta;
    qint64 radku = 0;
    bool preruseno = false;
};
QString zpravaExportu(const VysledekExportuTabulky &v);
inline const QString kSouborPouzivan = QStringLiteral("Exportovaný soubor je pravděpodobně používán.");

// Writes the table's rows in the order of its primary key. The table must be one of the
// folder's tables and every column one of its fields; nothing else reaches the SQL. pokracovat is
// asked before each row (false stops, keeping the rows written so far).
io::Result<VysledekExportuTabulky> exportujTabulku(db::Database &d, const QString &slozka, const QString &tabulka,
                                                   const QStringList &sloupce, QChar oddelovac, bool uvozovky,
                                                   const std::function<bool(qint64 hotovo, qint64 celkem)> &pokracovat = {});

} // namespace service
