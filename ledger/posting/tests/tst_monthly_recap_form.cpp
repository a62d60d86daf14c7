/*
 * Checks the monthly recap window and its batch statistics report against journal rows added by
 * the tests. The window gets its figures through nacti from rekapitulaceMesicu, while statistika
 * builds the report for one month. The grid is examined through its cells and the report through
 * the texts laid out on its page, so a change to object names or to the order of printed texts
 * affects these tests.
 */
#include "ledger/posting/monthly_recap_form.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/testing/fixture.h"
#include "platform/report/report.h"
#include "pomoc.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Fills in just the address lines; a line left out stays empty.
framework::FiremniUdaje firma(const QString &adr1, const QString &adr2 = {}, const QString &adr3 = {})
{
    framework::FiremniUdaje f;
    f.Adr1 = adr1;
    f.Adr2 = adr2;
    f.Adr3 = adr3;
    return f;
}

// Control sums stay on one line and whole in their cells ("51050.00 Kč" wrapped into two).
TEST(Rekapitulace, AmountsFitTheirCells)
{
    pomoc::UcetniSlozka u;
    u.pridej(1, 2024, 1, 501, 51050, 0);
    u.pridej(1, 2024, 1, 211, 0, 51050);
    // An amount with ten digits before the point, to test the column widths with a much longer
    // text than 51050.00.
    u.pridej(2, 2024, 2, 501, 9876543210.12, 0);
    TForm16 f(u.cesta(), 2024, firma(QStringLiteral("Firma")));
    f.nacti(rekapitulaceMesicu(u.db(), 2024), pomoc::ridUcet());
    f.show();
    auto *g = f.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    EXPECT_FALSE(g->wordWrap());
    EXPECT_EQ(g->item(2, 4)->text(), QStringLiteral("51050.00 Kč"));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString text = g->item(r, c)->text();
            SCOPED_TRACE(text.toStdString());
            // Measured with the grid's own font, plus 6 pixels of room for the cell's margins.
            EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(text) + 6);
        }
}

// "Rozepiš": batches 1 to 3 of March holding 4, 2 and 6 rows print a line each and a total of 12;
// April's row counts nowhere.
TEST(Rekapitulace, BatchStatisticsPrintEveryBatch)
{
    pomoc::UcetniSlozka u;
    const std::pair<int, int> davky[] = {{1, 4}, {2, 2}, {3, 6}};
    for (const auto &[davka, radku] : davky)
        for (int i = 0; i < radku; ++i)
            u.pridej(3, 2024, davka, 501, 10, 0);
    // It reuses batch number 1, so ignoring the month would show at once: batch 1 would have 5
    // rows and 139.00 instead of 4 and 40.00.
    u.pridej(4, 2024, 1, 501, 99, 0);
    TForm16 f(u.cesta(), 2024, firma(QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní")));
    const report::Document d = f.statistika(3)->layout();
    // The texts are read from page 0, so a second page would hide some of them from the checks.
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList t = d.texts(0);
    SCOPED_TRACE(t.join(u'|').toStdString());
    for (const QString &adresa : {QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní")})
        EXPECT_TRUE(t.contains(adresa)) << adresa.toStdString();
    EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("  |  "))) << "the window header is no company address";
    EXPECT_TRUE(t.contains(QStringLiteral("STATISTIKA  POŘÍZENÝCH  ÚDAJŮ  3/2024")));
    // indexOf gives -1 for a missing text, so starting at -1 makes ASSERT_GT fail on a missing
    // batch as well as on one printed out of order.
    qsizetype predchozi = -1;
    for (const auto &[davka, radku] : davky) {
        // The cells of a line follow its label in the list. Batch 2 gives "2.", then "2" twice,
        // then "20.00". Reading with value() past the end yields an empty string, not a crash.
        const qsizetype i = t.indexOf(QStringLiteral("%1.").arg(davka));
        ASSERT_GT(i, predchozi) << davka;
        EXPECT_EQ(t.value(i + 1), QString::number(radku));
        EXPECT_EQ(t.value(i + 2), QString::number(radku));
        EXPECT_EQ(t.value(i + 3).trimmed(), QStringLiteral("%1.00").arg(radku * 10));
        predchozi = i;
    }
    const qsizetype celkem = t.indexOf(QStringLiteral("Celkem:"));
    ASSERT_GT(celkem, predchozi);
    EXPECT_EQ(t.value(celkem + 1), QStringLiteral("12"));
    EXPECT_EQ(t.value(celkem + 3).trimmed(), QStringLiteral("120.00"));
}

TEST(Rekapitulace, SharedLookHelpHeadingsAndFocus)
{
    pomoc::UcetniSlozka u;
    TForm16 f(u.cesta(), 2024, firma(QStringLiteral("Firma")));
    f.nacti(rekapitulaceMesicu(u.db(), 2024), pomoc::ridUcet());
    f.show();
    QApplication::setActiveWindow(&f);
    // QApplication::focusWidget() reports a widget of the active window, so the focus check at the
    // end needs the window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(framework::barvaPozadi(&f), framework::barvy::zaklad);
    EXPECT_EQ(framework::helpFile(&f), QStringLiteral("uc_rekapitulace"));
    EXPECT_TRUE(QFile::exists(zt::sourceDir() + QStringLiteral("/templates/_napoveda/uc_rekapitulace.html")));
    auto *g = f.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    const QColor hlavicka = g->palette().color(QPalette::Button);
    // The headings are ordinary cells in row 0 and column 0, so their colour must be set on the
    // items; cell (5, 3) stands for the white data area.
    for (const auto &[r, c] : {std::pair{0, 0}, {0, 3}, {5, 0}})
        EXPECT_EQ(g->item(r, c)->background().color(), hlavicka) << r << "," << c;
    EXPECT_EQ(g->item(5, 3)->background().color(), QColor(Qt::white));
    // The grid is asked to take the focus and must not get it; the focus stays on the button.
    g->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), f.findChild<QPushButton *>(QStringLiteral("Button1")));
}

} // namespace
