/*
 * Builds the printable report of overheads for one period from the table Rezie. Layout, callbacks
 * and data are put together here, while the callbacks run later, when the bands are printed.
 * Records are read sorted by Radek, the field they are grouped on, and each fills one of three
 * column pairs chosen by its Index. The detail callback adds to running totals that the group
 * footer prints and clears, so they hold one group at a time.
 */
#include "ledger/costing/overhead_protocol.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/costing/shared_pieces.h"
#include "platform/report/datasource.h"

#include <array>
#include <cmath>

namespace ledger::costing {

namespace {

QString castka(double c)
{
    return framework::cislo_na_text(15, 2, c);
}

// Fillers for unused column pairs: a record with Index 1 to 3 fills one pair and shows these in
// the other two.
const QString kTecky = QStringLiteral("     ...");
const QString kTeckyCastka = QStringLiteral("...   ");

// Totals of one group; slot i belongs to Index i + 1.
struct Soucty {
    std::array<double, 3> s{};
};

} // namespace

std::unique_ptr<report::Report> protokolRezii(db::Database &ucet, const RidRez1 &rid, const framework::Firma &firma,
                                              int mesic)
{
    auto r = std::make_unique<report::Report>();
    r->setFormName(QStringLiteral("Form54"));
    r->setTitle(QStringLiteral("rozpuštěné režie"));
    r->setPeriod(firma.rok, 1, mesic);
    const double sirka = r->page().printableWidth();

    report::Band &t = r->title(30);
    titulekFirmy(t, sirka, firma);
    t.text(sirka / 2 - 55, 0, 110, 8, QStringLiteral("PROTOKOL  O  ROZPUŠTĚNÝCH  REŽIÍCH")).center().bold().sized(12);
    t.text(sirka / 2 - 55, 9, 110, 5,
           QStringLiteral("(stav ke konci zúčtovacího období %1)").arg(framework::ZeroPad(mesic, 2)))
        .center();

    // Three column pairs: centre - performance and amount.
    const double x0 = 14, sl = 58;
    report::Band &h = r->columnHeader(11);
    h.text(0, 5, 14, 5, QStringLiteral("řádek"));
    const QStringList nadpisy{QStringLiteral("zúčtovaná režie   (dal)"), QStringLiteral("rozpuštěno   (má dáti)"),
                              QStringLiteral("nevyhodnocené položky")};
    // Each pair is 58 wide: 22 for the codes, 34 for the amount and 2 left over, so the pairs
    // start at 14, 72 and 130. The detail and footer bands repeat these offsets and must change
    // with them.
    for (int i = 0; i < 3; ++i) {
        h.text(x0 + i * sl, 0, sl, 5, nadpisy[i]).center().bold();
        h.text(x0 + i * sl, 5, 22, 5, QStringLiteral("st - výk"));
        h.text(x0 + i * sl + 22, 5, 34, 5, QStringLiteral("Kč")).right();
    }
    h.line(0, 10.5, sirka, 10.5);

    // Held by shared_ptr because the callbacks below outlive this function and must all see the
    // same totals.
    auto soucty = std::make_shared<Soucty>();
    // Copies for the header callback, which captures by value because rid is only a reference and
    // may be gone at printing.
    const QString su1 = rid.su_vnitropodnikovych_nakladu, su2 = rid.su_vnitropodnikovych_vynosu;
    const auto nazvy = rid.nazev_rezie;
    const auto au = rid.au_rezie;
    auto &g = r->group(QStringLiteral("Radek"), 6, 6);
    g.header->text(0, 0, 60, 5, {}).named(QStringLiteral("Nazev")).bold();
    g.header->text(60, 0, 80, 5, {}).named(QStringLiteral("Ucty"));
    // Radek counts from 1 and the arrays from 0, so row 3 reads element 2. A row outside 1 to
    // kRadku prints an empty name instead of reading past the arrays.
    g.header->beforePrint([nazvy, au, su1, su2](report::Context &c) {
        const int radek = c.value(QStringLiteral("Radek")).toInt();
        const bool platny = radek >= 1 && radek <= RidRez1::kRadku;
        const QString a = platny ? au[radek - 1] : QString();
        c.setText(QStringLiteral("Nazev"), platny ? nazvy[radek - 1] : QString());
        c.setText(QStringLiteral("Ucty"), su1 + QLatin1Char('/') + a + QStringLiteral(" - ") + su2 + QLatin1Char('/') + a);
    });

    report::Band &d = r->detail(5);
    d.text(0, 0, 12, 5, {}).named(QStringLiteral("Radek")).right();
    for (int i = 0; i < 3; ++i) {
        d.text(x0 + i * sl, 0, 22, 5, {}).named(QStringLiteral("StVyk%1").arg(i));
        d.text(x0 + i * sl + 22, 0, 34, 5, {}).named(QStringLiteral("Kc%1").arg(i)).right();
    }
    d.beforePrint([soucty](report::Context &c) {
        const int index = c.value(QStringLiteral("Index")).toInt();
        const double md = c.value(QStringLiteral("Kcs_MD")).toDouble(), dal = c.value(QStringLiteral("Kcs_Dal")).toDouble();
        c.setText(QStringLiteral("Radek"), c.value(QStringLiteral("Radek")).toString());
        const QString stVyk = framework::ZeroPad(c.value(QStringLiteral("U3")).toInt(), 2) + QStringLiteral(" - ")
                              + framework::ZeroPad(c.value(QStringLiteral("U4")).toInt(), 3);
        // Index 2 holds the allocated shares, stored as debits, so the middle pair shows Kcs_MD
        // and the outer ones Kcs_Dal. A record with Index 2, U3 5, U4 110 and debit 150 prints "05
        // - 110" and 150 in the middle, dots on both sides.
        for (int i = 0; i < 3; ++i) {
            const bool tento = index == i + 1;
            const double kc = i == 1 ? md : dal;
            c.setText(QStringLiteral("StVyk%1").arg(i), tento ? stVyk : kTecky);
            c.setText(QStringLiteral("Kc%1").arg(i), tento ? castka(kc) : kTeckyCastka);
            if (tento)
                soucty->s[i] += kc;
        }
    });

    g.footer->text(0, 0, 30, 5, QStringLiteral("S o u č e t :")).bold();
    for (int i = 0; i < 3; ++i)
        g.footer->text(x0 + i * sl + 22, 0, 34, 5, {}).named(QStringLiteral("Soucet%1").arg(i)).right().bold();
    // The totals are printed before they are cleared, so the next group starts from zero.
    g.footer->beforePrint([soucty](report::Context &c) {
        for (int i = 0; i < 3; ++i)
            c.setText(QStringLiteral("Soucet%1").arg(i), castka(soucty->s[i]));
        soucty->s = {};
    });
    // The footer clears only at a group's end; this also drops what a run stopped inside a group
    // would leave.
    r->onStart([soucty] { soucty->s = {}; });

    r->pageFooter(6).system(sirka - 60, 1, 60, 5, report::System::Page, QStringLiteral("Konec stránky: ")).right();
    r->summary(8).text(0, 2, sirka, 5, QStringLiteral("<<<  konec tisku  >>>")).center();

    report::ListSource zdroj({QStringLiteral("Radek"), QStringLiteral("Index"), QStringLiteral("U3"), QStringLiteral("U4"),
                              QStringLiteral("Kcs_MD"), QStringLiteral("Kcs_Dal")});
    if (ucet.tableExists(QStringLiteral("Rezie"))) {
        // Grouping needs the records of one Radek side by side, and Pocitadlo settles ties.
        // Without the table the report is still built, only with no records.
        db::Query q = ucet.query(QStringLiteral("SELECT Radek, \"Index\", U3, U4, Kcs_MD, Kcs_Dal FROM Rezie WHERE Mesic = ?1 "
                                                "ORDER BY Radek, \"Index\", U3, U4, Pocitadlo"));
        // Mesic is the last month of a cumulative period, so one value already covers January to
        // mesic and no months are added up here.
        q.bindInteger(1, mesic);
        while (q.next())
            if (std::fabs(q.number(4)) > 0.001 || std::fabs(q.number(5)) > 0.001)
                zdroj.add({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)});
    }
    r->setData(zdroj);
    return r;
}

} // namespace ledger::costing
