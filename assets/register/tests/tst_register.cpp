/*
 * Checks the register's query, the depreciation sums and the splitting of an asset in two. The
 * tests that need a table go through Evidence, which opens the Inv_maj database of its own
 * CompanyTree, has the tables created, and then writes and reads assets with the same functions
 * the register uses. The depreciation and ratio tests work on a Majetek filled in memory. The year
 * is passed in as 2024, so no result depends on the clock.
 */
#include "assets/register/asset_split.h"
#include "assets/register/register_logic.h"
#include "assets/tables/tables.h"

#include "framework/testing/fixture.h"

#include <gtest/gtest.h>

namespace {

using assets::Majetek;

// The order of the members matters: invMaj is opened from tree, so tree has to be constructed
// first and destroyed last. Each test makes its own Evidence and starts with no assets of its own.
struct Evidence {
    zt::CompanyTree tree;
    db::Database invMaj{tree.agenda(QStringLiteral("Inv_maj"))};
    Evidence() { assets::tabulky::zaloz_chybejici_tabulky(invMaj); }

    qint64 pridej(const QString &cislo, int rokZarazeni = 2020, std::optional<int> vyrazen = {})
    {
        Majetek m;
        m.Inv_cislo = cislo;
        m.Rok_zarazeni = rokZarazeni;
        if (vyrazen)
            m.Mesic_vyrazeni = *vyrazen;
        assets::zapisMajetek(invMaj, m);
        return m.Pocitadlo;
    }

    // Returns the numbers in the order the query gives them, so comparing the list checks the
    // sorting as well as the filter. "This year" is 2024 for the two filters that depend on it.
    QStringList cisla(const QString &filtr, assets::Zobrazit z, assets::Trideni t = assets::Trideni::InvCislo)
    {
        const assets::DotazRegistru d = assets::sestav_dotaz(filtr, z, t, 2024);
        db::Query q = invMaj.query(d.sql);
        q.bindAll(d.params);
        QStringList out;
        while (q.next())
            out << q.value(QStringLiteral("Inv_cislo")).toString();
        return out;
    }
};

TEST(AssetRegister, WholeNumbersFirstThenTextsAndTheFilters)
{
    Evidence e;
    // Written in mixed order, so the expected list cannot come out right by order of insertion
    // alone.
    for (const char *c : {"A12", "10", "9", "B2", "110"})
        e.pridej(QString::fromLatin1(c));
    e.pridej(QStringLiteral("X1"), 2024);
    // Entered in 2018 and retired in month 4; a record holds the month of retirement without a
    // year.
    e.pridej(QStringLiteral("S5"), 2018, 4);
    using Z = assets::Zobrazit;
    EXPECT_EQ(e.cisla({}, Z::Vsechny), (QStringList{"9", "10", "110", "A12", "B2", "S5", "X1"}));
    // The filter matches anywhere in the number: 1 is inside 110, A12 and X1, while 9, B2 and S5
    // drop out.
    EXPECT_EQ(e.cisla(QStringLiteral("1"), Z::Vsechny), (QStringList{"10", "110", "A12", "X1"}));
    EXPECT_EQ(e.cisla(QStringLiteral("a1"), Z::Vsechny), QStringList{"A12"}) << "matched in upper case";
    EXPECT_EQ(e.cisla(QStringLiteral("'1' OR 1=1 --"), Z::Vsechny), QStringList{}) << "the text is a value";
    EXPECT_EQ(e.cisla({}, Z::LetosZarazene), QStringList{"X1"});
    EXPECT_EQ(e.cisla({}, Z::LetosVyrazene), QStringList{"S5"}) << "whatever the year of entry";
    EXPECT_FALSE(assets::sestav_dotaz({}, Z::Vsechny, assets::Trideni::Nazev, 2024).filtrovano);
    EXPECT_TRUE(assets::sestav_dotaz(QStringLiteral("1"), Z::Vsechny, assets::Trideni::InvCislo, 2024).filtrovano);
}

TEST(AssetRegister, AccumulatedDepreciationByMonthsHeld)
{
    Majetek m;
    m.Rok_zarazeni = 2024;
    m.Mesic_zarazeni = 3;
    m.Mesic_vyrazeni = 11;
    m.Opravky_ucetni_11 = 500;
    for (int k = 1; k <= 12; ++k)
        m.odpis[size_t(k)] = 100;
    const std::array<double, 13> c = assets::spocitej_opravky(m, 2024);
    EXPECT_EQ(c[2], 0);
    // The opening 500 plus March alone: January and February lie before the month of entry and are
    // not added, though their fields hold 100. October then has eight months, 500 + 800 = 1300.
    EXPECT_EQ(c[3], 600);
    EXPECT_EQ(c[10], 1300);
    EXPECT_EQ(c[11], 0) << "not held from the month of retirement";
    // The yearly sum takes all twelve fields, held or not.
    EXPECT_EQ(assets::rocni_suma_odpisu(m), 1200);
    EXPECT_EQ(assets::radky_podrobnosti(m, 2024).at(0).left(15), QStringLiteral("   ledem 2024: "));
}

TEST(AssetSplit, ValuesInTheRatioOfTheEntryPrices)
{
    // 333.33 × 0.3 is 99.999, rounded to 100.00. The second part is the remainder, not a product
    // of its own, so the two add up to the original.
    EXPECT_EQ(assets::Rozdelit_polozku(333.33, 0.3), (std::pair{100.0, 333.33 - 100.0}));
    const auto [a, b] = assets::Rozdelit_polozku(0.25, 0.5);
    EXPECT_DOUBLE_EQ(a, 0.12) << "halves go to the even haléř";
    EXPECT_DOUBLE_EQ(b, 0.13);

    Majetek m;
    m.Inv_cislo = QStringLiteral("77");
    m.Vstupni_cena_ucetni_11 = 10000;
    m.maj_ucet_su = 22;
    m.Povyseni = 1000;
    m.Mesic_vyrazeni = 5;
    m.Kod_vyrazeni = 3;
    m.Stroj = 0;
    for (int k = 1; k <= 12; ++k)
        m.odpis[size_t(k)] = 333.33;
    // 3000 of 10000 makes a ratio of 0.3, which the monthly depreciation and Povyseni follow too.
    assets::ZadaniRozdeleni z{QStringLiteral("77"), QStringLiteral("77 (1)"), 3000.0, 0.0, true, false};
    const auto casti = assets::rozdel(m, z);
    ASSERT_TRUE(casti.ok());
    const auto &[prvni, druha] = *casti;
    EXPECT_EQ(prvni.Vstupni_cena_ucetni_11, 3000.0);
    EXPECT_EQ(druha.Vstupni_cena_ucetni_11, 7000.0);
    EXPECT_EQ(prvni.odpis[4], 100.0);
    EXPECT_DOUBLE_EQ(*druha.odpis[4], 233.33);
    EXPECT_FALSE(prvni.Opravky_ucetni_11) << "no accumulated depreciation stays empty in both";
    EXPECT_FALSE(druha.Opravky_ucetni_11);
    EXPECT_EQ(druha.maj_ucet_su, 22.0) << "copied into the second part";
    EXPECT_EQ(prvni.Povyseni, 300.0);
    EXPECT_EQ(druha.Povyseni, 700.0);
    EXPECT_EQ(druha.Mesic_vyrazeni, 5.0);
    EXPECT_EQ(druha.Kod_vyrazeni, 3.0);
    EXPECT_FALSE(druha.Stroj) << "a code of 0 is not carried over";

    // The whole price goes to the first part: the ratio is 1 and the second part gets zeros.
    z.cenaPrvni = 10000.0;
    z.cenaZmenena = false;
    const auto nezmeneno = assets::rozdel(m, z);
    EXPECT_EQ(nezmeneno->second.Vstupni_cena_ucetni_11, 0.0);
    EXPECT_EQ(nezmeneno->first.odpis[1], 333.33);
    EXPECT_EQ(nezmeneno->second.odpis[1], 0.0);

    // A zero price gives no ratio to divide by, so an error comes back instead of two parts.
    m.Vstupni_cena_ucetni_11 = 0.0;
    const auto nula = assets::rozdel(m, z);
    ASSERT_FALSE(nula.ok());
    EXPECT_EQ(nula.error(), QStringLiteral("Vstupní cena je nulová - položku nelze rozdělit."));
}

TEST(AssetSplit, BothPartsWrittenOrNeither)
{
    Evidence e;
    Majetek m;
    m.Inv_cislo = QStringLiteral("77");
    m.Vstupni_cena_ucetni_11 = 10000;
    assets::zapisMajetek(e.invMaj, m);
    const assets::ZadaniRozdeleni z{QStringLiteral("77"), QStringLiteral("77 (1)"), 4000.0, 0.0, true, false};
    auto casti = assets::rozdel(m, z).value();
    // The callback throws during the write; the single row numbered 77 afterwards shows that
    // neither part stayed.
    EXPECT_THROW(assets::zapisRozdeleni(e.invMaj, casti, [] { throw db::Error(QStringLiteral("disk plný")); }),
                 db::Error);
    EXPECT_EQ(e.invMaj.rowCount(QStringLiteral("Him")), 1);
    EXPECT_EQ(e.cisla({}, assets::Zobrazit::Vsechny), QStringList{"77"});

    // Computed afresh, so the second attempt does not depend on what the failed one did to the
    // parts.
    casti = assets::rozdel(m, z).value();
    assets::zapisRozdeleni(e.invMaj, casti);
    EXPECT_EQ(e.cisla({}, assets::Zobrazit::Vsechny), (QStringList{"77", "77 (1)"}));
    // By counter, the first part with its 4000 comes before the new one with the remaining 6000.
    db::Query q = e.invMaj.query(QStringLiteral("SELECT Vstupni_cena_ucetni_11 FROM Him ORDER BY Pocitadlo"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.number(0), 4000);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.number(0), 6000);
}

} // namespace
