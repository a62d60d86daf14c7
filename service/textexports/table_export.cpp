/*
 * Exports one database table as separated text in cp1250. The requested table and column names are
 * matched without regard to case against the database's own definitions, and the spelling found
 * there builds the query, the header and the file name. Each value becomes edit text, then a field
 * that is quoted where needed, then part of a buffered line. Output goes through a QSaveFile, so
 * the target is replaced only at the commit.
 */
#include "service/textexports/table_export.h"

#include "framework/base/numbers.h"
#include "platform/db/sql.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace service {

// The target name depends on the separator, so a tab export and a semicolon export of one table
// lie side by side.
QString priponaExportu(QChar oddelovac) { return oddelovac == u'\t' ? QStringLiteral(".csv") : QStringLiteral(".txt"); }

QString editacniText(const QVariant &hodnota, db::FieldType typ)
{
    if (!hodnota.isValid() || hodnota.isNull())
        return {};
    switch (typ) {
    case db::FieldType::Number:
        return framework::desetinny_text(hodnota.toDouble());
    case db::FieldType::Money:
        return framework::cislo_carka(0, 2, hodnota.toDouble());
    case db::FieldType::Short:
    case db::FieldType::Long:
    case db::FieldType::AutoInc:
        return QString::number(hodnota.toLongLong());
    case db::FieldType::Date: {
        const QDate d = hodnota.toDate();
        return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
    }
    case db::FieldType::Time:
        return hodnota.toTime().toString(QStringLiteral("H:mm:ss"));
    case db::FieldType::Timestamp: {
        const QDateTime t = hodnota.toDateTime();
        return t.isValid() ? t.toString(QStringLiteral("d.M.yyyy H:mm:ss")) : QString();
    }
    case db::FieldType::Logical:
        return hodnota.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // A blob's content is not exported; the empty text keeps its column in place.
    case db::FieldType::Blob:
        return {};
    case db::FieldType::Alpha:
    case db::FieldType::Memo:
        // Both text types leave the switch for the plain toString below.
        break;
    }
    return hodnota.toString();
}

// Quotes are only ever put round Alpha and Memo. uvozovky affects Alpha alone, so an empty Alpha
// then becomes a pair of quotes, while a Memo is quoted only when its content requires it.
QString poleExportu(const QString &text, db::FieldType typ, QChar oddelovac, bool uvozovky)
{
    const bool textove = typ == db::FieldType::Alpha || typ == db::FieldType::Memo;
    const bool nutne = textove
        && (text.contains(oddelovac) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'));
    if (!(nutne || (uvozovky && typ == db::FieldType::Alpha)))
        return text;
    QString s = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a"b becomes "a""b".
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString zpravaExportu(const VysledekExportuTabulky &v)
{
    return v.preruseno ? QStringLiteral("Export byl přerušen")
                       : QStringLiteral("Data byla exportována do souboru:\n%1").arg(QDir::toNativeSeparators(v.cesta));
}

// Names and target are checked before a file is opened. The columns follow the order of sloupce,
// not that of the table.
io::Result<VysledekExportuTabulky> exportujTabulku(db::Database &d, const QString &slozka, const QString &tabulka,
                                                   const QStringList &sloupce, QChar oddelovac, bool uvozovky,
                                                   const std::function<bool(qint64, qint64)> &pokracovat)
{
    using R = io::Result<VysledekExportuTabulky>;
    try {
        // The names come from the folder itself, never from what was typed.
        QString nazev;
        for (const QString &t : d.tables())
            if (t.compare(tabulka, Qt::CaseInsensitive) == 0)
                nazev = t;
        if (nazev.isEmpty())
            return R::failure(QStringLiteral("Tabulka %1 ve složce neexistuje.").arg(tabulka));
        const db::TableDef def = d.tableDef(nazev);
        std::vector<db::FieldDef> pole;
        for (const QString &s : sloupce) {
            const auto it = std::find_if(def.fields.begin(), def.fields.end(),
                                         [&](const db::FieldDef &f) { return f.name.compare(s, Qt::CaseInsensitive) == 0; });
            if (it == def.fields.end())
                return R::failure(QStringLiteral("Tabulka %1 nemá položku %2.").arg(nazev, s));
            pole.push_back(*it);
        }
        if (pole.empty())
            return R::failure(QStringLiteral("Není vybrána žádná položka."));

        VysledekExportuTabulky v;
        v.cesta = QDir(slozka).filePath(nazev + priponaExportu(oddelovac));
        const QFileInfo cil(v.cesta);
        // Refuses a read-only target at once, before the temporary file is created or a row is
        // read.
        if (cil.exists() && !cil.isWritable())
            return R::failure(kSouborPouzivan);
        QSaveFile f(v.cesta);
        if (!f.open(QIODevice::WriteOnly))
            return R::failure(kSouborPouzivan);

        QStringList seznam;
        QString hlavicka;
        for (const db::FieldDef &p : pole) {
            seznam << db::quoteIdentifier(p.name);
            // A separator follows the last name too, as it does in the rows, so header and rows
            // split into the same number of fields: A and B with a semicolon give "A;B;".
            hlavicka += p.name + oddelovac;
        }
        QStringList poradi;
        // The key fields keep their order within the primary index. Without a primary index there
        // is no ORDER BY and the row order is up to the database.
        for (const db::IndexDef &i : def.indexes)
            if (i.primary)
                for (const QString &s : i.fields)
                    poradi << db::quoteIdentifier(s);
        const QString sql = QStringLiteral("SELECT %1 FROM %2%3")
                                .arg(seznam.join(QStringLiteral(", ")), db::quoteIdentifier(nazev),
                                     poradi.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + poradi.join(QStringLiteral(", ")));
        const qint64 celkem = d.rowCount(nazev);
        QByteArray obsah = io::toCp1250(hlavicka + QStringLiteral("\r\n"));
        db::Query q(d, sql);
        while (q.next()) {
            // Receives the number of rows already written, so the first call gets 0. The row just
            // fetched is not written when the answer is false.
            if (pokracovat && !pokracovat(v.radku, celkem)) {
                v.preruseno = true;
                break;
            }
            QString radek;
            for (int i = 0; i < int(pole.size()); ++i)
                radek += poleExportu(editacniText(q.value(i), pole[size_t(i)].type), pole[size_t(i)].type, oddelovac, uvozovky)
                    + oddelovac;
            obsah += io::toCp1250(radek + QStringLiteral("\r\n"));
            ++v.radku;
            if (obsah.size() > (1 << 20)) {
                if (f.write(obsah) != obsah.size())
                    return R::failure(f.errorString());
                obsah.clear();
            }
        }
        // Also reached after a stop, so the rows still in the buffer are not lost.
        if (f.write(obsah) != obsah.size())
            return R::failure(f.errorString());
        // An interrupted run keeps the rows written so far, as a whole file.
        if (!f.commit())
            return R::failure(kSouborPouzivan);
        return v;
    } catch (const db::Error &e) {
        return R::failure(e.message());
    }
}

} // namespace service
