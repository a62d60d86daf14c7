/*
 * Pins down the rules that the livestock reports share: an animal's value up to a month, presence
 * in a period, the price of a state line, the reading of input boxes with the restriction text,
 * and the order and lifetime of a work table. The value test and the work table test each open a
 * Zvirata database in a company tree of their own, while the others call plain functions. Where a
 * test loops over a table of cases, SCOPED_TRACE names the case that failed.
 */
#include "framework/testing/fixture.h"
#include "livestock/data/tables.h"
#include "livestock/reports/report_conventions.h"
#include "livestock/reports/work_table.h"
#include "platform/db/definitions.h"

#include <gtest/gtest.h>

using namespace livestock;
using namespace livestock::sestavy;

namespace {

// An animal of the opening balance with gains in months 1 and 2 (one corrected) and a stray
// value in month 3, read back from the table as the reports read it.
SloupceZvirete zvire(db::Database &z)
{
    // No case asks for month 3, so its 999 kg and 77777 must not show up in a result; if they do,
    // a later month has leaked into the sum.
    z.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, kg_0, kg_1, kg_kor_1, kg_2, kg_3, koruny_0, "
                          "koruny_1, koruny_kor_1, koruny_2, koruny_3) VALUES (110, 1, 7, 100, 20, -2, 30, 999, 5000, "
                          "400, -40, 600, 77777)"));
    db::Query q(z, QStringLiteral("SELECT ") + sloupceZvirete() + QStringLiteral(" FROM Zvi_pol"));
    EXPECT_TRUE(q.next());
    return nactiSloupce(q);
}

} // namespace

TEST(LivestockReportConventions, ValueOfAnAnimalUpToAMonth)
{
    zt::CompanyTree tree;
    db::Database z(tree.agenda(QStringLiteral("Zvirata")));
    tabulky::zaloz_chybejici_tabulky(z);
    const SloupceZvirete s = zvire(z);
    // Month 1 is 100 + 20 - 2 = 118 kg and 5000 + 400 - 40 = 5360; month 2 adds 30 and 600.
    // BezOprav leaves the corrections out, which gives 150 and 6000. Month -1 yields the opening
    // state just like month 0.
    const struct {
        int mesic;
        unsigned varianta;
        double kg, kc;
        int kusy;
    } pripady[] = {
        {-1, Zakladni, 100, 5000, 0},
        {0, Zakladni, 100, 5000, 0},
        {1, Zakladni, 118, 5360, 0},
        {2, Zakladni, 148, 5960, 0},
        {2, SKusem, 148, 5960, 1},
        {2, BezOprav, 150, 6000, 0},
        {1, SKusem | BezOprav, 120, 5400, 1},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << "month " << p.mesic << " variant " << p.varianta);
        const HodnotyZvirete h = Sumarizuj_udaje(s, p.mesic, p.varianta);
        // Exact comparison works because the inputs are whole numbers, which doubles add without
        // rounding.
        EXPECT_EQ(h.kg, p.kg);
        EXPECT_EQ(h.Kcs_neHim, p.kc);
        EXPECT_EQ(h.Kcs_Him, 0);
        EXPECT_EQ(h.kusy, p.kusy);
    }
}

TEST(LivestockReportConventions, PeriodsAndPresence)
{
    // The state at the first of January rests on month 0, the opening balance; the state at its
    // end already includes month 1.
    EXPECT_EQ(posledni_mesic_stavu(Okamzik::KPrvnimu, 1), 0);
    EXPECT_EQ(posledni_mesic_stavu(Okamzik::NaKonci, 1), 1);
    EXPECT_EQ(konec_mesice(2, 2024), QDate(2024, 2, 29));

    // Group rows: the opening state belongs to every period, a month's row from that month on.
    EXPECT_TRUE(hromadny_ve_stavu(0, 0));
    // The first argument is the row's month and the second the month asked about, so a row of
    // month 3 counts in month 3 but not in month 2.
    EXPECT_TRUE(hromadny_ve_stavu(3, 3));
    EXPECT_FALSE(hromadny_ve_stavu(3, 2));

    // In zar, 0 stands for the opening balance; in vyr, 0 means never retired. An animal is
    // present at the end of month k when zar is not above k and vyr is either 0 or above k, so 2/2
    // at 2 is absent.
    const struct {
        int zar, vyr, k;
        bool pritomno;
    } pripady[] = {
        {0, 0, 1, true},   // opening balance, never retired
        {0, 0, 12, true},
        {0, 4, 3, true},   // retired in month 4: still there at the end of month 3
        {0, 4, 4, false},
        {5, 0, 4, false},  // entered in month 5
        {5, 0, 5, true},
        {2, 2, 2, false},  // in and out within the month
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.zar << "/" << p.vyr << " at " << p.k);
        EXPECT_EQ(zvire_pritomno(p.zar, p.vyr, p.k), p.pritomno);
    }
}

TEST(LivestockReportConventions, PriceOfAStateLine)
{
    // Kind 1 divides the value by pieces, 1000 / 3 = 333.33, and kind 2 by kilograms, 600 / 40 =
    // 15. A zero or negligible divisor gives the price 0. Two negatives give a positive price:
    // -900 / -45 = 20.
    const struct {
        int jaka_cena;
        double kc;
        int kusy;
        double kg, cena;
    } pripady[] = {
        {1, 1000, 3, 0, 333.33},
        {1, 2.25, 2, 0, 1.12},  // an exact half goes to the even number
        {1, 500, 0, 40, 0},     // no pieces
        {2, 600, 3, 40, 15},
        {2, 600, 3, 0, 0},      // no weight
        {2, 600, 3, 0.001, 0},  // a weight not above 0.001
        {2, -900, -3, -45, 20}, // an issue's negative state
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.jaka_cena << ": " << p.kc << " / " << p.kusy << " ks, " << p.kg << " kg");
        EXPECT_DOUBLE_EQ(cena_stavu(p.jaka_cena, p.kc, p.kusy, p.kg), p.cena);
    }
}

TEST(LivestockReportConventions, InputsAndRestrictionLine)
{
    // The number decides, not its spelling, so "07" passes as month 7.
    for (const auto &[text, povoleno] : std::vector<std::pair<QString, bool>>{
             {"", false}, {"0", false}, {"1", true}, {"12", true}, {"13", false}, {"07", true}}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(mesic_povoluje_sestavy(text), povoleno);
    }
    // Only an empty text falls back to the default; a typed 0 is a bound of its own.
    EXPECT_EQ(mez(QString(), 999), 999);
    EXPECT_EQ(mez(QStringLiteral("0"), 999), 0);
    EXPECT_EQ(mez(QStringLiteral("199"), 999), 199);

    MezeSestavy vse;
    EXPECT_EQ(Omezeni(vse), QStringLiteral("bez omezení"));
    MezeSestavy m;
    m.kategorieOd = mez(QStringLiteral("100"), 0);
    m.kategorieDo = mez(QStringLiteral("199"), 999);
    m.staj = mez(QStringLiteral("3"), -1);
    EXPECT_EQ(Omezeni(m), QStringLiteral("OMEZENÍ: kategorie: 100 - 199,  stáj: 3"));
    MezeSestavy r;
    r.stajOd = 2;
    r.stajDo = 5;
    EXPECT_EQ(Omezeni(r), QStringLiteral("OMEZENÍ: stáj: 2 - 5"));
    // A bound typed equal to its default restricts nothing.
    MezeSestavy d;
    d.kategorieOd = mez(QStringLiteral("0"), 0);
    d.kategorieDo = mez(QStringLiteral("999"), 999);
    EXPECT_EQ(Omezeni(d), QStringLiteral("bez omezení"));
}

TEST(LivestockReportConventions, WorkTableReadsInItsOrderAndGoesWithTheRun)
{
    zt::CompanyTree tree;
    db::Database z(tree.agenda(QStringLiteral("Zvirata")));
    // Declared outside the block so that the name can still be looked up once the table object is
    // gone.
    QString jmeno;
    {
        PracovniTabulka t(z, QStringLiteral("D"), {db::smallint("Kategorie"), db::alpha("Text", 20), db::amount("Kcs")},
                          {QStringLiteral("Kategorie"), QStringLiteral("Text")});
        jmeno = t.jmeno();
        EXPECT_TRUE(jmeno.startsWith(QLatin1Char('D')));
        EXPECT_TRUE(z.tableExists(jmeno));
        // The kcs values number the rows in the order of insertion, so the list read back shows
        // directly where each row went.
        const struct {
            int kategorie;
            const char *text;
            double kcs;
        } radky[] = {{120, "dobytek", 1}, {110, "čáp", 2}, {110, "Cihla", 3}, {110, "chov", 4}, {110, "cihla", 5}};
        for (const auto &r : radky)
            t.pridej({{QStringLiteral("Kategorie"), r.kategorie}, {QStringLiteral("Text"), QString::fromUtf8(r.text)},
                      {QStringLiteral("Kcs"), r.kcs}});
        // Category 110 comes before 120. Within it "Cihla" and "cihla" are equal keys and keep
        // their insertion order, 3 then 5; "čáp" follows, and "chov" comes last because ch sorts
        // after both c and č.
        QList<double> poradi;
        for (const db::Record &r : t.radky())
            poradi << r.value(QStringLiteral("Kcs")).toDouble();
        // Czech order ignoring case (c, č, ch), equal keys by counter.
        EXPECT_EQ(poradi, (QList<double>{3, 5, 2, 4, 1}));
    }
    EXPECT_FALSE(z.tableExists(jmeno));
}
