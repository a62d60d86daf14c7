/*
 * Turns typed filter and replacement texts into one UPDATE over the journal. Kontrola_zadani
 * decides whether the input is complete, and Proved_opravu asks it again before building the
 * condition and the assignments. Column names come from a fixed list and values travel as bound
 * parameters. The matching rows are counted and rewritten in one transaction.
 */
#include "service/journaltools/bulk_correction.h"

#include "ledger/journal/journal.h"

namespace service {

namespace {
// Indexed by the position in puvodni and nove, so the order must stay that of SloupecOpravy; a
// swapped pair would rewrite the wrong column.
const char *const sloupce[] = {"Doklad", "Su", "Au", "St", "Vykon", "Dod_odb"};

// Keeps empty apart from zero: an empty text takes no part, while a typed 0 is a value to look for
// or to write.
std::optional<qint64> cislo(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool vyplneno(const QString &text) { return !text.trimmed().isEmpty(); }
} // namespace

bool dobry_mesic(const QString &mesic)
{
    if (!vyplneno(mesic))
        return true;
    const auto m = cislo(mesic);
    return m && *m >= 0 && *m <= 12;
}

// Takes exactly eight digits, so 05032024 is 5 March 2024, while 5032024 is too short. 31022024
// passes the digit and year tests and is refused by QDate, as February has no day 31.
std::optional<QDate> novy_datum(const QString &datum)
{
    const QString t = datum.trimmed();
    if (t.size() != 8)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const int den = t.left(2).toInt();
    const int mesic = t.mid(2, 2).toInt();
    const int rok = t.mid(4).toInt();
    // The years of this century: the old bound of 2010 refused every current date.
    if (rok < 2000 || rok > 2099)
        return std::nullopt;
    const QDate d(rok, mesic, den);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

bool dobre_datum(const QString &datum)
{
    return !vyplneno(datum) || novy_datum(datum).has_value();
}

// Needs at least one filled filter column and one new value, which may be the date. The month only
// narrows the choice and does not count as a filter.
bool Kontrola_zadani(const ZadaniOpravy &z)
{
    bool filtr = false;
    bool nove = vyplneno(z.datum);
    for (size_t i = 0; i < z.puvodni.size(); ++i) {
        filtr = filtr || vyplneno(z.puvodni[i]);
        nove = nove || vyplneno(z.nove[i]);
    }
    return filtr && nove && dobry_mesic(z.mesic) && dobre_datum(z.datum);
}

QString zpravaOprav(const PocetOprav &p)
{
    return QStringLiteral("Počet provedených oprav:\r\nmá dáti: %1\r\n       dal: %2").arg(p.md).arg(p.dal);
}

io::Result<PocetOprav> Proved_opravu(db::Database &ucet, const ZadaniOpravy &z, int rok)
{
    if (!Kontrola_zadani(z))
        return io::Result<PocetOprav>::failure(QStringLiteral("Zadání opravy není úplné."));
    // Empty columns read as 0, as the old engine's typed fields did.
    QStringList kde;
    QVariantMap filtr;
    if (const auto m = cislo(z.mesic)) {
        filtr.insert(QStringLiteral("rok"), rok);
        // Month 0 picks what lies outside months 1 and up of the given year. For 2024 a row of
        // 5/2023 matches and so does 2024 with no month, but 3/2024 does not. Without coalesce a
        // NULL would make the whole NOT unknown and drop the row.
        if (*m == 0) {
            kde << QStringLiteral("NOT (coalesce(Rok_zuctovani,0) = :rok AND coalesce(Mesic_zuctovani,0) > 0)");
        } else {
            kde << QStringLiteral("coalesce(Rok_zuctovani,0) = :rok AND coalesce(Mesic_zuctovani,0) = :mesic");
            filtr.insert(QStringLiteral("mesic"), int(*m));
        }
    }
    QStringList nastav;
    QVariantMap nove;
    for (size_t i = 0; i < z.puvodni.size(); ++i) {
        const QString sloupec = QString::fromLatin1(sloupce[i]);
        // Filter and new value have separate parameter names, so one column can serve both:
        // changing Su from 311 to 321 gives coalesce(Su,0) = :f1 and Su = :n1.
        if (const auto f = cislo(z.puvodni[i])) {
            kde << QStringLiteral("coalesce(%1,0) = :f%2").arg(sloupec).arg(i);
            filtr.insert(QStringLiteral("f%1").arg(i), *f);
        }
        if (const auto n = cislo(z.nove[i])) {
            nastav << QStringLiteral("%1 = :n%2").arg(sloupec).arg(i);
            nove.insert(QStringLiteral("n%1").arg(i), *n);
        }
    }
    if (const auto d = novy_datum(z.datum)) {
        nastav << QStringLiteral("Datum_zuctovani = :datum");
        nove.insert(QStringLiteral("datum"), *d);
    }
    const QString tabulka = ledger::tabulkaUctovano();
    const QString podminka = kde.join(QStringLiteral(" AND "));
    try {
        db::Transaction t(ucet);
        PocetOprav p;
        // Counted before the UPDATE, which may change the very columns the filter tests. Each
        // comparison yields 0 or 1, so a row with both amounts counts in both sums; with no
        // matching row sum gives NULL and coalesce makes it 0.
        const auto pocty = ucet.select(
            QStringLiteral("SELECT coalesce(sum(coalesce(Kcs_MD,0) <> 0),0) AS md, "
                           "coalesce(sum(coalesce(Kcs_Dal,0) <> 0),0) AS dal FROM %1 WHERE %2")
                .arg(tabulka, podminka),
            filtr);
        p.md = pocty.front().value(QStringLiteral("md")).toInt();
        p.dal = pocty.front().value(QStringLiteral("dal")).toInt();
        QVariantMap vse = filtr;
        vse.insert(nove);
        ucet.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabulka, nastav.join(QStringLiteral(", ")), podminka),
                  vse);
        t.commit();
        return p;
    } catch (const db::Error &e) {
        return io::Result<PocetOprav>::failure(e.message());
    }
}

} // namespace service
