/*
 * Checks the creation of the livestock tables in an empty company folder, the exact storage of
 * long registry numbers and the numbering of write stamps. Each table test builds its own company
 * tree, so none depends on what another left behind. zaloz_chybejici_tabulky comes first there,
 * because it makes the tables and returns the names of those it has just made.
 */
#include "livestock/data/tables.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace livestock;

namespace {

// List equality compares the order too, so this fixes the order in which the new tables are
// reported, not just the set of names.
const QStringList kTabulky{"Pohyby", "Kateg", "Staje", "Zvi_hrom", "Zvi_pol", "Predpis", "Dod_odb"};

TEST(LivestockTables, NewFolderGetsTheSevenTablesAsGoldenAndTheFourTransferKinds)
{
    zt::CompanyTree tree;
    db::Database zvirata(tree.agenda(QStringLiteral("Zvirata")));

    EXPECT_EQ(tabulky::zaloz_chybejici_tabulky(zvirata), kTabulky);
    const QString expected =
        QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("livestock/data/tests/golden/zvirata_schema.txt"))));
    // An empty golden text stops the test here, before the whole schema would be reported as one
    // difference.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(zvirata).toStdString(), expected.toStdString());

    // The lower-case name with its extension must find the same table as plain Zvi_pol.
    const db::TableDef pol = zvirata.tableDef(QStringLiteral("zvi_pol.db"));
    EXPECT_EQ(pol.fields.size(), 150u);
    EXPECT_TRUE(pol.indexes.empty());
    EXPECT_TRUE(zvirata.tableDef(QStringLiteral("Zvi_hrom")).indexes.empty());
    // The months lie interleaved: every field of month 1 before the first of month 2.
    QStringList nazvy;
    for (const db::FieldDef &f : pol.fields)
        nazvy << f.name;
    // Positions 24 to 31 hold the eight fields of month 1, and position 32 is already the first
    // field of month 2.
    EXPECT_EQ(nazvy.mid(24, 9), (QStringList{"kcs_1", "odpis_1", "Doklad_1", "kg_1", "kg_kor_1", "Koruny_1",
                                             "Koruny_kor_1", "Datum_Zapisu_prir_1", "kcs_2"}));
    EXPECT_EQ(nazvy.indexOf(QStringLiteral("Radek1")), nazvy.indexOf(QStringLiteral("Rok_zvyseni_vstupni_ceny")) + 1);

    const std::vector<DruhPohybu> druhy = vsechnyRadky(zvirata, pohyby());
    // Must hold before the loop, which uses the row index to reach into the four expected entries.
    ASSERT_EQ(druhy.size(), 4u);
    const struct {
        int cislo, ue, cena;
        const char *nazev;
    } ocekavane[] = {{48, 30, 0, "přesun plus"}, {49, 30, 0, "převod plus"}, {98, 70, 1, "přesun minus"},
                     {99, 70, 1, "převod minus"}};
    for (std::size_t i = 0; i < druhy.size(); ++i) {
        SCOPED_TRACE(ocekavane[i].cislo);
        EXPECT_EQ(druhy[i].Cislo, ocekavane[i].cislo);
        EXPECT_EQ(druhy[i].Cislo_UE, ocekavane[i].ue);
        EXPECT_EQ(druhy[i].predsazovat_cenu, ocekavane[i].cena);
        EXPECT_EQ(druhy[i].Nazev, QString::fromUtf8(ocekavane[i].nazev));
        EXPECT_TRUE(druhy[i].Kusy_zadavat);
        EXPECT_TRUE(druhy[i].Kilogramy_zadavat);
    }
}

TEST(LivestockTables, ExistingTablesAreNeverTouchedAndOnlyTheMissingOneIsMade)
{
    zt::CompanyTree tree;
    db::Database zvirata(tree.agenda(QStringLiteral("Zvirata")));
    tabulky::zaloz_chybejici_tabulky(zvirata);
    zvirata.query(QStringLiteral("DELETE FROM Pohyby WHERE Cislo = 49")).exec();
    zvirata.dropTable(QStringLiteral("Staje"));

    QHash<QString, QDateTime> zapsano;
    for (const QString &t : zvirata.tables())
        zapsano.insert(t, zvirata.lastWritten(t));
    // Lets the clock move on, so a table written again by the next call would show a later time
    // than the one noted.
    QThread::msleep(20);
    EXPECT_EQ(tabulky::zaloz_chybejici_tabulky(zvirata), QStringList{QStringLiteral("Staje")});
    // Four kinds less the deleted 49: an existing table is not refilled.
    EXPECT_EQ(zvirata.rowCount(QStringLiteral("Pohyby")), 3);
    for (const QString &t : zvirata.tables()) {
        if (t.compare(QLatin1String("Staje"), Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(zvirata.lastWritten(t), zapsano.value(t)) << t.toStdString();
        }
    }
    EXPECT_TRUE(tabulky::zaloz_chybejici_tabulky(zvirata).isEmpty());
}

TEST(LivestockTables, TwelveDigitRegistryNumbersComeBackExactly)
{
    zt::CompanyTree tree;
    db::Database zvirata(tree.agenda(QStringLiteral("Zvirata")));
    tabulky::zaloz_chybejici_tabulky(zvirata);
    // Too large for a 32-bit integer but far below 2^53, so a double holds it without rounding and
    // plain equality is a fair test.
    const double cislo = 123456789012.0;
    zvirata.query(QStringLiteral("INSERT INTO Zvi_pol (Inv_cislo, odkud, kam) VALUES (:a, :a, :a)"))
        .bind(QStringLiteral(":a"), cislo)
        .exec();
    pohyby().insert(zvirata, DruhPohybu{0, 1, QStringLiteral("nákup"), 12, true, false, 0});
    Staj s;
    s.Staj = 1;
    s.Cislo_UE = cislo;
    staje().insert(zvirata, s);

    db::Query q = zvirata.query(QStringLiteral("SELECT Inv_cislo, odkud, kam FROM Zvi_pol"));
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q.number(i), cislo);
        EXPECT_EQ(QString::number(q.number(i), 'f', 0), QStringLiteral("123456789012"));
    }
    EXPECT_EQ(vsechnyRadky(zvirata, staje()).at(0).Cislo_UE, cislo);
}

TEST(LivestockTables, WriteStampCountsToNineHundredNinetyNineThenStartsAgain)
{
    RazitkoZapisu r;
    const QDateTime okamzik(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(r.dalsi(okamzik), QStringLiteral("240305070809001"));
    EXPECT_EQ(r.dalsi(okamzik), QStringLiteral("240305070809002"));
    // Makes calls 3 to 998, so the next one is the 999th within the same second.
    for (int i = 3; i < 999; ++i)
        r.dalsi(okamzik);
    EXPECT_EQ(r.dalsi(okamzik), QStringLiteral("240305070809999"));
    // The counter goes round to 001 and skips 000.
    EXPECT_EQ(r.dalsi(okamzik), QStringLiteral("240305070809001"));
    r.dalsi(okamzik);
    // Two stamps were drawn since the counter went round, so without this reset the next would end
    // in 003.
    r.znovu();
    EXPECT_EQ(r.dalsi(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58))), QStringLiteral("251231235958001"));
}

} // namespace
