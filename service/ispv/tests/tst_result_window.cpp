/*
 * Opens the result window TForm60 over a filled ISP table and works it as a user would, through
 * cells, menu actions and radio buttons. Edits are then checked twice, in the database and in the
 * batch lines made from it. The window is modal, so each test hands its steps to vOkne, which runs
 * them while the window is open and returns after it has closed.
 */
#include "service/ispv/forms.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "isp_rows.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace service::ispv;

namespace {

class IspvVysledky : public ::testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30)));
        ispv_test::naplnIsp(mzdy);
        v.rok = 2024;
        v.radek1 = QStringLiteral("12");
        v.radek2 = QStringLiteral("123/4567");
        v.zamestnavatel = ispv_test::zamestnavatel();
    }
    void TearDown() override { io::Clock::reset(); }

    // Runs `krok` inside the shown window.
    void vOkne(const std::function<void(TForm60 &, ui::DataGrid &)> &krok)
    {
        TForm60 okno;
        // The handler has to be registered before otevri, which does not return until the dialog
        // ends. The check of done() afterwards catches a window that never opened, in which case
        // `krok` would not have run at all.
        dialogy.then(QStringLiteral("Form60"), [&](QDialog &d) {
            d.show();
            krok(okno, *d.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1")));
            return d.result();
        });
        okno.otevri(dir.path() + QLatin1Char('/'), v);
        EXPECT_TRUE(dialogy.done());
    }
    // The column is looked up by field name, so tests do not depend on the order of columns in the
    // grid.
    QModelIndex bunka(ui::DataGrid &g, int radek, const char *pole) { return g.model()->index(radek, g.fieldColumn(QLatin1String(pole))); }

    QTemporaryDir dir;
    db::Database mzdy{dir.path()};
    VstupDavky v;
    zt::Boxes boxy;
    zt::Dialogs dialogy;
};

} // namespace

TEST_F(IspvVysledky, CellsAreStoredNumbersRefuseTextsAndAnEmptiedNumberIsLeftOut)
{
    vOkne([&](TForm60 &okno, ui::DataGrid &g) {
        ASSERT_EQ(g.rowCount(), 2);
        // The window starts sorted by number: row 0 is employee 3 and row 1 is employee 7.
        EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("3  -  Zelený Karel"));
        EXPECT_TRUE(g.model()->setData(bunka(g, 0, "U4"), QStringLiteral("1966")));
        // The editor shows and takes a decimal comma, while the database receives a plain number,
        // 11.5 after the next line.
        EXPECT_EQ(g.model()->data(bunka(g, 0, "U13"), Qt::EditRole), QVariant(QStringLiteral("10,33")));
        EXPECT_TRUE(g.model()->setData(bunka(g, 0, "U13"), QStringLiteral("11,5")));
        // U5 is numeric. The text is refused with a message box, and the old value 1 must still be
        // in the table afterwards.
        EXPECT_FALSE(g.model()->setData(bunka(g, 0, "U5"), QStringLiteral("muž")));
        EXPECT_TRUE(boxy.saw(QStringLiteral("Hodnotu „muž“ nelze uložit do pole U5 tabulky ISP."))) << boxy.last().toStdString();
        EXPECT_TRUE(g.model()->setData(bunka(g, 0, "U12"), QString()));
        EXPECT_TRUE(g.model()->setData(bunka(g, 1, "AA0744"), QStringLiteral("7,5")));
    });
    const auto z = mzdy.select(QStringLiteral("SELECT U4, U5, U12, U13 FROM ISP WHERE U3 = 3"));
    EXPECT_EQ(z.front().value(0).toInt(), 1966);
    EXPECT_EQ(z.front().value(1).toInt(), 1);
    // An emptied numeric cell is stored as NULL and not as 0, which is why its line disappears
    // from the batch.
    EXPECT_TRUE(z.front().value(2).isNull());
    EXPECT_DOUBLE_EQ(z.front().value(3).toDouble(), 11.5);
    v.index = QStringLiteral("By_cislo");
    const QStringList r = radkyDavky(mzdy, v);
    // Joining the lines allows a search for part of a line. The 37.50 belonged to employee 3; the
    // 40.00 of employee 7 has to stay.
    EXPECT_FALSE(r.join(u'|').contains(QStringLiteral("<AA0131>37.50")));
    EXPECT_TRUE(r.contains(QStringLiteral("   <AA0131>40.00</AA0131>")));
    EXPECT_TRUE(r.contains(QStringLiteral("   <AA0744>7.5</AA0744>")));
    // Employee 3 comes first in this order and is one line short, 63 instead of 64.
    EXPECT_EQ(r.size(), 25 + 63 + 64);
}

TEST_F(IspvVysledky, FolderMenuSortingAndEsc)
{
    // This setting is shared by the whole process, so the test clears it again at the end.
    framework::globals().DirVystupy = dir.path() + QStringLiteral("/Vystupy");
    vOkne([&](TForm60 &okno, ui::DataGrid &g) {
        // The payroll folder as the company gives it, with its final separator.
        auto *slozka = okno.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        okno.findChild<QAction *>(QStringLiteral("acDosaditSlozkuData"))->trigger();
        EXPECT_EQ(slozka->text(), dir.path());
        okno.findChild<QAction *>(QStringLiteral("acDosaditSlozkuIsp"))->trigger();
        EXPECT_EQ(slozka->text(), dir.path() + QStringLiteral("/Vystupy/ISP"));

        EXPECT_EQ(g.value(0, QStringLiteral("U3")).toInt(), 3);
        okno.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->click();
        EXPECT_EQ(g.value(0, QStringLiteral("U3")).toInt(), 7);
        // Sorting by name moves employee 3 from row 0 to row 1, and the selection has to follow
        // the employee instead of staying on the row.
        EXPECT_EQ(g.currentRow(), 1); // still on the employee it was on
        EXPECT_EQ(okno.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("3  -  Zelený Karel"));
        okno.findChild<QAction *>(QStringLiteral("acZpet"))->trigger();
        EXPECT_FALSE(okno.isVisible());
    });
    framework::globals().DirVystupy.clear();
}
