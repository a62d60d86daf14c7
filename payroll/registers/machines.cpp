/*
 * Checks the texts of one machine and stores or deletes its row in Stroje. The check and the save
 * are separate calls: kontrola_stroje names the first bad field and changes nothing, while
 * uloz_stroj parses the same texts again and lets zapisRadek turn any exception into a failed
 * result. Both identify the row by pocitadlo, where 0 means one not yet stored.
 */
#include "payroll/registers/machines.h"

#include "payroll/registers/register_writes.h"

namespace payroll {

namespace {
// Blank and "0" both count as not entered, because the editor opens a new machine with "0" in
// these fields.
bool prazdneNeboNula(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() || s == QLatin1String("0");
}

// Throws on blank or non-numeric text; inside uloz_stroj that exception abandons the whole write.
int celeCislo(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("Není platné celé číslo"));
    return n;
}
} // namespace

ChybaZadani kontrola_stroje(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z)
{
    if (prazdneNeboNula(z.stroj))
        return {QStringLiteral("Nezadali jste číslo stroje."), PoleStroje::Stroj};
    if (prazdneNeboNula(z.su))
        return {QStringLiteral("Nezadali jste syntetický účet."), PoleStroje::Su};
    if (prazdneNeboNula(z.vykon))
        return {QStringLiteral("Nezadali jste výkon."), PoleStroje::Vykon};
    // The starting text "0,00" parses to 0 and is refused like an unreadable rate; "12,50" passes
    // as 12.5.
    const auto sazba = desetinne_cislo(z.sazba.trimmed());
    if (!sazba || *sazba == 0)
        return {QStringLiteral("Nezadali jste sazbu."), PoleStroje::Sazba};
    bool ok = false;
    const int cislo = z.stroj.trimmed().toInt(&ok);
    // Leaving out the row's own Pocitadlo lets an edited machine keep its number. A text that is
    // no int skips the query and is refused by celeCislo on saving.
    if (ok
        && mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Stroje WHERE Stroj = :S AND Pocitadlo <> :P"),
                       {{QStringLiteral("S"), cislo}, {QStringLiteral("P"), pocitadlo}})
                   .toInt()
               > 0)
        return {QStringLiteral("Stroj číslo %1 již existuje.").arg(cislo), PoleStroje::Stroj};
    return {};
}

io::Result<qint64> uloz_stroj(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z,
                              const PredPotvrzenim &predPotvrzenim)
{
    return zapisRadek(mzdy, QStringLiteral("Stroje"), pocitadlo, [&] {
        const auto sazba = desetinne_cislo(z.sazba.trimmed());
        if (!sazba)
            throw db::Error(QStringLiteral("Není platné číslo"));
        return QVariantMap{{QStringLiteral("Stroj"), celeCislo(z.stroj)}, {QStringLiteral("Su"), celeCislo(z.su)},
                           {QStringLiteral("Au"), celeCislo(z.au)},       {QStringLiteral("St"), celeCislo(z.st)},
                           {QStringLiteral("Vykon"), celeCislo(z.vykon)}, {QStringLiteral("Sazba"), *sazba}};
    }, predPotvrzenim);
}

io::Status smaz_stroj(db::Database &mzdy, qint64 pocitadlo, const PredPotvrzenim &predPotvrzenim)
{
    return smazRadek(mzdy, QStringLiteral("Stroje"), pocitadlo, predPotvrzenim);
}

QString textStrediska99()
{
    return QStringLiteral("Zadáte-li středisko=99, bude se dosazovat na straně DAL (tržby) kmenové středisko "
                          "pracovníka, který se strojem pracoval.");
}

} // namespace payroll
