// The EU summary report DPHSHV: the row list, the two row sets through the row rules, whole
// crowns rounded up, the kind of supply by row, the golden file and the schema.
#include "ledger/vat/summary_report.h"
#include "ledger/vat/tests/vat_fixture.h"
#include "ledger/vat/tests/xml_schema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::vat;

namespace {

// Spaces around a number are ignored, but one bad item rejects the whole list instead of being
// skipped. Signs and exponents are refused too, so an item is made of digits alone.
TEST(SouhrnneHlaseni, RowListIsWholeNumbersSeparatedByCommas)
{
    EXPECT_EQ(radky_sh(QStringLiteral("20,21,30,31")), (std::vector<int>{20, 21, 30, 31}));
    EXPECT_EQ(radky_sh(QStringLiteral("20, 21")), (std::vector<int>{20, 21}));
    EXPECT_EQ(radky_sh(QStringLiteral(" 20 ,21 ")), (std::vector<int>{20, 21}));
    for (const char *spatne : {"2a", "", "20,,21", "20;21", "20) OR 1=1 --", "-5", "1e3"}) {
        SCOPED_TRACE(spatne);
        EXPECT_FALSE(radky_sh(QString::fromLatin1(spatne)).has_value());
    }
}

TEST(SouhrnneHlaseni, ValueRoundedUpToWholeCrowns)
{
    // Rounding goes towards the higher number, so -200.4 becomes -200 and not -201. The 0.001 that
    // gives 0 shows that a remainder below a hundredth is dropped first; otherwise it would become
    // a whole crown.
    const std::pair<double, qint64> pripady[] = {{1500.5, 1501}, {1500.01, 1501}, {1500.00, 1500}, {-200.4, -200},
                                                 {1501.5, 1502}, {0.001, 0},       {-0.5, 0}};
    for (const auto &[soucet, hodnota] : pripady) {
        SCOPED_TRACE(soucet);
        EXPECT_EQ(hodnota_sh(soucet), hodnota);
    }
}

TEST(SouhrnneHlaseni, KindOfSupplyByReturnRow)
{
    // Row 24 stands for the rows without a kind of their own, which fall back to 0 like row 20.
    EXPECT_EQ(druh_plneni(20), 0);
    EXPECT_EQ(druh_plneni(21), 3);
    EXPECT_EQ(druh_plneni(31), 2);
    EXPECT_EQ(druh_plneni(24), 0);
}

// A journal whose entries reach the report through the row rules: a rule ties an account and its
// analytic part to a row of the return. Five of the eight entries belong to the first quarter and
// to a listed row; the other three each miss for a different reason.
class SouhrnneRadky : public ::testing::Test {
protected:
    vat_test::Denik denik;

    void SetUp() override
    {
        denik.pravidlo(20, 604, QStringLiteral("100")).pravidlo(21, 602, QStringLiteral("0"));
        denik.pravidlo(30, 504, QStringLiteral("5")).pravidlo(31, 604, QStringLiteral("200"));
        denik.pravidlo(21, 602, QStringLiteral("1**")).pravidlo(22, 604, QStringLiteral("300"));
        // The amount is stored both on the credit side and in Kcs. The document number is 1
        // throughout, so entries differ by month, account, amount and VAT number.
        auto radek = [this](int mesic, int su, int au, double kcs, const char *dic) {
            ledger::UcetniZaznam z = vat_test::Denik::radek(mesic, 1, su, au, 0, kcs);
            z.Kcs = kcs;
            z.Dic = QLatin1String(dic);
            z.Text = QStringLiteral("prodej");
            denik.pridej(z);
        };
        radek(1, 604, 100, 1000.25, "DE123456789");
        radek(2, 604, 100, 500.25, "DE123456789");
        radek(2, 602, 0, 300, "DE123456789");
        radek(3, 604, 200, 700, "AT12345678");
        radek(3, 504, 5, 900, "SK1234567890");
        radek(3, 604, 300, 50, "PL1234567890");    // row 22 is not in the list
        radek(3, 602, 150, 80, "FR12345678901");   // the pattern rule matches nothing
        radek(4, 604, 100, 999, "DE123456789");    // outside the quarter
    }

    // Runs the summary query for the first quarter of 2024. The SQL text and its parameters must
    // be built from the same list, or their placeholders would not agree. Columns are read by
    // position: row, count, sum, VAT number. The list has to be a valid one, as the parsed result
    // is used without a check.
    std::vector<RadekSh> souhrn(const QString &list = QStringLiteral("20,21,30,31"))
    {
        const auto radky = radky_sh(list);
        db::Query q = denik.db().query(sql_souhrnu_sh(*radky));
        q.bindAll(parametry_sh(*radky, 2024, 1, 3));
        std::vector<RadekSh> v;
        while (q.next())
            v.push_back({int(q.integer(0)), q.integer(1), q.number(2), q.text(3)});
        return v;
    }
};

TEST_F(SouhrnneRadky, DocumentAndSummaryRowsThroughTheRules)
{
    const auto radky = radky_sh(QStringLiteral("20,21,30,31"));
    db::Query d = denik.db().query(sql_dokladu_sh(*radky));
    d.bindAll(parametry_sh(*radky, 2024, 1, 3));
    QList<int> radekDokladu;
    while (d.next())
        radekDokladu << d.value(QStringLiteral("radek")).toInt();
    // The documents come ordered by row; row 20 appears twice, for January and February.
    EXPECT_EQ(radekDokladu, (QList<int>{20, 20, 21, 30, 31}));
    const std::vector<RadekSh> s = souhrn();
    // Grouping is by row and VAT number: the two German entries of row 20 merge into 1000.25 +
    // 500.25 = 1500.5, while the 300 of the same customer on row 21 stays separate.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].radek, 20);
    EXPECT_EQ(s[0].pocet, 2);
    EXPECT_DOUBLE_EQ(s[0].soucet, 1500.5);
    EXPECT_EQ(s[0].dic, QStringLiteral("DE123456789"));
    EXPECT_EQ(s[1].radek, 21);
    EXPECT_EQ(s[3].radek, 31);
}

TEST_F(SouhrnneRadky, GoldenQuarterAndItsSchema)
{
    ledger::NastaveniParametru n;
    n.c_ufo = 14;
    n.opr_prijmeni = QStringLiteral("Novák");
    n.opr_jmeno = QStringLiteral("Jan");
    n.opr_postaveni = QStringLiteral("jednatel");
    const Podatel p = podatel(n, {QStringLiteral("Pila & syn s.r.o."), QStringLiteral("Dlouhá 154/3"),
                                  QStringLiteral("602 00 Brno"), QStringLiteral("12345678"), QStringLiteral("CZ12345678")});
    ZadaniSh z;
    z.rok = 2024;
    // The item counts from zero, with the twelve months first: 12 is the first quarter, and 2 in
    // the next test is March.
    z.polozka = 12;
    z.dnes = QDate(2024, 4, 15);
    // The subfolder passed below does not exist yet, so vytvor_sh has to create it.
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_sh(souhrn(), z, p, dir.filePath(QStringLiteral("chybi")));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(QFileInfo(r.value()).fileName(), QStringLiteral("SH_1. čtvrtletí_2024.xml"));
    // The golden file can be compared because the filing date comes from z.dnes and not from the
    // clock.
    EXPECT_TRUE(vat_test::jakoZlaty(r.value(), QStringLiteral("SH_1. čtvrtletí_2024.xml")));
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphshv_epo2.xsd"));
}

TEST_F(SouhrnneRadky, FollowUpMonthNaturalPersonPassesTheSchema)
{
    ledger::NastaveniParametru n;
    // Type 0 is written as typ_ds F, a natural person, with the first name and surname instead of
    // a company name.
    n.typ_ds = 0;
    n.jmeno = QStringLiteral("Petr");
    n.prijmeni = QStringLiteral("Dvořák");
    // The address has neither a house number nor a postcode. Both are written as empty attributes,
    // and the file still has to pass the schema.
    const Podatel p = podatel(n, {QStringLiteral("Petr Dvořák"), QStringLiteral("Náměstí"), QStringLiteral("Dolní"),
                                  QString(), QStringLiteral("CZ8001011234")});
    ZadaniSh z;
    z.rok = 2024;
    z.polozka = 2;
    // A follow-up report is written with shvies_forma N.
    z.nasledne = true;
    z.dnes = QDate(2024, 4, 15);
    const QString t = text_pisemnosti(dphshv(souhrn(), z, p));
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaD k_uladis=\"DPH\" dokument=\"SHV\" rok=\"2024\" shvies_forma=\"N\" "
                                          "d_poddp=\"15.4.2024\" mesic=\"3\" />")));
    EXPECT_TRUE(t.contains(QStringLiteral("typ_ds=\"F\" zkrobchjm=\"\" naz_obce=\"DOLNÍ\" ulice=\"Náměstí\" c_orient=\"\" psc=\"\"")));
    QTemporaryDir dir;
    const io::Result<QString> r = vytvor_sh(souhrn(), z, p, dir.path());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(vat_test::platiSchema(r.value(), "dphshv_epo2.xsd"));
}

} // namespace
