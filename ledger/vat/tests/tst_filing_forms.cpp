// The control statement window: the default period when shown and the list coloured by section.
#include "framework/testing/fixture.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "framework/testing/boxes.h"
#include "ledger/vat/control_statement_form.h"
#include "ledger/vat/summary_report_form.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Journal of March 2024 with four entries, one of them with an empty KH_SEKCE. The window is
// expected to list three rows, so the entry without a section stays out of it.
class KontrolniHlaseniOkno : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;

    void SetUp() override
    {
        lt::firma(tree.companyDir());
        db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
        ledger::zaloz_ucetni_pripady(ucet);
        for (const char *sekce : {"A.3.", "A.4.", "B.2.", ""}) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 3;
            z.KH_SEKCE = QLatin1String(sekce);
            ledger::pripoj(ucet, z);
        }
        firma = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA24"));
    }
    void TearDown() override { io::Clock::reset(); }

    // Paints the first cell of the row into a throwaway image and reads back the text colour that
    // paintCell left in the style option. No pixels are compared, so fonts and themes do not
    // matter.
    static QColor barvaTextu(ui::DataGrid *g, int radek)
    {
        QImage obraz(10, 10, QImage::Format_ARGB32);
        QPainter p(&obraz);
        QStyleOptionViewItem o;
        bool handled = false;
        g->paintCell(&p, o, g->model()->index(radek, 0), handled);
        return o.palette.color(QPalette::Text);
    }
};

TEST_F(KontrolniHlaseniOkno, ShowsThePreviousMonthWithRowsColouredBySection)
{
    // The clock is set before show(), because the period is chosen when the window is shown: 15
    // April 2024 gives March.
    io::Clock::setFixed(QDateTime(QDate(2024, 4, 15), QTime(12, 0)));
    ledger::vat::TForm149 f;
    f.nastavFirmu(firma);
    f.show();
    auto *obdobi = f.findChild<QComboBox *>(QStringLiteral("scObdobi"));
    auto *grid = f.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"));
    EXPECT_EQ(obdobi->currentText(), QStringLiteral("Březen"));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->displayText(0, 0), QStringLiteral("A.3."));
    EXPECT_EQ(barvaTextu(grid, 0), QColor(Qt::red));
    EXPECT_EQ(barvaTextu(grid, 1), QColor(Qt::black));
    EXPECT_EQ(barvaTextu(grid, 2), QColor(128, 0, 128));
    f.hide();
    // In January the expected period is January itself, not December of the year before. Hiding
    // and showing the same window again is enough to choose the period anew.
    io::Clock::setFixed(QDateTime(QDate(2025, 1, 10), QTime(12, 0)));
    f.show();
    EXPECT_EQ(obdobi->currentText(), QStringLiteral("Leden"));
}

// A new company has no VAT row rules yet: the summary report opens on nothing, without an error.
TEST_F(KontrolniHlaseniOkno, TheSummaryReportOfACompanyWithoutRowRulesOpensEmpty)
{
    // Dropping the table first makes sure that the form meets a company with no row rules at all.
    db::Database(firma.ucet()).dropTable(QStringLiteral("rid-dph"));
    zt::Boxes boxes;
    ledger::vat::TForm97 f;
    f.nastavFirmu(firma);
    f.show();
    // An empty list means that no message box came up while the form opened; otherwise the last
    // text is printed.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.last().toStdString();
    EXPECT_FALSE(f.findChild<QAction *>(QStringLiteral("acVytvorXml"))->isEnabled());
}

} // namespace
