/*
 * Checks the typed stables and partners, then writes them to their tables. The checks return the
 * first error with the index of its field, and an empty result means the input may be saved. The
 * writes turn engine exceptions into failed results, so callers test a status instead of catching.
 * A counter of 0 inserts a row; another one updates the row that has it.
 */
#include "livestock/registers/stables_partners.h"

#include "livestock/registers/register_writes.h"

namespace livestock {

// Tests run in field order and stop at the first error. The tattoo mark is not checked, so it may
// stay empty.
ChybaPole zkontroluj_staj(const ZadaniStaje &z, const Ciselniky &c)
{
    const QString cislo = z.cislo.trimmed();
    if (cislo.isEmpty())
        return {QStringLiteral("Nezadali jste číslo stáje."), 0};
    // An edited stable that keeps its number 5 skips the lookup, while the -1 given for a new
    // stable lets a typed 5 be looked up.
    if (z.cislo != z.puvodni && c.Staj_existuje(cislo.toInt()))
        return {QStringLiteral("Stáj číslo ") + z.cislo + QStringLiteral(" již existuje."), 0};
    if (z.nazev.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste stáj slovy."), 1};
    if (z.cislo_ue.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste číslo stáje pro ústřední evidenci."), 2};
    return {};
}

io::Status uloz_staj(db::Database &zvirata, qint64 pocitadlo, const ZadaniStaje &z)
{
    Staj s;
    s.Staj = z.cislo.trimmed().toInt();
    s.Nazev = z.nazev;
    // A double because ten digits can exceed a 32-bit int; whole numbers of this size are held
    // exactly.
    s.Cislo_UE = z.cislo_ue.trimmed().toDouble();
    s.Cislo_UE_prasata = z.tetovani;
    return zapisRadek(zvirata, staje(), pocitadlo, s);
}

io::Status smaz_staj(db::Database &zvirata, qint64 pocitadlo)
{
    return smazRadek(zvirata, staje().table(), pocitadlo);
}

// The filter text travels as a bound parameter and never becomes part of the SQL. Without a filter
// both the condition and the parameter are left out, so the two stay matched.
DotazSql dotaz_partneru(const QString &filtr)
{
    DotazSql d{QStringLiteral("SELECT * FROM ") + dodavateleOdberatele().table(), {}};
    if (!filtr.isEmpty()) {
        // instr, not LIKE: a typed % or _ is a plain character of the name.
        d.sql += QStringLiteral(" WHERE instr(UPPER(Nazev), UPPER(:filtr)) > 0");
        d.parametry.insert(QStringLiteral("filtr"), filtr);
    }
    d.sql += QStringLiteral(" ORDER BY Dod_odb, Pocitadlo");
    return d;
}

std::vector<DodavatelOdberatel> nacti_partnery(db::Database &zvirata, const QString &filtr)
{
    const DotazSql d = dotaz_partneru(filtr);
    return dodavateleOdberatele().select(zvirata, d.sql, d.parametry);
}

ChybaPole zkontroluj_partnera(const QString &cislo, const QString &nazev)
{
    if (cislo.trimmed().isEmpty())
        return {QStringLiteral("Je nutné vyplnit číslo odběratele_dodavatele"), 0};
    if (nazev.trimmed().isEmpty())
        return {QStringLiteral("Název odběratele-dodavetele je nutné vyplnit"), 1};
    return {};
}

// The duplicate check and the write share one transaction. Success returns the row's counter: the
// new one after an insert, the given one after an update.
io::Result<qint64> uloz_partnera(db::Database &zvirata, qint64 pocitadlo, double cislo, const QString &nazev)
{
    const auto &f = dodavateleOdberatele();
    try {
        db::Transaction t(zvirata);
        // Leaving out the row's own counter lets a partner keep its number when only the name
        // changes.
        const QVariant jiny = zvirata.scalar(QStringLiteral("SELECT Pocitadlo FROM ") + f.table()
                                                 + QStringLiteral(" WHERE Dod_odb = :c AND Pocitadlo <> :p"),
                                             {{QStringLiteral("c"), cislo}, {QStringLiteral("p"), pocitadlo}});
        if (jiny.isValid() && !jiny.isNull())
            return io::Result<qint64>::failure(QStringLiteral("Číslo odběratele-dodavatele ")
                                               + QString::number(qint64(cislo)) + QStringLiteral(" již existuje."));
        DodavatelOdberatel d;
        d.Dod_odb = cislo;
        d.Nazev = nazev;
        qint64 radek = pocitadlo;
        if (pocitadlo == 0)
            radek = f.insert(zvirata, d);
        else
            zvirata.exec(QStringLiteral("UPDATE ") + f.table()
                             + QStringLiteral(" SET Dod_odb = :c, Nazev = :n WHERE Pocitadlo = :p"),
                         {{QStringLiteral("c"), cislo}, {QStringLiteral("n"), nazev}, {QStringLiteral("p"), pocitadlo}});
        t.commit();
        return radek;
    } catch (const std::exception &e) {
        return io::Result<qint64>::failure(QString::fromUtf8(e.what()));
    }
}

io::Status smaz_partnera(db::Database &zvirata, qint64 pocitadlo)
{
    return smazRadek(zvirata, dodavateleOdberatele().table(), pocitadlo);
}

// Expects the rows as they were before the deletion. With three rows, deleting index 2 gives the
// counter of row 1, and deleting index 0 gives that of row 1, the new first. A sole row or an
// index out of range gives 0.
qint64 radek_po_smazani(const std::vector<DodavatelOdberatel> &radky, int index)
{
    if (index > 0 && index < int(radky.size()))
        return radky[size_t(index - 1)].Pocitadlo;
    if (index == 0 && radky.size() > 1)
        return radky[1].Pocitadlo;
    return 0;
}

} // namespace livestock
