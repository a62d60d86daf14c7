/*
 * Splits the child record of a payslip item and holds the checks and database access behind an
 * employee's children (table Deti) and supporting persons (table Vyzivuje). The checks take plain
 * values and return messages, so the windows decide how to show them. A new record starts from
 * nove_dite or novy_vyzivujici, an existing one is loaded by its key. The save functions insert
 * when that key is 0 or empty and update otherwise. Children are written through the shared row
 * helpers, supporting persons by the SQL here.
 */
#include "payroll/fixed/children.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/input_checks.h"
#include "payroll/legislation/legislation.h"
#include "payroll/registers/register_writes.h"

namespace payroll {

VetaDitete Rozloz_vetu_ditete(const QString &veta)
{
    // The 100 added spaces equal the full record width (30 + 20 + 30 + 13 + 7), so a record cut
    // short still yields every field, blank where its text is missing.
    const QString t = veta + QString(100, QLatin1Char(' '));
    VetaDitete v;
    v.prijmeni = t.mid(0, 30).trimmed();
    v.jmeno = t.mid(30, 20).trimmed();
    v.bydliste = t.mid(50, 30).trimmed();
    // Offsets are running sums of the widths: 0, 30, 50, 80 and 93. A dash is dropped wherever it
    // stands, so "123456-7890" gives "1234567890".
    v.rc = t.mid(80, 13).remove(QLatin1Char('-')).trimmed();
    bool ok = false;
    // A blank or non-numeric credit becomes 0; toInt accepts whole numbers only, so "12,5" also
    // gives 0.
    const int sleva = t.mid(93, 7).trimmed().toInt(&ok);
    v.sleva = ok ? sleva : 0;
    return v;
}

KontrolaDitete kontrola_ditete(const QString &jmeno, const QString &prijmeni, const QString &rc)
{
    KontrolaDitete k;
    // A warning about the birth number goes to the suggestions and never blocks saving; only the
    // names below add errors, and a name of spaces counts as missing.
    if (const QString varovani = framework::varovani_rc(rc); !varovani.isEmpty())
        k.navrhy << varovani;
    if (jmeno.trimmed().isEmpty())
        k.chyby << QStringLiteral("Zadejte jméno.");
    if (prijmeni.trimmed().isEmpty())
        k.chyby << QStringLiteral("Zadejte příjmení.");
    return k;
}

Dite nove_dite(int mesic, int rok)
{
    Dite d;
    // Order 1 here matches the default of Dite::poradi; change both together, or the proposed
    // credit no longer belongs to the order shown.
    d.sleva = QString::number(sleva_na_dite(1, mesic, rok));
    return d;
}

QString sleva_po_zmene_poradi(const QString &sleva, int stare, int nove, int mesic, int rok)
{
    const QString t = sleva.trimmed();
    // If the table gave 100 for the old order, a box with "100" or nothing takes the new order's
    // credit, while "150" was typed by hand and is returned untouched.
    if (!t.isEmpty() && t != QString::number(sleva_na_dite(stare, mesic, rok)))
        return sleva;
    return QString::number(sleva_na_dite(nove, mesic, rok));
}

Dite nacti_dite(db::Database &mzdy, qint64 pocitadlo)
{
    const std::vector<db::Record> r =
        mzdy.select(QStringLiteral("SELECT * FROM Deti WHERE Pocitadlo = :P"), {{QStringLiteral("P"), pocitadlo}});
    // An unknown key gives a default Dite: empty texts, an invalid date and order 1.
    if (r.empty())
        return {};
    const db::Record &z = r.front();
    const auto text = [&z](const char *p) { return z.value(QString::fromLatin1(p)).toString().trimmed(); };
    // The values are positional and must follow the field order of Dite; swapped texts would still
    // compile.
    return {text("Prijmeni"), text("Jmeno"), text("Bydliste"), text("rc"),
            z.value(QStringLiteral("Datum_narozeni")).toDate(),
            QString::number(z.value(QStringLiteral("Odpocitatelna_dan")).toInt()),
            z.value(QStringLiteral("Poradi")).toInt()};
}

io::Result<qint64> uloz_dite(db::Database &mzdy, qint64 pocitadlo, int cisloPracovnika, const Dite &d)
{
    return zapisRadek(mzdy, QStringLiteral("Deti"), pocitadlo, [&] {
        // The credit turns from text to number only here, and empty text becomes 0.
        QVariantMap m{{QStringLiteral("Prijmeni"), d.prijmeni},
                      {QStringLiteral("Jmeno"), d.jmeno},
                      {QStringLiteral("Bydliste"), d.bydliste},
                      {QStringLiteral("Datum_narozeni"), d.narozeni},
                      {QStringLiteral("rc"), d.rc},
                      {QStringLiteral("Odpocitatelna_dan"), d.sleva.trimmed().toInt()},
                      {QStringLiteral("Poradi"), d.poradi}};
        // The owner is written on insert only, so an update can't move a child to another employee
        // and its caller may pass any number.
        if (pocitadlo == 0)
            m.insert(QStringLiteral("Cislo_pracovnika"), cisloPracovnika);
        return m;
    }, {});
}

io::Status smaz_dite(db::Database &mzdy, qint64 pocitadlo)
{
    return smazRadek(mzdy, QStringLiteral("Deti"), pocitadlo, {});
}

bool ma_deti(db::Database &mzdy, int cisloPracovnika)
{
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Deti WHERE Cislo_pracovnika = :C"),
                       {{QStringLiteral("C"), cisloPracovnika}})
               .toInt()
           > 0;
}

int soucet_slev(db::Database &mzdy, int cisloPracovnika)
{
    // SUM over no rows is NULL; COALESCE makes it 0 for an employee without children.
    return mzdy.scalar(QStringLiteral("SELECT COALESCE(SUM(Odpocitatelna_dan), 0) FROM Deti WHERE Cislo_pracovnika = :C"),
                       {{QStringLiteral("C"), cisloPracovnika}})
        .toInt();
}

QStringList chyby_vyzivujici(const Vyzivujici &v)
{
    QStringList c;
    // Surname and first name share one message, so missing both still adds a single line.
    if (v.prijmeni.trimmed().isEmpty() || v.jmeno.trimmed().isEmpty())
        c << QStringLiteral("Zadejte příjmení a jméno.");
    if (v.rc.trimmed().isEmpty())
        c << QStringLiteral("Zadejte rodné číslo.");
    if (v.mesice.trimmed().isEmpty())
        c << QStringLiteral("Zadejte měsíce vyživování.");
    return c;
}

Vyzivujici novy_vyzivujici(int cisloPracovnika, const QDate &dnes)
{
    // The id stays empty, which later makes uloz_vyzivujiciho insert. The birth date starts at 1
    // January of the given year and the months at the whole year.
    Vyzivujici v;
    v.cisloPracovnika = cisloPracovnika;
    v.narozeni = QDate(dnes.year(), 1, 1);
    v.mesice = QStringLiteral("1-12");
    return v;
}

std::optional<Vyzivujici> nacti_vyzivujiciho(db::Database &mzdy, const QString &id)
{
    const std::vector<db::Record> r =
        mzdy.select(QStringLiteral("SELECT * FROM Vyzivuje WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
    // A missing row is reported as nullopt, unlike nacti_dite, so the caller can keep its own
    // defaults.
    if (r.empty())
        return std::nullopt;
    const db::Record &z = r.front();
    const auto text = [&z](const char *p) { return z.value(QString::fromLatin1(p)).toString().trimmed(); };
    return Vyzivujici{id,
                      z.value(QStringLiteral("CisloPracovnika")).toInt(),
                      text("Jmeno"),
                      text("Prijmeni"),
                      text("RodneCislo"),
                      text("MesiceVyzivovani"),
                      z.value(QStringLiteral("DatumNarozeni")).toDate()};
}

QString dotazVyzivujicich()
{
    return QStringLiteral("SELECT * FROM Vyzivuje WHERE CisloPracovnika = :CisloPracovnika ORDER BY Prijmeni");
}

io::Result<QString> uloz_vyzivujiciho(db::Database &mzdy, const Vyzivujici &v)
{
    try {
        QVariantMap m{{QStringLiteral("Jmeno"), v.jmeno.trimmed()},
                      {QStringLiteral("Prijmeni"), v.prijmeni.trimmed()},
                      {QStringLiteral("DatumNarozeni"), v.narozeni},
                      {QStringLiteral("RodneCislo"), v.rc.trimmed()},
                      {QStringLiteral("MesiceVyzivovani"), v.mesice.trimmed()}};
        // The ID decides between the two statements. The employee number is bound for the insert
        // only, so an update leaves the person with the same employee.
        QString id = v.id;
        if (id.isEmpty()) {
            id = framework::nove_guid_registru();
            m.insert(QStringLiteral("ID"), id);
            m.insert(QStringLiteral("CisloPracovnika"), v.cisloPracovnika);
            mzdy.exec(QStringLiteral("INSERT INTO Vyzivuje (ID, CisloPracovnika, Jmeno, Prijmeni, DatumNarozeni, "
                                     "RodneCislo, MesiceVyzivovani) VALUES (:ID, :CisloPracovnika, :Jmeno, :Prijmeni, "
                                     ":DatumNarozeni, :RodneCislo, :MesiceVyzivovani)"),
                      m);
        } else {
            m.insert(QStringLiteral("ID"), id);
            mzdy.exec(QStringLiteral("UPDATE Vyzivuje SET Jmeno = :Jmeno, Prijmeni = :Prijmeni, DatumNarozeni = "
                                     ":DatumNarozeni, RodneCislo = :RodneCislo, MesiceVyzivovani = :MesiceVyzivovani "
                                     "WHERE ID = :ID"),
                      m);
        }
        return id;
    } catch (const std::exception &) {
        // An exception ends here as a failure with a general message, so callers test the result
        // instead of catching.
        return io::Result<QString>::failure(chybaUlozeni());
    }
}

io::Status smaz_vyzivujiciho(db::Database &mzdy, const QString &id)
{
    try {
        mzdy.exec(QStringLiteral("DELETE FROM Vyzivuje WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
        return {};
    } catch (const std::exception &) {
        return io::Status::failure(chybaMazani());
    }
}

} // namespace payroll
