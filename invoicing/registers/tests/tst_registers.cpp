/*
 * Tests the chart of accounts filter, the read-only lookups and the editable registers against
 * tables created in a fixture company. The filter is checked twice, first as a bare query through
 * ucty() and then through the TForm156 window, so a failure in only the second points at the form.
 * The last test drives the editable dialogs through the grid's model, as a cell editor would, and
 * then reads the table itself.
 */
#include "invoicing/registers/bank_accounts_form.h"
#include "invoicing/registers/chart_lookup.h"
#include "invoicing/registers/delivery_places_form.h"
#include "invoicing/registers/register_lookups_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "invoicing/data/invoicing_registers.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "platform/ui/datagrid.h"

#include "framework/forms/tkledit.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

TEST(MezeSu, PaddedWithZerosAndNines)
{
    // A short number is filled up to three digits, with zeros for the lower bound and nines for
    // the upper: "5" gives 500 to 599 and "0" gives 0 to 99. Three digits or more stand for
    // themselves, and an empty text spans 0 to 999.
    const struct {
        const char *su;
        int od, do_;
    } cases[] = {{"", 0, 999}, {"5", 500, 599}, {"50", 500, 509}, {"504", 504, 504}, {"0", 0, 99}, {"5041", 5041, 5041}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.su);
        EXPECT_EQ(meze_su(QString::fromLatin1(c.su)), std::make_pair(c.od, c.do_));
    }
}

// Fixture with five accounts whose rows are chosen for the filter: two under 504 with the name in
// different case, one name with a percent sign, and an insertion order that is not the account
// order.
class Osnova : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Faktury"));
        const QString ucet = tree.agenda(QStringLiteral("Ucet"));
        db::Database d(ucet);
        ledger::zaloz_firmu(d);
        ledger::zaloz_osnovu(d);
        d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, Stdo) VALUES "
                              "(504, 1, 'Prodané zboží', 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                              "(311, 0, 'Odběratelé', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                              "(504, 0, 'Prodané ZBOŽÍ', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                              "(601, 0, 'Tržby 100%', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1), "
                              "(509, 0, 'Jiné', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)"));
        firma = ledger::nactiFirmu(tree.dataRoot(), tree.company()).value();
    }
    // Returns the matches as "Su/Au" in the order of the query, so the comparisons check the
    // sorting as well as the filter.
    QStringList ucty(const QString &su, const QString &nazev)
    {
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        const ledger::DotazOsnovy q = dotaz_osnovy(su, nazev);
        QStringList l;
        for (const db::Record &r : d.select(q.sql(), q.params))
            l << r.value(QStringLiteral("Su")).toString() + QLatin1Char('/') + r.value(QStringLiteral("Au")).toString();
        return l;
    }
};

TEST_F(Osnova, FilterBySyntheticAccountAndNameInAnyCase)
{
    // The bounds 500 to 599 leave out 311 and 601.
    EXPECT_EQ(ucty(QStringLiteral("5"), {}), (QStringList{"504/0", "504/1", "509/0"}));
    EXPECT_EQ(ucty(QStringLiteral("50"), {}), (QStringList{"504/0", "504/1", "509/0"}));
    EXPECT_EQ(ucty(QStringLiteral("504"), {}), (QStringList{"504/0", "504/1"}));
    EXPECT_EQ(ucty({}, QStringLiteral("zbo")), (QStringList{"504/0", "504/1"}));
    // "ŽÍ" has to match both "zboží" and "ZBOŽÍ", so the comparison must fold accented letters
    // too, not just ASCII ones.
    EXPECT_EQ(ucty({}, QStringLiteral("ŽÍ")), (QStringList{"504/0", "504/1"}));
    EXPECT_EQ(ucty({}, QStringLiteral("%")), QStringList{"601/0"}) << "the typed text is no pattern";
    // Quotes and SQL words are searched for as plain name text, and no account contains them.
    EXPECT_EQ(ucty({}, QStringLiteral("' OR 1=1 --")), QStringList{});
    EXPECT_EQ(ucty({}, {}).size(), 5);
}

TEST_F(Osnova, LookupShowsNoCentreAsDotsAndRefilters)
{
    TForm156 f;
    f.otevri(firma);
    // Set before show, so the first reading is already filtered and gives three rows, not five.
    f.edSU->setText(QStringLiteral("5"));
    f.show();
    ui::DataGrid *g = f.grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->displayText(0, 0), QStringLiteral("504"));
    EXPECT_EQ(g->displayText(1, 2), QStringLiteral("Prodané zboží"));
    EXPECT_EQ(g->displayText(1, 5), QStringLiteral("1"));
    // St1 is column 5, so St3 is column 7. Row 1 is 504/1, the one account with centres filled in.
    EXPECT_EQ(g->displayText(1, 7), QStringLiteral("...")) << "St3 = -1";
    f.edNazev->setText(QStringLiteral("jin"));
    f.acFiltrovatExecute();
    // "SU" still holds "5", so both conditions apply and only 509 is left.
    EXPECT_EQ(g->rowCount(), 1);
    f.acVseExecute();
    EXPECT_EQ(g->rowCount(), 5);
    EXPECT_TRUE(f.edSU->text().isEmpty());
}

TEST_F(Osnova, CalculationUnitsMayBeMissing)
{
    TForm12 f;
    f.otevri(firma);
    f.show();
    EXPECT_EQ(f.grid()->rowCount(), 0);
    db::Database d(tree.agenda(QStringLiteral("Ucet")));
    ledger::zaloz_kalkulacni_jednotky(d);
    d.exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (20, 'b'), (7, 'a')"));
    // The table is read on show, so the open window has to be hidden and shown again to pick up
    // the new rows.
    f.hide();
    f.show();
    ASSERT_EQ(f.grid()->rowCount(), 2);
    // 20 was inserted before 7, so finding 7 in the first row proves the order comes from the
    // index.
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("7"));
}

TEST_F(Osnova, RegistersRefuseValuesOutsideTheirLimits)
{
    db::Database faktury(tree.agenda(QStringLiteral("Faktury")));
    zaloz_odberni_mista(faktury);
    zaloz_bankovni_ucty(faktury);
    BankovniUcet b;
    // Stored as the number 100 and shown as four digits, "0100".
    b.Kod_banky = 100;
    b.Ucet = QStringLiteral("123/0100");
    bankovniUcty().insert(faktury, b);

    TForm2 ucty;
    ucty.otevri(firma);
    ucty.setVybrat(false);
    ucty.show();
    EXPECT_FALSE(ucty.btVybrat->isVisible());
    ucty.setVybrat(true);
    EXPECT_TRUE(ucty.btVybrat->isVisible());
    EXPECT_EQ(kod_banky_text(ucty.vybrany().Kod_banky), QStringLiteral("0100"));
    EXPECT_EQ(ucty.grid()->displayText(0, 1), QStringLiteral("0100")) << "the bank code keeps its leading zero";

    // Collects the message texts, so the refusal below can be compared word for word.
    zt::Boxes boxes;
    TForm18 mista;
    mista.otevri(firma);
    mista.show();
    mista.pridej();
    ui::DataGrid *g = mista.grid();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_FALSE(g->model()->setData(g->model()->index(0, 0), QStringLiteral("0")));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Zadejte celé číslo od 1 do 99999.")});
    EXPECT_TRUE(g->model()->setData(g->model()->index(0, 0), QStringLiteral("15")));
    // Each column has its own limits: 1000 is refused here although the first column allows up to
    // 99999.
    EXPECT_FALSE(g->model()->setData(g->model()->index(0, 1), QStringLiteral("1000")));
    EXPECT_TRUE(g->model()->setData(g->model()->index(0, 1), QStringLiteral("2")));
    // Read through the test's own connection, which shows that the value reached the table and not
    // just the model.
    EXPECT_EQ(odberneMista().select(faktury, QStringLiteral("SELECT * FROM Odb_mist")).at(0).Odb_misto, 2);

    // A row added and left blank goes again when the window closes.
    mista.pridej();
    EXPECT_EQ(g->rowCount(), 2);
    mista.reject();
    // Only the row with values is left; the second one was never filled in.
    EXPECT_EQ(faktury.rowCount(QStringLiteral("Odb_mist")), 1);
}

} // namespace
