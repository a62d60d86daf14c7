/*
 * Checks the summary, item and unit costing runs against a small set of March postings supplied by
 * the shared fixture. A test adds its own postings, calls nacti() to load them into the KA table,
 * runs the costing with a VolbyKalkulace and reads the report through the SQL that the run
 * returns, so row order is checked along with the amounts. Rows that a run adds to KA for
 * overheads or last year must be gone afterwards, which radkuKA() against pocet verifies. The last
 * tests cover the month fields, the centre list and the title texts.
 */
#include "ledger/costing/costing_run.h"
#include "ledger/costing/formula_costing.h"
#include "ledger/costing/tests/kalkulace_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::costing;

namespace {

// One report row in comparable form. The amounts are compared exactly, which works because the
// tests use whole numbers.
struct RadekKS {
    int vykon, st, su, au;
    double md, dal;
    bool operator==(const RadekKS &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RadekKS;
// a failed comparison then prints readable rows instead of raw bytes.
void PrintTo(const RadekKS &r, std::ostream *os)
{
    *os << r.vykon << '/' << r.st << ' ' << r.su << '/' << r.au << ' ' << r.md << ' ' << r.dal;
}

// Selects with the run's own SQL and does not sort again, so a wrong report order fails the
// comparison too.
std::vector<RadekKS> radkyKS(db::Database &d, const Beh &b)
{
    std::vector<RadekKS> v;
    for (const db::Record &r : d.select(b.sql()))
        v.push_back({r.value("Vykon").toInt(), r.value("St").toInt(), r.value("Su").toInt(), r.value("Au").toInt(),
                     r.value("Kcs_MD").toDouble(), r.value("Kcs_Dal").toDouble()});
    return v;
}

// Limits the period to March and keeps the other options at their defaults.
VolbyKalkulace brezen()
{
    VolbyKalkulace v;
    v.od = v.do_ = 3;
    return v;
}

TEST(Kalkulace, SummaryPerPerformanceCentreAndAccountWithTheSumsOverCentresAndAll)
{
    costing_test::Kalkulace k;
    k.brezen().radek(4, 501, 1, 1, 101, 99, 0).radek(3, 0, 0, 1, 101, 5, 0).radek(3, 311, 0, 1, 101, 7, 0);
    k.nacti();
    ASSERT_EQ(k.pocet, 5); // April stays in KA, account 0 and 311 do not
    const Beh b = zpracuj_sumarni(k.db(), k.ka->name(), brezen());
    ASSERT_FALSE(b.preruseno);
    // Centre 100 holds the sum over all centres and performance 1000 the sum over all
    // performances. For account 501/1 that gives 1000 + 400 = 1400; the April 99 falls outside the
    // period.
    const std::vector<RadekKS> cekane{
        {101, 1, 501, 1, 1000, 0},   {101, 1, 511, 0, 250, 0},    {101, 1, 601, 0, 0, 1500},
        {101, 100, 501, 1, 1000, 0}, {101, 100, 511, 0, 250, 0},  {101, 100, 601, 0, 0, 1500},
        {102, 2, 501, 1, 400, 0},    {102, 100, 501, 1, 400, 0},  {1000, 100, 501, 1, 1400, 0},
        {1000, 100, 511, 0, 250, 0}, {1000, 100, 601, 0, 0, 1500}};
    EXPECT_EQ(radkyKS(k.db(), b), cekane);
    const db::Record r = k.db().select(QStringLiteral("SELECT Vykon_St, Indikace_pro_SU FROM %1 WHERE Vykon = 102 AND St = 2")
                                           .arg(b.tabulka->name()))
                             .front();
    // The combined key is performance times 1000 plus centre: 102 * 1000 + 2. The text key below
    // joins four digits of performance, three of centre and three of account: 0102, 002, 501.
    EXPECT_EQ(r.value(0).toInt(), 102002);
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("0102002501"));
}

TEST(Kalkulace, PassesAndOrderFollowTheOptions)
{
    costing_test::Kalkulace k;
    // A second subaccount of 501 shows whether accounts are split, as 501/1 and 501/2, or merged
    // under jenSu.
    k.brezen().radek(3, 501, 2, 1, 101, 5, 0);
    k.nacti();
    struct Pripad {
        const char *nazev;
        bool vykony, strediska, vykonStredisko, jenSu;
        std::vector<RadekKS> prvni; // the first rows in the report's order
        // Total rows in the report. In the first case: 4 for 101 in centre 1, 4 for 101 over
        // centres, 1 + 1 for 102 and 4 for the grand total, which makes 14.
        size_t radku;
    };
    const std::vector<Pripad> pripady{
        {"středisko - výkon", true, true, false, false, {{101, 1, 501, 1, 1000, 0}, {101, 1, 501, 2, 5, 0}}, 14},
        {"výkony dohromady", false, true, true, false, {{1000, 1, 501, 1, 1000, 0}}, 9},
        {"vše dohromady, jen SÚ", false, false, true, true, {{1000, 100, 501, 0, 1405, 0}}, 3},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        VolbyKalkulace v = brezen();
        v.vykonySamostatne = p.vykony;
        v.strediskaSamostatne = p.strediska;
        v.vykonStredisko = p.vykonStredisko;
        v.jenSu = p.jenSu;
        const Beh b = zpracuj_sumarni(k.db(), k.ka->name(), v);
        const std::vector<RadekKS> ks = radkyKS(k.db(), b);
        EXPECT_EQ(ks.size(), p.radku);
        // Must stop the test here, since the next line builds a range of p.prvni.size() rows from
        // the start of ks.
        ASSERT_GE(ks.size(), p.prvni.size());
        EXPECT_EQ(std::vector<RadekKS>(ks.begin(), ks.begin() + long(p.prvni.size())), p.prvni);
    }
}

// Overhead rows hold running balances, not monthly amounts. From March to March the result is 50 -
// 30 = 20; from January there is no earlier balance, so the whole 50 counts. The May balance of 70
// lies after the period and is ignored.
TEST(Kalkulace, OverheadsAreTheStateAtDoLessTheStateBeforeOdAndLeaveKA)
{
    for (auto [od, cekane] : {std::pair{3, 20.0}, {1, 50.0}}) {
        SCOPED_TRACE(od);
        costing_test::Kalkulace k;
        k.brezen().rezieRadek(2, 598, 912, 1, 101, 30).rezieRadek(3, 598, 912, 1, 101, 50).rezieRadek(5, 598, 912, 1, 101, 70);
        k.nacti();
        VolbyKalkulace v = brezen();
        v.od = od;
        const Beh b = zpracuj_sumarni(k.db(), k.ka->name(), v);
        const QVariant md = k.db().scalar(
            QStringLiteral("SELECT Kcs_MD FROM %1 WHERE Vykon = 101 AND St = 1 AND Su = 598").arg(b.tabulka->name()));
        EXPECT_DOUBLE_EQ(md.toDouble(), cekane);
        // The overheads are merged into KA for the run, so the count must return to what was
        // loaded.
        EXPECT_EQ(k.radkuKA(), k.pocet);
    }
}

TEST(Kalkulace, LastYearAddsTheSelectedRowsAndIsRefusedWithoutItsTable)
{
    costing_test::Kalkulace k;
    k.brezen();
    k.nacti();
    VolbyKalkulace v = brezen();
    v.minulyRok = true;
    v.strediska = QStringLiteral("1");
    // The table with last year's data does not exist until the fixture's minulyRok() adds rows
    // below; until then the check returns the reason for the refusal, afterwards an empty text.
    EXPECT_EQ(chybiMinulyRok(k.db(), v),
              QStringLiteral("Data minulého roku nelze do zpracování zařadit,\r\nprotože nebyl nalezen soubor \"MIN_ROK.DB\""));
    k.minulyRok(501, 1, 1, 101, 33).minulyRok(501, 1, 2, 102, 44);
    EXPECT_TRUE(chybiMinulyRok(k.db(), v).isEmpty());
    const Beh b = zpracuj_sumarni(k.db(), k.ka->name(), v);
    EXPECT_DOUBLE_EQ(k.db().scalar(QStringLiteral("SELECT Kcs_MD FROM %1 WHERE Vykon = 1000 AND Su = 501")
                                       .arg(b.tabulka->name())).toDouble(),
                     1033);
    EXPECT_EQ(k.radkuKA(), k.pocet);
}

TEST(Kalkulace, AnInterruptedRunRemovesTheAddedRowsAndMakesNoReport)
{
    costing_test::Kalkulace k;
    for (int i = 0; i < 30; ++i)
        k.radek(3, 501, 1, 1, 101, 1, 0);
    k.rezieRadek(3, 598, 912, 1, 101, 50);
    k.nacti();
    int volani = 0;
    // The callback returns false on its first call, because 1 < 1 does not hold, and that stops
    // the run.
    const Beh b = zpracuj_sumarni(k.db(), k.ka->name(), brezen(), [&](qint64, qint64) { return ++volani < 1; });
    EXPECT_TRUE(b.preruseno);
    EXPECT_EQ(k.radkuKA(), k.pocet);
    // A second run over the same KA proves the cleanup by content: a leftover overhead row would
    // make the listing 31 rows long.
    const Beh p = zpracuj_polozkove(k.db(), k.ka->name(), brezen());
    EXPECT_EQ(k.db().rowCount(p.tabulka->name()), 30); // no overhead row left behind
}

TEST(Kalkulace, ItemListingCopiesTheSelectedRowsInPerformanceAndAccountOrder)
{
    costing_test::Kalkulace k;
    k.brezen().radek(5, 501, 1, 1, 101, 8, 0);
    k.nacti();
    VolbyKalkulace v = brezen();
    // The filter drops performance 102 and the March period drops the May row, which leaves three
    // postings in account order.
    v.vykony = QStringLiteral("101");
    const Beh b = zpracuj_polozkove(k.db(), k.ka->name(), v);
    QStringList ucty;
    for (const db::Record &r : k.db().select(b.sql()))
        ucty << QStringLiteral("%1/%2 %3").arg(r.value("Su").toInt()).arg(r.value("Au").toInt()).arg(r.value("Doklad").toInt());
    EXPECT_EQ(ucty, (QStringList{"501/1 1", "511/0 2", "601/0 3"}));
}

TEST(Kalkulace, UnitRunSumsPerUnitAndAccountWithRowsWithoutAUnitUnderZero)
{
    costing_test::Kalkulace k;
    // The last argument is the unit. Unit 7 gets 1000 + 5 = 1005 on 501/1; the February 9 is
    // outside the period.
    k.brezen().radek(3, 501, 1, 1, 150, 5, 0, 0, 7).radek(2, 501, 1, 1, 150, 9, 0, 0, 7);
    k.nacti();
    k.rezieRadek(3, 598, 912, 1, 101, 50);
    const Beh b = zpracuj_jednotky(k.db(), k.ka->name(), brezen());
    QStringList radky;
    for (const db::Record &r : k.db().select(b.sql()))
        radky << QStringLiteral("%1 %2/%3 %4 %5")
                     .arg(r.value("Jednotka").toInt())
                     .arg(r.value("Su").toInt())
                     .arg(r.value("Au").toInt())
                     .arg(r.value("Kcs_MD").toDouble())
                     .arg(r.value("Indikace_pro_SU").toString());
    // The key is six digits of unit and three of account, so unit 7 with 501 gives 000007501. The
    // overhead on account 598 does not enter this report.
    EXPECT_EQ(radky, (QStringList{"0 501/1 400 000000501", "0 511/0 250 000000511", "0 601/0 0 000000601",
                                  "7 501/1 1005 000007501"}));
}

TEST(Kalkulace, MonthEditsAreWholeNumbersFromOneToTwelve)
{
    struct Pripad {
        const char *od, *do_;
        int mOd, mDo;
        // Null marks a valid pair; otherwise it is the expected message, and mOd and mDo are not
        // looked at.
        const char *chyba;
    };
    // Blank fields mean the whole year, 1 to 12, and surrounding spaces are ignored. The message
    // names the field at fault, and "2,5" is refused because it is not a whole number.
    for (const Pripad &p : {Pripad{"", " ", 1, 12, nullptr}, Pripad{"3", "3", 3, 3, nullptr}, Pripad{" 2", "11 ", 2, 11, nullptr},
                            Pripad{"0", "3", 0, 0, "Měsíc od musí být celé číslo 1 až 12."},
                            Pripad{"1", "13", 0, 0, "Měsíc do musí být celé číslo 1 až 12."},
                            Pripad{"x", "3", 0, 0, "Měsíc od musí být celé číslo 1 až 12."},
                            Pripad{"1", "2,5", 0, 0, "Měsíc do musí být celé číslo 1 až 12."}}) {
        SCOPED_TRACE(std::string(p.od) + "-" + p.do_);
        const auto m = mesice(QString::fromUtf8(p.od), QString::fromUtf8(p.do_));
        if (p.chyba) {
            ASSERT_FALSE(m.ok());
            EXPECT_EQ(m.error(), QString::fromUtf8(p.chyba));
        } else {
            ASSERT_TRUE(m.ok());
            EXPECT_EQ(m.value(), std::pair(p.mOd, p.mDo));
        }
    }
}

TEST(Kalkulace, CentreListSelectsAndItsKeyFilterRefusesMisplacedSeparators)
{
    VolbyKalkulace v;
    v.strediska = QStringLiteral("0,5,23,75-80");
    const Vyber vyber(v);
    std::vector<int> vybrane;
    for (int st = 0; st < 100; ++st)
        if (vyber.zajima_mne_bezny_rok(3, st, 101))
            vybrane.push_back(st);
    // Both ends of the range 75-80 belong to it, and 0 is an ordinary centre number.
    EXPECT_EQ(vybrane, (std::vector<int>{0, 5, 23, 75, 76, 77, 78, 79, 80}));

    struct Klavesa {
        const char *text;
        int kurzor;
        char key;
        bool projde;
    };
    // A comma or hyphen needs a digit before the cursor: "5" takes either, while an empty text and
    // "5," take neither. The last case has the cursor inside the text, so the filter must use its
    // position and not the end.
    for (const Klavesa &k : {Klavesa{"", 0, ',', false}, Klavesa{"", 0, '-', false}, Klavesa{"5,", 2, ',', false},
                             Klavesa{"5,", 2, '-', false}, Klavesa{"5-", 2, '7', true}, Klavesa{"5", 1, ',', true},
                             Klavesa{"5", 1, '-', true}, Klavesa{"5", 1, 'a', false}, Klavesa{"5,6", 1, '-', true}}) {
        SCOPED_TRACE(std::string(k.text) + " " + k.key);
        QChar key = QLatin1Char(k.key);
        // A refused key is turned into a null character; an accepted one stays non-null.
        filtr_strediska(key, QString::fromLatin1(k.text), k.kurzor);
        EXPECT_EQ(!key.isNull(), k.projde);
    }
}

TEST(Kalkulace, TitleTexts)
{
    // Equal months print as a single number, "3", and different ones as "1 - 3". The third
    // argument of obdobi() switches the note about last year on or off.
    VolbyKalkulace v = brezen();
    EXPECT_EQ(obdobi(v, 2024, true), QStringLiteral("za  období 3 / 2024   (jen běžný rok)"));
    v.od = 1;
    v.minulyRok = true;
    EXPECT_EQ(obdobi(v, 2024, true), QStringLiteral("za  období 1 - 3 / 2024   (včetně min.roku)"));
    EXPECT_EQ(obdobi(v, 2024, false), QStringLiteral("za  období 1 - 3 / 2024"));
    EXPECT_EQ(zobraz_filtr(v), QStringLiteral("Omezení: Všechny výkony, všechna střediska"));
    v.vykony = QStringLiteral("101-105");
    v.strediska = QStringLiteral("1,2");
    EXPECT_EQ(zobraz_filtr(v), QStringLiteral("Omezení: Výkon=101-105, středisko=1,2"));
}

} // namespace
