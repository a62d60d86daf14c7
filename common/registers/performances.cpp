/*
 * Reads, searches, checks and saves performances. Records turn into Vykon through zeZaznamu and
 * back into columns through hodnoty, where slot 0 of the array is field St1. An empty slot or
 * interval end is -1 in memory, which keeps it apart from cost centre 0. The picker uses
 * hledaniVykonu and vysledekVyberu, the detail dialog the remaining functions except the list's
 * query.
 */
#include "common/registers/performances.h"

namespace common {

namespace {
const QString kTabulka = QStringLiteral("Vykony");

// Replaces only NULL with the default; a stored 0 stays 0. The slots depend on this, as they pass
// -1 for empty.
int cislo(const db::Record &r, const QString &pole, int vychozi)
{
    const QVariant v = r.value(pole);
    return v.isNull() ? vychozi : v.toInt();
}

QString likeText(const QString &text)
{
    QString s = text;
    // The backslash must be doubled first. Done last, it would also double the ones added for the
    // wildcards, and "%" would work as a wildcard again. In this order "5%" becomes "5\%", and
    // with the outer signs "%5\%%".
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + s + QLatin1Char('%');
}

QVariantMap hodnoty(const Vykon &v)
{
    QVariantMap m{{QStringLiteral("Vykon"), v.vykon}, {QStringLiteral("Text"), v.text},
                  {QStringLiteral("Stod"), v.stod}, {QStringLiteral("Stdo"), v.stdo}};
    for (int i = 0; i < 10; ++i)
        m.insert(QStringLiteral("St%1").arg(i + 1), v.st[size_t(i)]);
    return m;
}
} // namespace

Vykon Vykon::zeZaznamu(const db::Record &r)
{
    Vykon v;
    v.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    v.vykon = cislo(r, QStringLiteral("Vykon"), 0);
    v.text = r.value(QStringLiteral("Text")).toString();
    for (int i = 0; i < 10; ++i)
        v.st[size_t(i)] = cislo(r, QStringLiteral("St%1").arg(i + 1), -1);
    v.stod = cislo(r, QStringLiteral("Stod"), -1);
    v.stdo = cislo(r, QStringLiteral("Stdo"), -1);
    return v;
}

Dotaz dotazVykonu()
{
    return {QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon"), {}};
}

// The name is compared twice, in capitals and in small letters, and one match is enough. Each
// pattern is converted here, while the column is converted by the database. A blank search adds no
// condition and binds nothing, so it lists the whole table.
Dotaz hledaniVykonu(const QString &hledej)
{
    Dotaz d;
    d.sql = QStringLiteral("SELECT * FROM Vykony");
    const QString t = hledej.trimmed();
    if (!t.isEmpty()) {
        d.sql += QStringLiteral(" WHERE (UPPER(Text) LIKE :HledejUpper ESCAPE '\\')"
                                " OR (LOWER(Text) LIKE :HledejLower ESCAPE '\\')");
        d.params.insert(QStringLiteral("HledejUpper"), likeText(db::upperCzech(t)));
        d.params.insert(QStringLiteral("HledejLower"), likeText(t.toLower()));
    }
    d.sql += QStringLiteral(" ORDER BY Vykon");
    return d;
}

io::Result<Vykon> novyVykon(db::Database &ucet)
{
    // This local hides the helper function cislo for the rest of the function.
    const io::Result<int> cislo = dalsiCislo(ucet, kTabulka, QStringLiteral("Vykon"));
    if (!cislo)
        return io::Result<Vykon>::failure(cislo.error());
    Vykon v;
    v.vykon = cislo.value();
    return v;
}

io::Result<Vykon> nactiVykon(db::Database &ucet, qint64 pocitadlo)
{
    const io::Result<db::Record> r = zaznam(ucet, kTabulka, pocitadlo);
    if (!r)
        return io::Result<Vykon>::failure(r.error());
    return Vykon::zeZaznamu(r.value());
}

// Blanks around the name do not count: " ab " has two characters and is refused. The duplicate
// query leaves out the record's own Pocitadlo, so a performance keeps its number when saved again.
QStringList kontrolaVykonu(db::Database &ucet, const Vykon &v)
{
    QStringList chyby;
    if (v.text.trimmed().size() < 3)
        chyby << QStringLiteral("Název výkonu musí mít minimální délku 3 znaky.");
    if (nepripustnyInterval(v.stod, v.stdo))
        chyby << textNepripustnehoIntervalu();
    // Postings find a performance by its number and take the first row.
    if (ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Vykony WHERE Vykon = :V AND Pocitadlo <> :P"),
                    {{QStringLiteral("V"), v.vykon}, {QStringLiteral("P"), v.pocitadlo}})
            .toInt()
        > 0)
        chyby << QStringLiteral("Výkon číslo %1 již existuje.").arg(v.vykon);
    return chyby;
}

// Takes the performance by value because the slots are tidied before writing; the caller's copy
// stays as it was.
qint64 ulozVykon(db::Database &ucet, Vykon v)
{
    v.st = uklidStrediska(v.st);
    const QVariantMap m = hodnoty(v);
    return zapisZaznam(ucet, kTabulka, m.keys(), m, v.pocitadlo);
}

// A chosen 7 gives "7" and 0 gives an empty text, so a number below 1 clears the caller's input.
QString vysledekVyberu(int vykon)
{
    return vykon < 1 ? QString() : QString::number(vykon);
}

} // namespace common
