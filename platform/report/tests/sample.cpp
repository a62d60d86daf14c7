/*
 * Builds a sample journal: rows with a month, account, document number and amount, and a banded
 * report that totals them. The report groups by month and, within it, by account, and prints
 * totals instead of rows. Its handlers share one set of running sums: group headers reset them,
 * the detail adds to them, and the footers and summary print them. The field names in the report
 * must match the columns of the rows.
 */
#include "sample.h"

#include "platform/report/mask.h"

namespace sample {

// Rows come out ordered by month, then account, matching the nesting of the report's groups.
// Document numbers run on across months, while account numbers start again at 311 in each. With 2
// accounts of 3 rows, month 2, account 312, row 3 is document 12 with 2000 + 10 + 3 + 0.25 =
// 2013.25. A count of zero gives no rows.
report::ListSource journalRows(int months, int accountsPerMonth, int rowsPerAccount)
{
    report::ListSource src({QStringLiteral("Mesic"), QStringLiteral("Ucet"), QStringLiteral("Doklad"),
                            QStringLiteral("Kcs")});
    int doklad = 1;
    for (int m = 1; m <= months; ++m)
        for (int a = 0; a < accountsPerMonth; ++a)
            for (int r = 1; r <= rowsPerAccount; ++r)
                src.add({m, 311 + a, doklad++, 1000.0 * m + 10.0 * a + r + 0.25});
    return src;
}

std::unique_ptr<report::Report> journalReport()
{
    using namespace report;
    auto rep = std::make_unique<Report>(QStringLiteral("QuickRep1"));
    rep->setFormName(QStringLiteral("TForm26"));
    rep->setTitle(QStringLiteral("deník"));
    struct Sums {
        double ucet = 0, mesic = 0, celkem = 0;
    };
    // Captured by value in the handlers, so the sums live on with the report after this function
    // returns.
    auto sums = std::make_shared<Sums>();
    // The only place that clears celkem; without it a second run would add to the first run's
    // grand total.
    rep->onStart([sums] { *sums = {}; });
    const QString mask = QStringLiteral("###,###,###,###,###.00");

    Band &ph = rep->pageHeader(12);
    ph.text(0, 0, 120, 6, QStringLiteral("ÚČETNÍ  DENÍK")).sized(12).bold();
    ph.system(130, 0, 60, 6, System::Page, QStringLiteral("Strana ")).right().after(QStringLiteral(" z ") + Context::totalPagesMark());
    // The name is how the handler below finds this item, so the two strings must change together.
    ph.system(60, 6, 70, 5, System::GroupPage, QStringLiteral("strana měsíce ")).named(QStringLiteral("lbGroupPage"));
    ph.line(0, 11, 190, 11);
    // On the pages a month goes on to, the page within the month.
    ph.beforePrint([](Context &c) { c.item(QStringLiteral("lbGroupPage"))->visible = c.groupOpen(0); });

    Group &mesic = rep->group(QStringLiteral("Mesic"), 8, 10);
    mesic.header->newPage();
    mesic.header->expr(0, 1, 60, 6, [](const Context &c) {
        return QStringLiteral("Měsíc ") + c.value(QStringLiteral("Mesic")).toString();
    }).bold();
    mesic.header->beforePrint([sums](Context &) { sums->mesic = 0; });
    mesic.footer->expr(0, 2, 100, 6, [](const Context &c) {
        return QStringLiteral("Celkem za měsíc ") + c.value(QStringLiteral("Mesic")).toString();
    }).bold();
    mesic.footer->expr(110, 2, 80, 6, [sums, mask](const Context &) { return formatMask(sums->mesic, mask); })
        .right().bold().framed(FrameTop);

    // The header has no height and no items; it is there to clear the account's sum before its
    // rows are added.
    Group &ucet = rep->group(QStringLiteral("Ucet"), 0, 10);
    ucet.header->beforePrint([sums](Context &) { sums->ucet = 0; });
    ucet.footer->field(10, 2, 40, 6, QStringLiteral("Ucet")).named(QStringLiteral("lbUcet"));
    ucet.footer->text(50, 2, 50, 6, QString()).named(QStringLiteral("lbSuma")).right();
    // lbSuma is created empty and filled here, as the sum is known only once the account's rows
    // have been added.
    ucet.footer->beforePrint([sums, mask](Context &c) {
        c.setText(QStringLiteral("lbSuma"), formatMask(sums->ucet, mask));
    });

    // Rows are only added up: the detail never prints.
    Band &detail = rep->detail(5);
    detail.field(0, 0, 30, 5, QStringLiteral("Doklad"));
    // Adds the row to all three sums, then hides the band. One month with 2 accounts of 2 rows
    // gives 1001.25 + 1002.25 = 2003.50 for account 311, 2023.50 for 312 and 4027.00 for the
    // month.
    detail.beforePrint([sums](Context &c) {
        const double kcs = c.value(QStringLiteral("Kcs")).toDouble();
        sums->ucet += kcs;
        sums->mesic += kcs;
        sums->celkem += kcs;
        c.hide();
    });

    Band &sum = rep->summary(12).newPage();
    sum.text(0, 2, 100, 6, QStringLiteral("CELKOVÝ SOUČET:")).bold();
    // The amount is read when the expression is evaluated, not when the report is built, when
    // celkem is still 0.
    sum.expr(110, 2, 80, 6, [sums, mask](const Context &) { return formatMask(sums->celkem, mask) + QStringLiteral(" MD"); }).right();
    sum.child(8).text(0, 1, 100, 6, QStringLiteral("<<<  konec tisku  >>>"));

    Band &pf = rep->pageFooter(8);
    pf.system(0, 1, 60, 6, System::Page, QStringLiteral("Konec stránky: "));
    return rep;
}

} // namespace sample
