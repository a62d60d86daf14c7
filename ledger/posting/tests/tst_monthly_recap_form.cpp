#include "ledger/posting/monthly_recap_form.h"
#include "pomoc.h"

#include <QFontMetrics>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Control sums stay on one line and whole in their cells ("51050.00 Kč" wrapped into two).
TEST(Rekapitulace, AmountsFitTheirCells)
{
    pomoc::UcetniSlozka u;
    u.pridej(1, 2024, 1, 501, 51050, 0);
    u.pridej(1, 2024, 1, 211, 0, 51050);
    u.pridej(2, 2024, 2, 501, 9876543210.12, 0);
    TForm16 f(u.cesta(), 2024, QStringLiteral("Firma"));
    f.nacti(rekapitulaceMesicu(u.db(), 2024), pomoc::ridUcet());
    f.show();
    auto *g = f.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    EXPECT_FALSE(g->wordWrap());
    EXPECT_EQ(g->item(2, 4)->text(), QStringLiteral("51050.00 Kč"));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString text = g->item(r, c)->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(text) + 6);
        }
}

} // namespace
