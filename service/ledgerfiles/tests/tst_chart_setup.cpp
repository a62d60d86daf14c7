/*
 * Exercises the creation of the Osnova table from the model accounts in the templates database.
 * One test checks how six text boxes become the list of cost centres; the others fill the form's
 * boxes, press its buttons and read the table back. vzory() has to run before a creation that
 * should succeed, since it puts the models in place. A dump taken beforehand proves that a refusal
 * or an error changed nothing.
 */
#include "dump.h"
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/registers.h"
#include "service/charts/model_charts.h"
#include "service/ledgerfiles/chart_setup.h"
#include "service/ledgerfiles/chart_setup_form.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using service::DruhOsnovy;
using service::Strediska;

TEST(UctovyRozvrh, CostCentresFromTheSixBoxes)
{
    struct Pripad {
        QStringList boxy;
        Strediska strediska;
    };
    // Blank boxes are skipped and the numbers move left in order, with -1 in the unused places: 7
    // in the second box and 12 in the fifth give 7, 12 and four times -1. A typed 0 is a value and
    // keeps its place, as in 5, 0, 3. When nothing is typed, the first place is 0, the same result
    // as a single typed 0.
    const Pripad pripady[] = {
        {{"", "", "", "", "", ""}, {0, -1, -1, -1, -1, -1}},
        {{" ", "", "  ", "", "", ""}, {0, -1, -1, -1, -1, -1}},
        {{"", "7", "", "", "12", ""}, {7, 12, -1, -1, -1, -1}},
        {{"5", "0", "", "3", "", ""}, {5, 0, 3, -1, -1, -1}},
        {{"0", "", "", "", "", ""}, {0, -1, -1, -1, -1, -1}},
        {{"1", "2", "3", "4", "5", "99"}, {1, 2, 3, 4, 5, 99}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.boxy.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(service::dopln_strediska(p.boxy), p.strediska);
    }
}

class ZalozeniRozvrhu : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Firma")); }
    QString ucetDir() const { return tree.agenda(QStringLiteral("Ucet")); }
    void vzory()
    {
        db::Database sablony(tree.templates());
        service::zalozVzoroveOsnovy(sablony);
    }
    // Types the boxes (key by key through the filter) and presses a button of the dialog.
    void spust(const QStringList &boxy, const char *tlacitko)
    {
        service::TForm6 form;
        form.nastavUcet(ucetDir());
        // List index 0 goes to Edit1, and so on. A list shorter than six leaves the other boxes as
        // the form opened them, so {} types nothing.
        for (int i = 0; i < boxy.size(); ++i)
            form.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 1))->setText(boxy[i]);
        form.findChild<QPushButton *>(QString::fromLatin1(tlacitko))->click();
    }
    zt::CompanyTree tree;
};

TEST_F(ZalozeniRozvrhu, EveryModelAccountWithTheCostCentres)
{
    vzory();
    zt::Boxes boxes;
    spust({"", "7", "", "", "12", ""}, "Button1");
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Účtový rozvrh byl založen.")});
    db::Database ucet(ucetDir());
    // The model's 260 accounts and the VAT account's analytics of the year's rates 21 and 12.
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Osnova")), 262);
    const QString osnova = QStringLiteral("Osnova");
    auto pocet = [&](const QString &kde) {
        return ucet.scalar(QStringLiteral("SELECT count(*) FROM Osnova WHERE ") + kde).toInt();
    };
    // Au = 0 leaves out the two VAT analytics, so 262 rows give 260 here. The typed 7 and 12 stand
    // in St1 and St2, and the unused places hold -1.
    EXPECT_EQ(pocet(QStringLiteral("Au = 0 AND St1 = 7 AND St2 = 12 AND St3 = -1 AND St4 = -1 AND St5 = -1 AND St6 = -1 "
                                   "AND St7 = -1 AND St8 = -1 AND St9 = -1 AND St10 = -1 AND Stod = -1 AND Stdo = -1")),
              260);
    // The model's accounts, names and flags in its order.
    const std::vector<db::Record> prvni = ucet.select(QStringLiteral("SELECT Su, Nazev, Aktivni, Priznani FROM Osnova ORDER BY Pocitadlo LIMIT 1"));
    EXPECT_EQ(prvni[0].value(0).toInt(), 10);
    EXPECT_EQ(prvni[0].value(1).toString(), QStringLiteral("Dlouhodobý nehmotný majetek"));
    EXPECT_EQ(prvni[0].value(2).toString(), QStringLiteral("AKT"));
    EXPECT_EQ(pocet(QStringLiteral("Su = 124 AND Nazev = 'Zvířata'")), 1);
    const std::vector<db::Record> dph = ucet.select(
        QStringLiteral("SELECT Au, Nazev, Aktivni, St1, St2 FROM Osnova WHERE Su = 343 ORDER BY Pocitadlo"));
    // Stops the test on a wrong count, because the loop below indexes the three expected entries
    // by the same i.
    ASSERT_EQ(dph.size(), 3u);
    const struct {
        int au;
        const char *nazev;
    } analytiky[] = {{0, "Daň z přidané hodnoty"}, {21, "Daň z přidané hodnoty 21 %"}, {12, "Daň z přidané hodnoty 12 %"}};
    for (std::size_t i = 0; i < dph.size(); ++i) {
        EXPECT_EQ(dph[i].value(0).toInt(), analytiky[i].au);
        EXPECT_EQ(dph[i].value(1).toString(), QString::fromUtf8(analytiky[i].nazev));
        EXPECT_EQ(dph[i].value(2).toString(), QStringLiteral("ZUS"));
        EXPECT_EQ(dph[i].value(3).toInt(), 7);
        EXPECT_EQ(dph[i].value(4).toInt(), 12);
    }
    // The ledger's own layout: fields in order and both indexes.
    const db::TableDef def = ucet.tableDef(osnova);
    // The comparison is with the definition the ledger itself uses, so a field added or moved
    // there has to reach this table as well. The sizes are checked first because the loop indexes
    // both lists.
    const db::TableDef ledgeru = ledger::osnovaDef();
    ASSERT_EQ(def.fields.size(), ledgeru.fields.size());
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        EXPECT_EQ(def.fields[i].name, ledgeru.fields[i].name);
    EXPECT_TRUE(ucet.indexExists(osnova, QStringLiteral("Index1")));
    EXPECT_TRUE(ucet.indexExists(osnova, QStringLiteral("By_Ucet")));

    // All boxes empty, the subsidised model: St1 = 0, the rest -1; the question comes first.
    boxes.clear();
    boxes.yes();
    spust({}, "Button3");
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("Účtový rozvrh již existuje. Přepsat?"),
                                          QStringLiteral("Účtový rozvrh byl založen.")}));
    // No is the default button, so pressing Enter by habit does not overwrite an existing chart.
    EXPECT_EQ(boxes.shown().front().defaultButton, QMessageBox::No);
    // All 230 rows, the VAT analytics among them, carry the same St values; nothing of the earlier
    // 262 is left.
    EXPECT_EQ(ucet.rowCount(osnova), 230);
    EXPECT_EQ(pocet(QStringLiteral("St1 = 0 AND St2 = -1 AND St6 = -1 AND St10 = -1 AND Stod = -1 AND Stdo = -1")), 230);
    EXPECT_EQ(pocet(QStringLiteral("Su = 343 AND Au IN (0, 12, 21)")), 3);
}

TEST_F(ZalozeniRozvrhu, NoOrAMissingModelChangesNothing)
{
    db::Database ucet(ucetDir());
    ucet.createTable(ledger::osnovaDef());
    ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev) VALUES (311, 5, 'Odběratelé tuzemsko')"));
    const QString pred = lft::vypis(ucet, QStringLiteral("Osnova"));
    {
        zt::Boxes boxes;
        // vzory() has not run yet. The only message is about the missing model although Osnova
        // exists, so the model is looked for before the overwrite question is asked.
        spust({"1"}, "Button1");
        EXPECT_EQ(boxes.texts(),
                  QStringList{QStringLiteral("Soubor \"uc_VZOR_HOS.DB\" (vzorová účtová osnova pro hospodářské organizace)\n"
                                             "nebyl nalezen.\n\nÚčtovou osnovu proto nelze založit.")});
        EXPECT_EQ(lft::vypis(ucet, QStringLiteral("Osnova")), pred);
    }
    vzory();
    {
        zt::Boxes boxes;
        boxes.no();
        spust({"1"}, "Button3");
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Účtový rozvrh již existuje. Přepsat?")});
        EXPECT_EQ(lft::vypis(ucet, QStringLiteral("Osnova")), pred);
    }
    // Called past the form, with a callback that throws at 100. The dump must still hold the one
    // account 311/5, and the table list must show Osnova alone, with no half-built table beside
    // it.
    const io::Status s = service::zalozUctovyRozvrh(ucet, tree.templates(), DruhOsnovy::Hospodarska, {1, -1, -1, -1, -1, -1},
                                                    [](int n) {
                                                        if (n == 100)
                                                            throw db::Error(QStringLiteral("Disk je plný."));
                                                    });
    EXPECT_FALSE(s);
    EXPECT_EQ(lft::vypis(ucet, QStringLiteral("Osnova")), pred);
    EXPECT_EQ(ucet.tables(), QStringList{QStringLiteral("Osnova")});
}

} // namespace
