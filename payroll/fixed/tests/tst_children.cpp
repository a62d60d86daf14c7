/*
 * Tests the rules for an employee's children and the persons who support them: splitting a
 * fixed-width child record, checking the entered data, proposing the tax credit and storing both
 * kinds of rows. The first two groups work on plain values. The Deti tests need the fixture, which
 * starts the program environment and creates the table of supporting persons before each test.
 */
#include "payroll/fixed/children.h"

#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// Builds a record from fields of 30, 20, 30, 13 and 7 characters, 100 in all. Text is padded with
// blanks but not cut, so a value longer than its field would shift the ones after it.
QString veta(const QString &prijmeni, const QString &jmeno, const QString &bydliste, const QString &rc,
             const QString &sleva)
{
    return prijmeni.leftJustified(30) + jmeno.leftJustified(20) + bydliste.leftJustified(30) + rc.leftJustified(13)
           + sleva.rightJustified(7);
}

TEST(RozlozVetu, SplitsTheChildRecordOfAPayslipItem)
{
    const VetaDitete v = Rozloz_vetu_ditete(
        veta(QStringLiteral("Nováková-Malá"), QStringLiteral("Eva"), QStringLiteral("Liberec"),
             QStringLiteral("175505-0000"), QStringLiteral("1860")));
    EXPECT_EQ(v.prijmeni, QStringLiteral("Nováková-Malá"));
    EXPECT_EQ(v.jmeno, QStringLiteral("Eva"));
    EXPECT_EQ(v.bydliste, QStringLiteral("Liberec"));
    // The hyphen is taken out of the birth number, while the slash in the short record below
    // stays.
    EXPECT_EQ(v.rc, QStringLiteral("1755050000"));
    EXPECT_EQ(v.sleva, 1860);
    // 30 + 20 + 30 + 13 = 93, so the cut removes exactly the credit field; a missing credit has to
    // read as 0.
    const QString kratka = veta(QStringLiteral("Novák"), {}, {}, QStringLiteral("140101/0006"), {}).left(93);
    EXPECT_EQ(Rozloz_vetu_ditete(kratka).sleva, 0);
    EXPECT_EQ(Rozloz_vetu_ditete(kratka).rc, QStringLiteral("140101/0006"));
    // Seven characters again, but not a number, so the credit is 0 and not the leading 12.
    EXPECT_EQ(Rozloz_vetu_ditete(kratka.left(93) + QStringLiteral("  12x45")).sleva, 0);
    EXPECT_EQ(Rozloz_vetu_ditete(QString()).prijmeni, QString());
}

// A missing slash yields only a suggestion in navrhy, while missing names land in chyby. The name
// of a single blank shows that blanks count as empty.
TEST(KontrolaDitete, BirthNumberSuggestsNamesBlock)
{
    const KontrolaDitete bezLomitka = kontrola_ditete(QStringLiteral("Adam"), QStringLiteral("Dvořák"), QStringLiteral("1401010006"));
    EXPECT_EQ(bezLomitka.navrhy, QStringList{QStringLiteral("Rodné číslo zapište s lomítkem (140101/0006).")});
    EXPECT_TRUE(bezLomitka.chyby.isEmpty());
    const KontrolaDitete prazdne = kontrola_ditete(QStringLiteral(" "), QString(), QStringLiteral("140101/0006"));
    EXPECT_TRUE(prazdne.navrhy.isEmpty());
    EXPECT_EQ(prazdne.chyby, (QStringList{QStringLiteral("Zadejte jméno."), QStringLiteral("Zadejte příjmení.")}));
}

class Deti : public ::testing::Test {
protected:
    pt::Firma26 firma;
    // Has to follow firma, whose path it opens; members are destroyed in reverse, so the database
    // closes before the fixture goes.
    db::Database mzdy{firma.mzdy()};
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8")); // the child credit comes from the program's table
        mzdy.createTable(tabulky::vyzivuje());
    }
};

TEST_F(Deti, NewChildStartsWithTheFirstChildCreditAndAnEmptyCreditStoresZero)
{
    EXPECT_EQ(nove_dite(3, 2026).sleva, QStringLiteral("1267"));
    EXPECT_EQ(nove_dite(3, 2017).sleva, QStringLiteral("1117")); // the year's row of the table
    Dite d = nove_dite(3, 2026);
    d.prijmeni = QStringLiteral("Horáková");
    d.jmeno = QStringLiteral("Ema");
    d.rc = QStringLiteral("2053150005");
    d.narozeni = QDate(2020, 3, 15);
    // Key 0 inserts a new child, and the returned key is what the later save, load and delete use.
    const auto nove = uloz_dite(mzdy, 0, 12, d);
    ASSERT_TRUE(nove);
    EXPECT_TRUE(ma_deti(mzdy, 12));
    EXPECT_EQ(soucet_slev(mzdy, 12), 1267);
    // The emptied credit must come back as "0", and the changed order shows that the second save
    // updated the same row.
    d.sleva.clear();
    d.poradi = 2;
    ASSERT_TRUE(uloz_dite(mzdy, nove.value(), 12, d));
    const Dite zpet = nacti_dite(mzdy, nove.value());
    EXPECT_EQ(zpet.sleva, QStringLiteral("0"));
    EXPECT_EQ(zpet.poradi, 2);
    EXPECT_EQ(zpet.rc, QStringLiteral("2053150005"));
    EXPECT_EQ(zpet.narozeni, QDate(2020, 3, 15));
    ASSERT_TRUE(smaz_dite(mzdy, nove.value()));
    EXPECT_FALSE(ma_deti(mzdy, 12));
}

TEST_F(Deti, CreditFollowsTheOrderUnlessTheClerkTypedHisOwn)
{
    struct Pripad {
        const char *sleva;
        int stare, nove, mesic, rok;
        const char *vysledek;
    };
    // A credit is replaced only if it is empty or equals the proposal for the old order. 1267
    // moved from 1 to 3 is the first child's proposal, so it becomes 2320; 1860 under order 1
    // differs from 1267, so it stays.
    const Pripad pripady[] = {
        {"1267", 1, 2, 3, 2026, "1860"}, // the first child's proposal becomes the second's
        {"1267", 1, 3, 3, 2026, "2320"},
        {"1267", 1, 5, 3, 2026, "2320"}, // the fourth and later take the third's
        {"1860", 2, 3, 3, 2026, "2320"},
        {"2320", 3, 1, 3, 2026, "1267"}, // back to the first
        {"2320", 3, 4, 3, 2026, "2320"},
        {"", 1, 2, 3, 2026, "1860"},     // an empty box gets the proposal
        {" 1267 ", 1, 2, 3, 2026, "1860"},
        {"1500", 1, 2, 3, 2026, "1500"}, // typed by the clerk: kept
        {"0", 1, 3, 3, 2026, "0"},
        {"1860", 1, 3, 3, 2026, "1860"}, // the second's credit typed for a first child is the clerk's
        {"1117", 1, 2, 3, 2017, "1417"}, // the year's row of the table, before its change in July
        {"1117", 1, 2, 9, 2017, "1617"},
        {"1117", 1, 2, 3, 2015, "1317"}, // 2015's second child took another amount
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed text tells which case
    // failed.
    for (const Pripad &p : pripady)
        EXPECT_EQ(sleva_po_zmene_poradi(QString::fromLatin1(p.sleva), p.stare, p.nove, p.mesic, p.rok),
                  QString::fromLatin1(p.vysledek))
            << p.sleva << " " << p.stare << "->" << p.nove << " " << p.rok;
}

TEST_F(Deti, SupportingPersonsAreStoredUnderABracedGuidAndTypedTextStaysData)
{
    Vyzivujici v = novy_vyzivujici(1, QDate(2026, 3, 10));
    EXPECT_EQ(v.narozeni, QDate(2026, 1, 1));
    EXPECT_EQ(v.mesice, QStringLiteral("1-12"));
    EXPECT_EQ(chyby_vyzivujici(v), (QStringList{QStringLiteral("Zadejte příjmení a jméno."),
                                                QStringLiteral("Zadejte rodné číslo.")}));
    // The quote and the SQL words must come back unchanged, which requires the surname to reach
    // the database as a value and not as part of the statement.
    v.prijmeni = QStringLiteral("O'Brien'; DELETE FROM Vyzivuje; --");
    v.jmeno = QStringLiteral("Jana");
    v.rc = QStringLiteral("855515/0010");
    EXPECT_TRUE(chyby_vyzivujici(v).isEmpty());
    v.mesice = QStringLiteral("  ");
    EXPECT_EQ(chyby_vyzivujici(v), QStringList{QStringLiteral("Zadejte měsíce vyživování.")});
    v.mesice = QStringLiteral("1-6");

    const auto id = uloz_vyzivujiciho(mzdy, v);
    ASSERT_TRUE(id);
    // A GUID has 32 hexadecimal digits and 4 hyphens; the two braces make 38.
    EXPECT_EQ(id.value().size(), 38);
    EXPECT_TRUE(id.value().startsWith(QLatin1Char('{')) && id.value().endsWith(QLatin1Char('}')));
    auto zpet = nacti_vyzivujiciho(mzdy, id.value());
    ASSERT_TRUE(zpet);
    EXPECT_EQ(zpet->prijmeni, v.prijmeni);
    EXPECT_EQ(zpet->cisloPracovnika, 1);

    zpet->mesice = QStringLiteral("7-12");
    // The loaded person carries its id, so this save changes the existing row and the count stays
    // 1.
    ASSERT_TRUE(uloz_vyzivujiciho(mzdy, *zpet));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Vyzivuje")), 1);
    EXPECT_EQ(nacti_vyzivujiciho(mzdy, id.value())->mesice, QStringLiteral("7-12"));

    // A person deleted meanwhile is not brought back by a save.
    ASSERT_TRUE(smaz_vyzivujiciho(mzdy, id.value()));
    // The save still reports success although no row is left to change, so only the count below
    // shows that nothing was inserted.
    ASSERT_TRUE(uloz_vyzivujiciho(mzdy, *zpet));
    EXPECT_EQ(mzdy.rowCount(QStringLiteral("Vyzivuje")), 0);
    EXPECT_FALSE(nacti_vyzivujiciho(mzdy, id.value()));
}

} // namespace
