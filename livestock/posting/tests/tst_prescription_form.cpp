/*
 * Drives the prescription window without a user: it is opened over a small database, its handlers
 * are called directly, and the grid, the boxes and the table are examined afterwards. Message
 * boxes get their answers from zt::Boxes, which must be queued before the click that asks, and
 * other dialogs go to a replaceable runner. The first test covers colours and sorting, the second
 * one adding, deleting and a refused copy.
 */
#include "livestock/posting/prescription_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

// The runner for dialogs is shared by the whole process, so a test that replaces it keeps the
// former one in predchozi and TearDown puts it back.
class OknoPredpisu : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    db::Database z{tree.agenda(QStringLiteral("Zvirata"))};
    StavZvirat stav;
    zt::Boxes boxes;
    ui::DialogRunner predchozi;

    void SetUp() override
    {
        tabulky::zaloz_chybejici_tabulky(z);
        // Inserted out of order on purpose of the sorting checks: neither sort order matches the
        // order of insertion.
        for (const auto &[kat, pohyb] : {std::pair{120, 60}, std::pair{110, -1}, std::pair{120, 10}, std::pair{130, 49}}) {
            PredpisZvirat p;
            p.Kategorie = kat;
            p.Pohyb = pohyb;
            p.U1 = 501;
            predpisy().insert(z, p);
        }
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.ciselniky.nacti(z);
    }
    void TearDown() override { ui::setDialogRunner(predchozi); }

    // Paints one cell into a throwaway image and returns the text colour that the grid's painter
    // left in the style option.
    static QColor barvaTextu(ui::DataGrid *g, int radek)
    {
        QImage obraz(10, 10, QImage::Format_ARGB32);
        QPainter p(&obraz);
        QStyleOptionViewItem o;
        bool handled = false;
        g->paintCell(&p, o, g->model()->index(radek, 0), handled);
        return o.palette.color(QPalette::Text);
    }
    static int pohyb(ui::DataGrid *g, int radek) { return g->value(radek, QStringLiteral("Pohyb")).toInt(); }
};

} // namespace

TEST_F(OknoPredpisu, RowsColouredByMovementInTheOrderResetOnEveryShow)
{
    TForm28 okno;
    okno.otevri(stav);
    okno.show();
    ui::DataGrid *g = okno.DBGrid1;
    ASSERT_EQ(g->rowCount(), 4);
    // Category order: 110/-1, 120/10, 120/60, 130/49.
    EXPECT_EQ(pohyb(g, 0), -1);
    EXPECT_EQ(pohyb(g, 2), 60);
    // Depreciation is dark green and movement 60 red; movements 10 and 49 stay blue.
    EXPECT_EQ(barvaTextu(g, 0), QColor(Qt::darkGreen));
    EXPECT_EQ(barvaTextu(g, 1), QColor(Qt::blue));
    EXPECT_EQ(barvaTextu(g, 2), QColor(Qt::red));
    EXPECT_EQ(barvaTextu(g, 3), QColor(Qt::blue));

    // The second choice sorts by movement: -1, 10, 49, 60.
    okno.scTridit->setCurrentIndex(1);
    EXPECT_EQ(pohyb(g, 0), -1);
    EXPECT_EQ(pohyb(g, 1), 10);
    EXPECT_EQ(pohyb(g, 3), 60);
    okno.hide();
    okno.show();
    EXPECT_EQ(okno.scTridit->currentIndex(), 0);
    EXPECT_EQ(pohyb(g, 2), 60);
}

TEST_F(OknoPredpisu, DeleteOnlyOnYesAndACancelledAddGoesBackToItsRow)
{
    // Every dialog ends at once as cancelled, so the add handler returns without opening a window.
    predchozi = ui::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    TForm28 okno;
    okno.otevri(stav);
    okno.show();
    ui::DataGrid *g = okno.DBGrid1;
    g->setCurrentRow(2);
    okno.Button2Click();
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(z.rowCount(QStringLiteral("Predpis")), 4);

    boxes.no();
    okno.Button4Click();
    EXPECT_EQ(z.rowCount(QStringLiteral("Predpis")), 4);
    boxes.yes();
    okno.Button4Click();
    EXPECT_EQ(z.rowCount(QStringLiteral("Predpis")), 3);
    EXPECT_EQ(g->rowCount(), 3);
    // The deleted row was 120/60, so 130/49 moves up to its place.
    EXPECT_EQ(pohyb(g, 2), 49);

    // A blank target: the message and the focus on the target box.
    okno.Edit2->setText(QStringLiteral("120"));
    okno.BitBtn1Click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Nezadali jste číslo přidávané kategorie."));
    EXPECT_TRUE(okno.BitBtn1->isEnabled());
    EXPECT_EQ(z.rowCount(QStringLiteral("Predpis")), 3);

    // The three answers are queued first, one for each deletion that follows; together they empty
    // the table.
    for (int r = 0; r < 3; ++r)
        boxes.yes();
    for (int r = 0; r < 3; ++r)
        okno.Button4Click();
    EXPECT_FALSE(okno.Button3->isEnabled());
    EXPECT_FALSE(okno.Button4->isEnabled());
}
