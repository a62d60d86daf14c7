/*
 * Prepares and lays out the printed list of one pension fund's contributions for a month. The
 * entered values are checked first, then the month's payroll rows are condensed into a work table
 * with a record per run of one employee's rows, and the report is built over that table. The table
 * is handed on by name, so it has to be filled and still exist when the report is built. The
 * digits of the birth number come from a helper shared with the pension file export.
 */
#include "payroll/pensions/fund_print.h"

#include "framework/base/numbers.h"
#include "framework/preview/report_bands.h"
#include "payroll/pensions/pension_file.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"
#include "platform/report/dbsource.h"

namespace payroll {

// Tests the fields in the order 21 to 24 and returns at the first failure, so one message is shown
// at a time; nullopt means that all passed. Values are trimmed for the test, so blanks count as
// empty.
std::optional<ChybaSestavyPf> kontrola_sestavy_pf(const QString &fond, const QString &nazev, const QString &vsUcastnici,
                                                  const QString &vsOrganizace)
{
    if (fond.trimmed().isEmpty())
        return ChybaSestavyPf{QStringLiteral("Nezadali jste číslo penzijního fondu."), 21};
    bool ok = false;
    const int f = fond.trimmed().toInt(&ok);
    // The range keeps the number at two digits, the width tabulka_sestavy_pf reads from a note.
    if (!ok || f < 51 || f > 99)
        return ChybaSestavyPf{QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99."), 21};
    if (nazev.trimmed().isEmpty())
        return ChybaSestavyPf{QStringLiteral("Nezadali jste jméno penzijního fondu."), 22};
    if (vsUcastnici.trimmed().isEmpty())
        return ChybaSestavyPf{QStringLiteral("Nezadali jste variabilní symbol pro příspěvek účastníků."), 23};
    if (vsOrganizace.trimmed().isEmpty())
        return ChybaSestavyPf{QStringLiteral("Nezadali jste variabilní symbol pro příspěvek organizace."), 24};
    return std::nullopt;
}

// Walks the rows in stored order and gathers neighbouring rows with the same employee number into
// one run. A run is written when the number changes and once more after the loop. For example, PF
// rows of 500 in another column and 300 in sloupecSrazky, followed by the module 89 row, become
// one record with plati_pracovnik 500 and plati_podnik 300.
std::unique_ptr<db::WorkTable> tabulka_sestavy_pf(db::Database &mzdy, int mesic, int sloupecSrazky, int fond)
{
    // Pocitadlo closes the name index, so namesakes keep the order in which they were inserted.
    auto t = std::make_unique<db::WorkTable>(
        mzdy, QStringLiteral("PF"),
        std::vector<db::FieldDef>{db::autoinc("Pocitadlo"), db::alpha("rc", 10), db::alpha("Prijmeni", 30),
                                  db::alpha("Jmeno", 20), db::amount("plati_pracovnik"), db::amount("plati_podnik")},
        std::vector<db::IndexDef>{db::index1(), db::index("By_prijmeni", "prijmeni;jmeno;Pocitadlo")});
    // The run being gathered. fond stays 0 until a PF note with a readable fund number is met.
    struct Beh {
        int cislo = 0;
        QString prijmeni, jmeno, rc;
        double pracovnik = 0, podnik = 0;
        int fond = 0;
    } beh;
    bool otevreny = false;
    db::Transaction tr(mzdy);
    // The statement is built once and bound anew for each stored run. The table name goes in as
    // text, since SQL parameters cannot stand for identifiers.
    db::Query vloz = mzdy.query(QStringLiteral("INSERT INTO %1 (rc, Prijmeni, Jmeno, plati_pracovnik, plati_podnik) "
                                               "VALUES (:r, :p, :j, :u, :z)")
                                    .arg(t->name()));
    // Stores the run if it belongs to the wanted fund, then clears it. The test for 0 drops
    // employees who have a module 89 row but no PF contribution.
    auto uzavri = [&] {
        if (otevreny && beh.fond != 0 && beh.fond == fond) {
            // The cuts match the widths of the alpha fields defined above: 10, 30 and 20.
            vloz.bind(QStringLiteral("r"), beh.rc.left(10));
            vloz.bind(QStringLiteral("p"), beh.prijmeni.left(30));
            vloz.bind(QStringLiteral("j"), beh.jmeno.left(20));
            vloz.bind(QStringLiteral("u"), beh.pracovnik);
            vloz.bind(QStringLiteral("z"), beh.podnik);
            vloz.exec();
        }
        // Without this reset the sums, which grow by +=, and the birth number would carry over to
        // the next employee.
        beh = {};
    };
    for (const db::Record &r :
         mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Modul, Sloupec, Hodnota, Poznamka FROM %1 "
                                    "WHERE Modul IN (10, 89) ORDER BY Pocitadlo")
                         .arg(listina(mesic)))) {
        const int cislo = r.value(0).toInt();
        if (otevreny && cislo != beh.cislo)
            uzavri();
        otevreny = true;
        beh.cislo = cislo;
        beh.prijmeni = r.value(1).toString();
        beh.jmeno = r.value(2).toString();
        const QString poznamka = r.value(6).toString();
        // Module 89 supplies the birth number from 13 characters at offset 60, so 123456/7890 is
        // kept as 1234567890. A module 10 row counts if its note starts with PF in either case,
        // and its column decides between employer and employee.
        if (r.value(3).toInt() == 89) {
            beh.rc = jen_cislice(poznamka.mid(60, 13));
        } else if (poznamka.left(2).compare(QLatin1String("PF"), Qt::CaseInsensitive) == 0) {
            (r.value(4).toInt() == sloupecSrazky ? beh.podnik : beh.pracovnik) += r.value(5).toDouble();
            bool ok = false;
            // The fund number sits at offsets 8 and 9 of the note; an unreadable one becomes 0,
            // which uzavri skips.
            const int f = poznamka.mid(8, 2).toInt(&ok);
            beh.fond = ok ? f : 0;
        }
    }
    // The last run has no following number to close it, so it is stored here, before the commit.
    // With no rows selected this writes nothing.
    uzavri();
    tr.commit();
    return t;
}

// Reads the work table for two purposes: the totals are added up first, and the detail band then
// prints the same rows.
std::unique_ptr<report::Report> tisk_sestavy_pf(db::Database &mzdy, const QString &tabulka, const HlavickaSestavyPf &h)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form105"));
    r->setTitle(QStringLiteral("příspěvky pro penzijní připojištění"));
    r->setPeriod(h.rok, h.mesic, h.mesic);
    const double sirka = r->page().printableWidth();
    framework::titulniPas(*r, sirka, h.firma, QStringLiteral("PŘÍSPĚVKY  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ"), h.obdobi, h.rok);
    report::Band &t = *r->band(report::BandType::Title);
    // A box 100 wide that starts 50 left of the middle, so the fund name is centred on the
    // printable width.
    t.text(sirka / 2 - 50, 14, 100, 5, h.nazevFondu).center().bold();
    t.setHeight(22);

    // The detail lambdas capture this formatter by value, so they hold no reference to a local of
    // this function.
    auto dve = [](double x) { return framework::cislo_na_text(0, 2, x); };
    // The offsets and widths repeat those of the detail band below; move a column in both places.
    report::Band &z = r->columnHeader(12);
    z.text(0, 0, 30, 5, QStringLiteral("rodné číslo"));
    z.text(0, 5, 30, 5, QStringLiteral("účastníka"));
    z.text(32, 0, 70, 5, QStringLiteral("příjmení - jméno"));
    z.text(104, 0, 28, 5, QStringLiteral("příspěvek")).right();
    z.text(104, 5, 28, 5, QStringLiteral("účastníka")).right();
    z.text(134, 0, 28, 5, QStringLiteral("příspěvek")).right();
    z.text(134, 5, 28, 5, QStringLiteral("zaměstnavatele")).right();
    z.text(164, 0, 26, 5, QStringLiteral("celkem")).right();
    z.line(0, 11, sirka, 11);

    db::Cursor kurzor(mzdy, tabulka);
    report::CursorSource zdroj(kurzor);
    r->setData(zdroj);
    // The summary band takes its totals as finished text, so they must be known before it is laid
    // out.
    double ucastnici = 0, organizace = 0;
    for (const report::Row &row : r->rows().rows) {
        ucastnici += row.value(QStringLiteral("plati_pracovnik")).toDouble();
        organizace += row.value(QStringLiteral("plati_podnik")).toDouble();
    }
    report::Band &d = r->detail(5);
    d.field(0, 0, 30, 5, QStringLiteral("rc"));
    d.expr(32, 0, 70, 5, [](const report::Context &c) {
        return c.row().value(QStringLiteral("Prijmeni")).toString() + u' ' + c.row().value(QStringLiteral("Jmeno")).toString();
    });
    d.expr(104, 0, 28, 5, [dve](const report::Context &c) { return dve(c.row().value(QStringLiteral("plati_pracovnik")).toDouble()); })
        .right();
    d.expr(134, 0, 28, 5, [dve](const report::Context &c) { return dve(c.row().value(QStringLiteral("plati_podnik")).toDouble()); })
        .right();
    // The work table has no field for the total, so it is added per row: 500 and 300 print as 800.
    d.expr(164, 0, 26, 5, [dve](const report::Context &c) {
         return dve(c.row().value(QStringLiteral("plati_pracovnik")).toDouble()
                    + c.row().value(QStringLiteral("plati_podnik")).toDouble());
     }).right();

    // Both partial totals stand at 134, because the variable symbol text reaches to 117 and would
    // run into the employee column at 104. The grand total falls under its own column at 164.
    report::Band &s = r->summary(30);
    s.line(0, 0.5, sirka, 0.5);
    s.text(0, 2, 30, 5, QStringLiteral("Celkem:")).bold();
    s.text(32, 2, 45, 5, QStringLiteral("příspěvek účastníků:"));
    s.text(77, 2, 40, 5, QStringLiteral("var. symbol ") + h.vsUcastnici);
    s.text(134, 2, 28, 5, dve(ucastnici)).right();
    s.text(32, 7, 45, 5, QStringLiteral("příspěvek organizace:"));
    s.text(77, 7, 40, 5, QStringLiteral("var. symbol ") + h.vsOrganizace);
    s.text(134, 7, 28, 5, dve(organizace)).right();
    s.text(164, 12, 26, 5, dve(ucastnici + organizace)).right().bold();
    s.text(0, 20, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();
    return r;
}

} // namespace payroll
