/*
 * Reads, proposes, checks and saves payroll's machines. A record becomes a Stroj whose account,
 * centre and performance are texts for the dialog; ulozStroj splits and converts them back to
 * numbers. Failed reads travel back as results, while a save that cannot convert its texts throws.
 * kontrolaStroje only reports, so ulozStroj repeats the conversions it depends on.
 */
#include "common/registers/machines.h"

#include <cmath>

namespace common {

namespace {
const QString kTabulka = QStringLiteral("Stroje");

// Keeps NULL apart from zero: NULL gives an empty text, which the check reports as not filled in,
// while a stored 0 gives "0" and passes.
QString cisloNeboPrazdne(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toInt());
}
} // namespace

Stroj Stroj::zeZaznamu(const db::Record &r)
{
    Stroj s;
    s.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    s.stroj = r.value(QStringLiteral("Stroj")).toInt();
    // Two stored numbers become the single text that the dialog edits; ulozStroj takes it apart
    // again with rozdelSuau.
    s.suau = common::suau(r.value(QStringLiteral("Su")).toInt(), r.value(QStringLiteral("Au")).toInt());
    s.st = cisloNeboPrazdne(r.value(QStringLiteral("St")));
    s.vykon = cisloNeboPrazdne(r.value(QStringLiteral("Vykon")));
    s.sazba = r.value(QStringLiteral("Sazba")).toDouble();
    return s;
}

Dotaz dotazStroju()
{
    return {QStringLiteral("SELECT * FROM Stroje ORDER BY Stroj"), {}};
}

// Sets just the proposed number. The other fields keep their empty defaults, so a new machine
// cannot pass the check until the user fills them in. The number is not reserved, which is why
// kontrolaStroje looks for duplicates again.
io::Result<Stroj> novyStroj(db::Database &mzdy)
{
    const io::Result<int> cislo = dalsiCislo(mzdy, kTabulka, QStringLiteral("Stroj"));
    if (!cislo)
        return io::Result<Stroj>::failure(cislo.error());
    Stroj s;
    s.stroj = cislo.value();
    return s;
}

io::Result<Stroj> nactiStroj(db::Database &mzdy, qint64 pocitadlo)
{
    const io::Result<db::Record> r = zaznam(mzdy, kTabulka, pocitadlo);
    if (!r)
        return io::Result<Stroj>::failure(r.error());
    return Stroj::zeZaznamu(r.value());
}

// Gathers every finding instead of stopping at the first, with errors and the mere recommendation
// in separate lists. The duplicate query leaves out the record's own Pocitadlo, so an existing
// machine can be saved under its unchanged number. Number 0 skips the query, having been refused
// already.
Kontrola kontrolaStroje(db::Database &mzdy, const Stroj &s)
{
    Kontrola k;
    if (s.stroj == 0)
        k.nepropustne << QStringLiteral("Číslo stroje nesmí být nulové.");
    // Tests the length alone; rozdelSuau can still refuse the text when saving.
    if (s.suau.size() != 6)
        k.nepropustne << textDelkySuau();
    if (s.st.trimmed().isEmpty())
        k.nepropustne << QStringLiteral("Středisko není vyplněno.");
    if (s.vykon.trimmed().isEmpty())
        k.nepropustne << QStringLiteral("Výkon není vyplněn.");
    // A rate of exactly 0 is an error, 0.5 or 10 brings just the recommendation, and 10.01 brings
    // neither.
    if (s.sazba == 0)
        k.nepropustne << QStringLiteral("Sazba nesmí být nulová.");
    else if (s.sazba > 0 && s.sazba <= 10)
        k.propustne << QStringLiteral("Sazba by měla být větší než 10 Kč.");
    // Payroll's machine posting finds a machine by its number and takes the first row.
    if (s.stroj != 0
        && mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Stroje WHERE Stroj = :S AND Pocitadlo <> :P"),
                       {{QStringLiteral("S"), s.stroj}, {QStringLiteral("P"), s.pocitadlo}})
                   .toInt()
               > 0)
        k.nepropustne << QStringLiteral("Stroj číslo %1 již existuje.").arg(s.stroj);
    return k;
}

// All conversions come before the write, so a text that cannot be converted throws while the table
// is still untouched.
qint64 ulozStroj(db::Database &mzdy, const Stroj &s)
{
    int su = 0;
    int au = 0;
    if (!rozdelSuau(s.suau, su, au))
        throw db::Error(textDelkySuau());
    const int st = cisloNeboMinus1(s.st);
    const int vykon = cisloNeboMinus1(s.vykon);
    if (st < 0 || vykon < 0)
        throw db::Error(QStringLiteral("Středisko a výkon musí být čísla."));
    // The rate is rounded to four decimals: 12.34567 becomes 123457 after scaling and rounding,
    // and is stored as 12.3457. The column names are taken from the same map as the values, so the
    // two cannot drift apart.
    const QVariantMap m{{QStringLiteral("Stroj"), s.stroj},
                        {QStringLiteral("Su"), su},
                        {QStringLiteral("Au"), au},
                        {QStringLiteral("St"), st},
                        {QStringLiteral("Vykon"), vykon},
                        {QStringLiteral("Sazba"), std::round(s.sazba * 10000.0) / 10000.0}};
    return zapisZaznam(mzdy, kTabulka, m.keys(), m, s.pocitadlo);
}

// Describes the special centre for the dialog's label. Nothing here replaces it: ulozStroj stores
// 99 like any other number.
QString textStrediska99()
{
    return QStringLiteral("Zadáte-li středisko=99, bude se dosazovat na straně DAL (tržby) kmenové středisko "
                          "pracovníka, který se strojem pracoval.");
}

} // namespace common
