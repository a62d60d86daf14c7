/*
 * Checks the model charts at two levels. The first test calls the account rules directly with a
 * table of expected answers. The Start tests press the button of the real dialog inside a
 * temporary company tree, then open the templates database themselves and compare what was
 * written, once as a complete text dump and once by row counts around the replace question.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "service/charts/model_charts.h"
#include "service/charts/model_charts_form.h"

#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using service::DruhOsnovy;

TEST(VzorovaOsnova, CharacterAndTaxFlagOfAccounts)
{
    struct Pripad {
        int su;
        const char *aktivni;
        const char *hospodarska;
        const char *prispevkova;
    };
    // The two charts differ in the tax flag: 546 is "ANO" only for Hospodarska, 543 and 654 only
    // for Prispevkova. The negative answer is "NE " with a trailing space, three characters like
    // "ANO". Accounts 850, 1000 and -1 have no character, yet still answer "NE " and not an empty
    // text.
    const Pripad pripady[] = {
        {21, "AKT", "NE ", "NE "},  {81, "PAS", "NE ", "NE "},  {98, "PAS", "NE ", "NE "},
        {91, "AKT", "NE ", "NE "},  {195, "PAS", "NE ", "NE "}, {299, "PAS", "NE ", "NE "},
        {343, "ZUS", "NE ", "NE "}, {321, "PAS", "NE ", "NE "}, {332, "PAS", "NE ", "NE "},
        {333, "AKT", "NE ", "NE "}, {391, "PAS", "NE ", "NE "}, {311, "AKT", "NE ", "NE "},
        {378, "AKT", "NE ", "NE "}, {368, "PAS", "NE ", "NE "}, {501, "AKT", "ANO", "ANO"},
        {513, "AKT", "NE ", "NE "}, {546, "AKT", "ANO", "NE "}, {543, "AKT", "NE ", "ANO"},
        {602, "PAS", "ANO", "ANO"}, {654, "PAS", "NE ", "ANO"}, {698, "PAS", "ANO", "ANO"},
        {699, "PAS", "NE ", "NE "}, {701, "AKT", "NE ", "NE "}, {901, "PAS", "NE ", "NE "},
        {850, "", "NE ", "NE "},    {1000, "", "NE ", "NE "},   {-1, "", "NE ", "NE "},
    };
    for (const Pripad &p : pripady) {
        // Adds the account number to a failure message; all rows share the same three checks, so
        // the source line alone would not tell which one failed.
        SCOPED_TRACE(p.su);
        EXPECT_EQ(service::jaky_ucet(p.su), QString::fromUtf8(p.aktivni));
        EXPECT_EQ(service::jde_do_priznani(p.su, DruhOsnovy::Hospodarska), QString::fromUtf8(p.hospodarska));
        EXPECT_EQ(service::jde_do_priznani(p.su, DruhOsnovy::Prispevkova), QString::fromUtf8(p.prispevkova));
    }
}

// One line per row: counter, account with three digits, then the text fields at their full width.
QString vypis(db::Database &sablony, DruhOsnovy druh)
{
    const QString tabulka = service::tabulkaVzoroveOsnovy(druh);
    QStringList radky{QStringLiteral("%1 %2").arg(tabulka).arg(sablony.rowCount(tabulka))};
    db::Cursor c(sablony, tabulka);
    // A positive width in arg() pads on the left and a negative one on the right: counter 7 gives
    // "  7", account 21 gives "021", and a name is filled with spaces up to 40 characters. The
    // golden file depends on these widths, so changing one means changing the file as well.
    for (c.first(); !c.eof(); c.next())
        radky << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(c.value(QStringLiteral("Pocitadlo")).toInt(), 3)
                     .arg(c.value(QStringLiteral("Su")).toInt(), 3, 10, QLatin1Char('0'))
                     .arg(c.value(QStringLiteral("Nazev")).toString(), -40)
                     .arg(c.value(QStringLiteral("Aktivni")).toString(), -3)
                     .arg(c.value(QStringLiteral("Priznani")).toString(), -3);
    return radky.join(QLatin1Char('\n'));
}

// Joins the dumps in the order of the golden file, Hospodarska first. The join in vypis leaves no
// newline after the last row, so both are added here; the final one takes part in the comparison.
QString vypisObou(db::Database &sablony)
{
    return vypis(sablony, DruhOsnovy::Hospodarska) + QLatin1Char('\n') + vypis(sablony, DruhOsnovy::Prispevkova)
        + QLatin1Char('\n');
}

class Start : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Firma")); }
    // Clicks without showing the form, so FormShow does not run. The click is handled
    // synchronously: when this returns, the build and its messages are over and the form is gone.
    void spust()
    {
        service::TForm3 form;
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    }
    zt::CompanyTree tree;
};

TEST_F(Start, BuildsBothChartsAsTheGoldenDump)
{
    // Has to exist before the click, since the messages appear while spust() runs. Comparing the
    // whole list below also proves that no replace question came up on a fresh tree.
    zt::Boxes boxes;
    spust();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Hotovo.")});
    db::Database sablony(framework::globals().DirSablony);
    EXPECT_EQ(vypisObou(sablony),
              QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("service/charts/tests/data/vzorove_osnovy.txt")))));
    const db::TableDef def = sablony.tableDef(QStringLiteral("uc_Vzor_hos"));
    // An assertion that ends the test, because def.fields[2] below must not be read from a shorter
    // list.
    ASSERT_EQ(def.fields.size(), 5u);
    EXPECT_EQ(def.fields[2].size, 40);
    EXPECT_TRUE(def.indexes.empty());
    // No work table is left behind.
    EXPECT_EQ(sablony.tables().size(), 2);
}

// One chart with a single invented account stands for a user's own data. After "no" the row must
// still be alone and the other chart still missing, so one existing chart is enough to raise the
// question. After "yes" the count is 228 and not 229, which shows the old row was replaced and not
// added to.
TEST_F(Start, AsksBeforeReplacingExistingCharts)
{
    {
        // The inner block closes this connection before the form opens the same database.
        db::Database sablony(framework::globals().DirSablony);
        sablony.createTable(service::definiceVzoroveOsnovy(QStringLiteral("uc_Vzor_pri")));
        db::Cursor c(sablony, QStringLiteral("uc_Vzor_pri"));
        c.append();
        c.setValue(QStringLiteral("Su"), 999);
        c.setValue(QStringLiteral("Nazev"), QStringLiteral("vlastní účet"));
        c.post();
    }
    {
        zt::Boxes boxes;
        boxes.no();
        spust();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Vzorové účetní osnovy již existují. Chcete je nahradit?")});
        db::Database sablony(framework::globals().DirSablony);
        EXPECT_EQ(sablony.rowCount(QStringLiteral("uc_Vzor_pri")), 1);
        EXPECT_FALSE(sablony.tableExists(QStringLiteral("uc_Vzor_hos")));
    }
    // A new recorder for the second run; the one that answered "no" ended with its block.
    zt::Boxes boxes;
    boxes.yes();
    spust();
    EXPECT_TRUE(boxes.saw(QStringLiteral("Hotovo.")));
    db::Database sablony(framework::globals().DirSablony);
    EXPECT_EQ(sablony.rowCount(QStringLiteral("uc_Vzor_hos")), 260);
    EXPECT_EQ(sablony.rowCount(QStringLiteral("uc_Vzor_pri")), 228);
}

} // namespace
