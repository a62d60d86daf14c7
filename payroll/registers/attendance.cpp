/*
 * Reads, saves, sums and queries the monthly attendance rows of the table Dochazka. A month
 * travels as one DochazkaMesice, where day 1 sits at index 0 of the arrays and in the columns Hod1
 * and Typ1. prepocitej only returns sums; the caller has to put them into the record before
 * uloz_dochazku, which stores them as given. dotaz_dochazky runs nothing and just prepares the SQL
 * text with its parameters.
 */
#include "payroll/registers/attendance.h"

#include "payroll/registers/register_writes.h"

namespace payroll {

QString pismena_nepritomnosti()
{
    return QStringLiteral(" ABCDNOPSTEUVZX");
}

std::optional<QChar> pismeno_nepritomnosti(QChar c)
{
    // Upper case comes first because the list holds capitals only: "d" gives "D", "q" gives none,
    // and a blank is accepted as itself.
    const QChar v = c.toUpper();
    if (!pismena_nepritomnosti().contains(v))
        return std::nullopt;
    return v;
}

QStringList legenda_nepritomnosti()
{
    return {QStringLiteral("A - absence neomluvená"),
            QStringLiteral("B - náhrada svátek"),
            QStringLiteral("C - celodenní čekání na práci"),
            QStringLiteral("D - dovolená"),
            QStringLiteral("N - nemoc"),
            QStringLiteral("O - ošetřování člena rodiny, lázeňská péče "),
            QStringLiteral("      apod."),
            QStringLiteral("P - paragraf"),
            QStringLiteral("S - svátky a dny pracovního klidu"),
            QStringLiteral("T - studium"),
            QStringLiteral("E - školení"),
            QStringLiteral("U - pracovní úraz a nemoc z povolání"),
            QStringLiteral("V - pracovní volno bez náhrady mzdy"),
            QStringLiteral("Z - překážky z důvodu obecného zájmu"),
            QStringLiteral("X - ostatní, náhradní volno")};
}

// Every counted day falls into exactly one of the two day counts. Hours 8, then 0 with "S", then 0
// with "D" give 8 hours, 2 days worked and 1 not worked. A free weekend day without "S" counts as
// not worked.
SouctyDochazky prepocitej(const DochazkaMesice &d, int dnu)
{
    SouctyDochazky s;
    // The cap at 31 keeps the index inside the arrays whatever dnu says.
    for (int i = 0; i < std::min(dnu, 31); ++i) {
        const double h = d.hod[std::size_t(i)];
        s.hodin += h;
        if (h > 0 || d.typ[std::size_t(i)].trimmed() == QLatin1String("S"))
            ++s.odpracovano;
        else
            ++s.neodpracovano;
    }
    return s;
}

DochazkaMesice nacti_dochazku(db::Database &mzdy, int cisloPracovnika, int mesic)
{
    DochazkaMesice d;
    d.cislo_pracovnika = cisloPracovnika;
    d.mesic = mesic;
    // If a month has several rows, the one with the lowest Pocitadlo is taken; uloz_dochazku picks
    // its row by the same order, so the row read is the row updated.
    const auto r = mzdy.select(
        QStringLiteral("SELECT * FROM Dochazka WHERE Cislo_pracovnika = :C AND Mesic = :M ORDER BY Pocitadlo LIMIT 1"),
        {{QStringLiteral("C"), cisloPracovnika}, {QStringLiteral("M"), mesic}});
    if (r.empty())
        return d;
    const db::Record &z = r.front();
    for (int i = 1; i <= 31; ++i) {
        d.hod[std::size_t(i - 1)] = z.value(QStringLiteral("Hod%1").arg(i)).toDouble();
        d.typ[std::size_t(i - 1)] = z.value(QStringLiteral("Typ%1").arg(i)).toString().trimmed();
    }
    d.poznamka = z.value(QStringLiteral("Poznamka")).toString();
    d.suma_hod = z.value(QStringLiteral("Suma_hod")).toDouble();
    d.suma_odprac = z.value(QStringLiteral("Suma_odprac")).toInt();
    d.suma_neodprac = z.value(QStringLiteral("Suma_neodprac")).toInt();
    return d;
}

void uloz_dochazku(db::Database &mzdy, const DochazkaMesice &d)
{
    QVariantMap m{{QStringLiteral("Poznamka"), d.poznamka},
                  {QStringLiteral("Suma_hod"), d.suma_hod},
                  {QStringLiteral("Suma_odprac"), d.suma_odprac},
                  {QStringLiteral("Suma_neodprac"), d.suma_neodprac}};
    // All 31 days are written, also those past the end of the month, so an update leaves no old
    // value behind.
    for (int i = 1; i <= 31; ++i) {
        m.insert(QStringLiteral("Hod%1").arg(i), d.hod[std::size_t(i - 1)]);
        m.insert(QStringLiteral("Typ%1").arg(i), d.typ[std::size_t(i - 1)].trimmed());
    }
    const QVariantMap klic{{QStringLiteral("C"), d.cislo_pracovnika}, {QStringLiteral("M"), d.mesic}};
    // The lookup and the write share one transaction, since the lookup decides between insert and
    // update.
    db::Transaction t(mzdy);
    const QVariant radek = mzdy.scalar(
        QStringLiteral("SELECT Pocitadlo FROM Dochazka WHERE Cislo_pracovnika = :C AND Mesic = :M ORDER BY Pocitadlo LIMIT 1"), klic);
    // Number and month are written only for a new row; an existing one was found by them.
    if (radek.isNull()) {
        m.insert(QStringLiteral("Cislo_pracovnika"), d.cislo_pracovnika);
        m.insert(QStringLiteral("Mesic"), d.mesic);
    }
    zapisPole(mzdy, QStringLiteral("Dochazka"), radek.isNull() ? 0 : radek.toLongLong(), m);
    t.commit();
}

DotazDochazky dotaz_dochazky(const FiltrDochazky &f)
{
    DotazDochazky q;
    // The month is a condition of the join, not of WHERE, so employees without a row stay in the
    // list with NULL values. COALESCE is needed because joining a NULL name part would make the
    // whole name NULL.
    q.sql = QStringLiteral("SELECT K.Cislo AS Cislo, TRIM(COALESCE(K.Prijmeni, '') || ' ' || COALESCE(K.Jmeno, '')) AS Pracovnik, "
                           "D.* FROM Os_karty K LEFT OUTER JOIN Dochazka D ON D.Cislo_pracovnika = K.Cislo AND D.Mesic = :Mesic");
    q.parametry.insert(QStringLiteral("Mesic"), f.mesic);
    QStringList podminky;
    if (!f.cislo.trimmed().isEmpty()) {
        podminky << QStringLiteral("K.Cislo = :Cislo");
        q.parametry.insert(QStringLiteral("Cislo"), f.cislo.trimmed().toLongLong());
    }
    if (!f.prijmeni.isEmpty()) {
        // INSTR treats the typed text literally, so "%" and "_" are no wildcards as they would be
        // with LIKE.
        podminky << QStringLiteral("INSTR(UPPER(K.Prijmeni), UPPER(:Prijmeni)) > 0");
        q.parametry.insert(QStringLiteral("Prijmeni"), f.prijmeni);
    }
    if (!podminky.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND "));
    // Pocitadlo settles the order of cards that share a number.
    q.sql += QStringLiteral(" ORDER BY K.Cislo, K.Pocitadlo");
    return q;
}

} // namespace payroll
