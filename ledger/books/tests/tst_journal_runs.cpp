/*
 * Checks the figures behind the printed books, without any printing. Journal rows go into a
 * throwaway database; the run functions turn them into work tables for the general ledger, trial
 * balance and cash book, and the tests read those tables back. The trial balance is followed
 * further: sectiDenik sums the journal by account, centre and month, and SoucetPredvahy takes
 * these sums in sorted order and yields lines as groups end. An Osnova supplies each account's
 * kind and name, which decide the side a balance is placed on. Two tests take their expected sums
 * from SQL, another from integer arithmetic.
 */
#include "ledger/books/account_sides.h"
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_sums.h"

#include "ledger/books/tests/denik.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ledger::books;

namespace {

// One work table row cut down to the compared fields. Equality on the amounts is exact, which
// holds here because the tests use whole numbers.
struct RadekHk {
    int mesic, su, au, st;
    double md, dal;
    bool operator==(const RadekHk &) const = default;
};

// GoogleTest finds this by argument type and prints a failing row as, for example, "3 311/1-5 30
// 0" instead of raw bytes.
void PrintTo(const RadekHk &r, std::ostream *os)
{
    *os << r.mesic << ' ' << r.su << '/' << r.au << '-' << r.st << ' ' << r.md << ' ' << r.dal;
}

// The opening row carries month 0, so this order puts it ahead of its account's other rows. Doklad
// and Pocitadlo settle ties within a month.
std::vector<RadekHk> radkyKnihy(db::Database &d, const QString &t)
{
    std::vector<RadekHk> v;
    for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY Su, Au, Mesic_zuctovani, Doklad, Pocitadlo").arg(t)))
        v.push_back({r.value("Mesic_zuctovani").toInt(), r.value("Su").toInt(), r.value("Au").toInt(),
                     r.value("St").toInt(), r.value("Kcs_MD").toDouble(), r.value("Kcs_Dal").toDouble()});
    return v;
}

// The digit after the prefix is what marks a work table; an ordinary table that merely begins with
// the same letters does not count.
bool maPracovniTabulku(db::Database &d, const QString &prefix)
{
    for (const QString &t : d.tables())
        if (t.startsWith(prefix, Qt::CaseInsensitive) && t.size() > prefix.size() && t.at(prefix.size()).isDigit())
            return true;
    return false;
}

// Rows before the first month collapse into one opening row per account and analytic with centre
// 0; rows inside the period are copied one by one.
TEST(HlavniKnihaBeh, OpeningStatePerAccountAndRowsOfTheMonths)
{
    books_test::Denik d;
    // Arguments are month, account, analytic, centre, debit, credit, then optionally document
    // number and year.
    d.radek(0, 311, 1, 5, 1000, 0)     // opening state
        .radek(1, 311, 1, 7, 200, 50)  // other centre, earlier month: into the opening row
        .radek(2, 311, 1, 5, 0, 100)
        .radek(3, 311, 1, 5, 30, 0, 7)
        .radek(3, 311, 1, 6, 0, 20, 8)
        .radek(4, 311, 1, 5, 999, 0)   // after the last month
        .radek(3, 0, 0, 0, 5, 5)       // no account
        .radek(1, 321, 0, 0, 100, 0)   // earlier rows summing to zero
        .radek(2, 321, 0, 0, -100, 0)
        .radek(3, 321, 0, 0, 0, 40)
        .radek(1, 343, 0, 0, 100, 100) // both sides 100
        .radek(2, 401, 0, 0, 0, 70)    // only before the first month
        .radek(1, 401, 0, 0, 0, 30, 1, 2023);
    // The period is year, first month, last month, here March alone.
    auto hk = vytvor_pracovni_soubor_hlavni_kniha(d.db(), {2024, 3, 3});
    ASSERT_TRUE(hk);
    // 311/1 opens with 1000 + 200 = 1200 against 50 + 100 = 150. 321 gets no opening row because
    // its debits cancel to 0 and it has no credits, while 343 keeps one: 100 on both sides is a
    // zero balance but not zero sides. 401 adds 70 and the 30 from 2023, so earlier years count as
    // opening too.
    EXPECT_EQ(radkyKnihy(d.db(), hk->name()),
              (std::vector<RadekHk>{{0, 311, 1, 0, 1200, 150},
                                    {3, 311, 1, 5, 30, 0},
                                    {3, 311, 1, 6, 0, 20},
                                    {3, 321, 0, 0, 0, 40},
                                    {0, 343, 0, 0, 100, 100},
                                    {0, 401, 0, 0, 0, 100}}));
    // The name is copied first because hk owns the table: resetting it drops the table and leaves
    // nothing to ask for the name.
    const QString jmeno = hk->name();
    hk.reset();
    EXPECT_FALSE(d.db().tableExists(jmeno));
}

// With no row before January there is no opening row, so the single row found is the copy itself.
TEST(HlavniKnihaBeh, CopiedRowKeepsTheJournalFields)
{
    books_test::Denik d;
    d.radek(3, 311, 2, 4, 12.5, 0, 77);
    auto hk = vytvor_pracovni_soubor_hlavni_kniha(d.db(), {2024, 1, 3});
    const auto r = d.db().select(QStringLiteral("SELECT * FROM %1").arg(hk->name()));
    ASSERT_EQ(r.size(), 1u);
    // Polozka is the number of the journal row the copy came from.
    EXPECT_EQ(r[0].value("Polozka").toInt(), 1);
    EXPECT_EQ(r[0].value("Datum_Zuctovani").toString(), QStringLiteral("15.3.2024"));
    EXPECT_EQ(r[0].value("Doklad").toInt(), 77);
    EXPECT_EQ(r[0].value("Text").toString(), QStringLiteral("řádek 77"));
}

// With first month 5 and last month 3 no row can lie in the period, yet the opening still stops at
// the last month: 10 + 5 = 15, and the 7 of month 4 stays out although it precedes month 5.
TEST(HlavniKnihaBeh, FirstMonthAfterLastCopiesNothing)
{
    books_test::Denik d;
    d.radek(1, 311, 0, 0, 10, 0).radek(3, 311, 0, 0, 5, 0).radek(4, 311, 0, 0, 7, 0);
    auto hk = vytvor_pracovni_soubor_hlavni_kniha(d.db(), {2024, 5, 3});
    EXPECT_EQ(radkyKnihy(d.db(), hk->name()), (std::vector<RadekHk>{{0, 311, 0, 0, 15, 0}}));
}

TEST(KnihyBehy, InterruptDropsTheWorkTable)
{
    books_test::Denik d;
    for (int i = 0; i < 60; ++i)
        d.radek(1 + i % 12, 311, 0, 0, 1, 0, i);
    // An overhead row is present too, but the total reported to the callback must remain the 60
    // journal rows.
    d.rezie(1, 501, 0, 0, 1, 0);
    int volani = 0;
    // Returning false stops the run. With 60 rows the first call comes below position 50 and the
    // second at 50 or later, which makes two calls.
    auto zastav = [&](qint64 pozice, qint64 celkem) {
        ++volani;
        EXPECT_EQ(celkem, 60);
        return pozice < 50;
    };
    EXPECT_FALSE(vytvor_pracovni_soubor_hlavni_kniha(d.db(), {2024, 1, 12}, zastav));
    // Checked before the other runs, because they share the counter.
    EXPECT_EQ(volani, 2);
    EXPECT_FALSE(vytvor_pracovni_soubor_predvaha(d.db(), 2024, 1, 12, zastav));
    EXPECT_FALSE(vytvor_pracovni_soubor_pokladni_kniha(d.db(), {2024, 1, 12}, 311, -1, zastav));
    for (const char *p : {"HK", "OP", "PK"})
        EXPECT_FALSE(maPracovniTabulku(d.db(), QString::fromLatin1(p))) << p;
}

// An active account shows debit minus credit on the debit side and a passive one credit minus
// debit on the credit side, even when negative. The ZUS kind goes to whichever side the balance
// lies on.
TEST(KnihyStavy, PlacementByKind)
{
    Osnova o;
    o.pridej(211, 0, QStringLiteral("AKT"), QStringLiteral("Pokladna"));
    o.pridej(321, 0, QStringLiteral("PAS"), QStringLiteral("Dodavatelé"));
    o.pridej(395, 0, QStringLiteral("ZUS"), QStringLiteral("Vnitřní zúčtování"));
    o.pridej(395, 1, QStringLiteral("PAS"), QStringLiteral("Analytika"));
    o.pridej(999, 0, QStringLiteral("XYZ"), QStringLiteral("Divný"));
    // su, au, md and dal go in; cMd and cDal are the expected placed sides. For 211 that is 100 -
    // 250 = -150 on debit, while 395/0 with the same input gives 150 on credit. Account 504 is
    // missing from the chart and 999 has an unknown kind; both are placed like active accounts.
    struct Pripad { int su, au; double md, dal, cMd, cDal; };
    const Pripad pripady[] = {
        {211, 0, 100, 250, -150, 0}, {321, 0, 100, 250, 0, 150}, {395, 0, 100, 250, 0, 150},
        {395, 0, 250, 100, 150, 0},  {395, 0, 100, 100, 0, 0},   {395, 1, 250, 100, 0, -150},
        {395, -1, 250, 100, 150, 0}, {504, 0, 50, 80, -30, 0},   {999, 0, 50, 80, -30, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.su << '/' << p.au << ' ' << p.md << '/' << p.dal);
        const Par v = o.uprav_stavy(p.su, p.au, {p.md, p.dal});
        EXPECT_NEAR(double(v.md), p.cMd, 0.001);
        EXPECT_NEAR(double(v.dal), p.cDal, 0.001);
    }
    EXPECT_EQ(o.najdi_ucet(504, 0).nazev, QStringLiteral("účet není v osnově"));
    // Analytic -1 stands for the synthetic account, so it finds the entry with analytic 0 and not
    // the passive 395/1.
    EXPECT_EQ(o.najdi_ucet(395, -1).nazev, QStringLiteral("Vnitřní zúčtování"));
    EXPECT_EQ(obdobi_slovy(2), QStringLiteral("únor"));
    EXPECT_EQ(obdobi_slovy(13), QStringLiteral("???"));
}

// Overheads of the month before the period enter twice, as they stand and reversed in the first
// month, so over both months they cancel. Those of the last month enter once and those of a month
// in between not at all.
TEST(PredvahaBeh, OverheadRowsOfTheMonthBeforeAndTheLastMonth)
{
    books_test::Denik d;
    d.radek(3, 501, 0, 1, 10, 0).radek(3, 501, 0, 1, 5, 0);
    // For the period 3 to 5, month 2 gives +40 in month 2 and -40 in month 3, month 5 gives its
    // credit of 25, and month 4 is skipped.
    d.rezie(2, 599, 1, 3, 40, 0).rezie(5, 599, 2, 3, 0, 25).rezie(4, 599, 3, 3, 9, 9);
    auto op = vytvor_pracovni_soubor_predvaha(d.db(), 2024, 3, 5);
    ASSERT_TRUE(op);
    const auto radky = ctiPredvahu(d.db(), op->name());
    ASSERT_EQ(radky.size(), 4u);
    EXPECT_EQ(radky[0].su, 501); // journal rows of one account, centre and month summed
    EXPECT_DOUBLE_EQ(radky[0].md, 15);
    struct Cekam { int mesic, au; double md, dal; };
    const Cekam cekam[] = {{2, 1, 40, 0}, {3, 1, -40, 0}, {5, 2, 0, 25}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Row 0 is the summed journal row, so the overhead rows start at index 1.
        const RadekPredvahy &r = radky[size_t(i + 1)];
        EXPECT_EQ(r.mesic, cekam[i].mesic);
        EXPECT_EQ(r.rok, 2024);
        EXPECT_EQ(r.su, 599);
        EXPECT_EQ(r.au, cekam[i].au);
        EXPECT_EQ(r.st, 3);
        EXPECT_DOUBLE_EQ(r.md, cekam[i].md);
        EXPECT_DOUBLE_EQ(r.dal, cekam[i].dal);
        // This origin text tells overhead rows apart from journal sums.
        EXPECT_EQ(r.puvod, QStringLiteral("xxx"));
    }
}

// For a period from January the month before is month 0 of the same year, not December of the
// previous one: +7 in month 0, -7 in month 1.
TEST(PredvahaBeh, MonthZeroOverheadsPlayTheMonthBeforeJanuary)
{
    books_test::Denik d;
    d.rezie(0, 599, 0, 0, 7, 0);
    auto op = vytvor_pracovni_soubor_predvaha(d.db(), 2024, 1, 5);
    const auto radky = ctiPredvahu(d.db(), op->name());
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].mesic, 0);
    EXPECT_EQ(radky[1].mesic, 1);
    EXPECT_DOUBLE_EQ(radky[1].md, -7);
}

// Rows are compared by position, so sectiDenik must deliver the order of the query's ORDER BY as
// well as its sums.
TEST(PredvahaBeh, SummedJournalMatchesGroupBy)
{
    books_test::Denik d;
    // The different moduli spread 200 rows over months 0 to 12, seven accounts, three analytics,
    // four centres and two years.
    for (int i = 0; i < 200; ++i)
        d.radek(i % 13, 300 + i % 7, i % 3, i % 4, i * 1.25, i % 5, i, i % 11 == 0 ? 2023 : 2024);
    const auto soucty = sectiDenik(d.db());
    ASSERT_TRUE(soucty);
    const auto sql = d.db().select(QStringLiteral(
        "SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano "
        "GROUP BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani"));
    // Must stop here on a mismatch, since the loop indexes both results by the same i.
    ASSERT_EQ(soucty->size(), sql.size());
    for (size_t i = 0; i < sql.size(); ++i) {
        const RadekPredvahy &r = (*soucty)[i];
        EXPECT_EQ(r.su, sql[i].value(0).toInt());
        EXPECT_EQ(r.mesic, sql[i].value(4).toInt());
        EXPECT_EQ(r.rok, sql[i].value(3).toInt());
        EXPECT_NEAR(r.md, sql[i].value(5).toDouble(), 0.001);
        EXPECT_NEAR(r.dal, sql[i].value(6).toDouble(), 0.001);
    }
}

// The sums keep most keys in flat arrays that grow as accounts and cost centres arrive, and the
// rest (large or negative numbers, other years, odd months) in a hash; both meet in one order.
TEST(PredvahaBeh, SummedJournalMatchesGroupByAcrossFlatAndHashedKeys)
{
    struct Klic {
        int rok, mesic, su, au, st;
    };
    // The pairs straddle the limits: account 999 and analytic or centre 1023 still fit the flat
    // arrays, while 1000 and 1024 go to the hash.
    const Klic klice[] = {
        {2024, 1, 311, 3, 5},    {2024, 1, 311, 200, 5},  {2024, 2, 311, 3, 900},  // the tables grow
        {2024, 0, 0, 0, 0},      {2024, 12, 999, 1023, 1023},                      // edges of the flat keys
        {2024, 3, 1000, 0, 0},   {2024, 3, 1500, 2, 1},   {2024, 3, 311, 1024, 0}, // hashed accounts
        {2024, 3, 311, 3, 1024}, {2024, 3, 311, 3, -1},   {2024, 13, 311, 3, 5},   // hashed centres, month
        {2023, 12, 311, 3, 5},   {2025, 1, 311, 3, 5},    {2024, 4, -5, 3, 5},     // other years, negative
    };
    books_test::Denik d;
    int doklad = 0;
    // Each of the 14 keys comes back in every round, so both stores must add to an existing sum.
    // The first key gets documents 1, 15 and 29: debit 0.25 + 3.75 + 7.25 = 11.25, credit 0 + 0.5
    // + 1 = 1.5.
    for (int kolo = 0; kolo < 3; ++kolo)
        for (const Klic &k : klice) {
            ++doklad;
            d.radek(k.mesic, k.su, k.au, k.st, doklad * 0.25, kolo * 0.5, doklad, k.rok);
        }
    const auto soucty = sectiDenik(d.db());
    ASSERT_TRUE(soucty);
    const auto sql = d.db().select(QStringLiteral(
        "SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano "
        "GROUP BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani"));
    ASSERT_EQ(soucty->size(), std::size(klice));
    ASSERT_EQ(soucty->size(), sql.size());
    for (size_t i = 0; i < sql.size(); ++i) {
        const RadekPredvahy &r = (*soucty)[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.su, sql[i].value(0).toInt());
        EXPECT_EQ(r.au, sql[i].value(1).toInt());
        EXPECT_EQ(r.st, sql[i].value(2).toInt());
        EXPECT_EQ(r.rok, sql[i].value(3).toInt());
        EXPECT_EQ(r.mesic, sql[i].value(4).toInt());
        // Exact comparison works because multiples of a quarter have an exact binary form.
        EXPECT_EQ(r.md, sql[i].value(5).toDouble());
        EXPECT_EQ(r.dal, sql[i].value(6).toDouble());
    }
}

// Lines of a whole run, as the print's group ends ask for them.
struct Vystup {
    // A group that yields no line leaves no entry, so the sizes of these lists are part of what
    // the tests check.
    std::vector<RadekSestavy> strediska, analytiky, syntetiky;
};

// Plays the print's part: adds each row, then looks at the next one to see which groups end. The
// rows must be sorted by account, analytic and centre, or a group would end more than once.
Vystup spocti(SoucetPredvahy &s, std::vector<RadekPredvahy> radky)
{
    Vystup v;
    for (size_t i = 0; i < radky.size(); ++i) {
        const RadekPredvahy &r = radky[i];
        s.pridej(r.rok, r.mesic, r.su, r.au, r.st, r.md, r.dal);
        const bool posledni = i + 1 == radky.size();
        const RadekPredvahy *n = posledni ? nullptr : &radky[i + 1];
        // The last row ends every group. Testing posledni first also keeps the null n from being
        // read.
        const bool jinySu = posledni || n->su != r.su;
        const bool jinyAu = jinySu || n->au != r.au;
        // Groups close from the inside out: a new account implies a new analytic, and that ends
        // the centre even if its number stays the same.
        if (jinyAu || n->st != r.st)
            if (auto l = s.radekStrediska(r.st))
                v.strediska.push_back(*l);
        if (jinyAu)
            if (auto l = s.radekAnalytiky())
                v.analytiky.push_back(*l);
        if (jinySu)
            if (auto l = s.radekSyntetiky())
                v.syntetiky.push_back(*l);
    }
    return v;
}

// A year of a million amounts of two decimals, up to 99 999 999,99 Kč each, summed as the trial
// balance sums them: every group's sum and the grand totals agree to the haléř with the exact sums
// in integer haléře.
TEST(PredvahaBeh, MillionAmountsSumExactlyToTheHaler)
{
    constexpr int kRadku = 1000000;
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    db::TableDef def = ledger::uctovanoDef();
    def.indexes.resize(1); // the run reads in stored order; secondary indexes only slow the filling
    ucet.createTable(def);
    struct Presne {
        qint64 md = 0, dal = 0;
    };
    // Year and analytic are the same in every row, so these three values identify a group fully.
    std::map<std::tuple<int, int, int>, Presne> skupiny; // su, st, month
    Presne celkem;
    // The fixed seed gives the same million amounts in every run.
    QRandomGenerator rnd(17);
    {
        db::Transaction tx(ucet);
        db::Query q = ucet.query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Su, Au, St, Kcs_MD, Kcs_Dal) "
            "VALUES (2024, ?, 1, 1, ?, 0, ?, ?, ?)"));
        for (int i = 0; i < kRadku; ++i) {
            // 12 months, accounts 100 to 899 and centres 0 to 2 allow at most 28,800 groups, so
            // about 35 amounts meet in each.
            const int mesic = 1 + i % 12, su = 100 + int(rnd.bounded(800)), st = int(rnd.bounded(3));
            // The bound is exclusive, giving at most 9,999,999,999 haléře. That exceeds 32 bits,
            // hence the 64-bit overload.
            const qint64 halere = qint64(rnd.bounded(quint64(10000000000)));
            const bool md = rnd.bounded(2) == 0;
            q.bind(1, mesic).bind(2, su).bind(3, st);
            q.bind(4, md ? halere / 100.0 : 0.0).bind(5, md ? 0.0 : halere / 100.0);
            q.exec();
            // The expected sums stay in whole haléře and never pass through floating point. Each
            // side totals about 2.5e15, well within qint64.
            Presne &p = skupiny[{su, st, mesic}];
            (md ? p.md : p.dal) += halere;
            (md ? celkem.md : celkem.dal) += halere;
        }
        tx.commit();
    }
    // Rounds instead of truncating, because an amount such as 0.29 times 100 can come out just
    // below 29.
    auto naHalere = [](long double kc) { return qint64(std::llround(kc * 100)); };
    const auto radky = sectiDenik(ucet);
    ASSERT_TRUE(radky);
    ASSERT_EQ(radky->size(), skupiny.size());
    // Mismatches are counted so that a systematic error gives one failure, not thousands.
    int chyb = 0;
    for (const RadekPredvahy &r : *radky) {
        const Presne &p = skupiny[{r.su, r.st, r.mesic}];
        chyb += naHalere(r.md) != p.md || naHalere(r.dal) != p.dal;
    }
    EXPECT_EQ(chyb, 0) << "group sums off by a haléř";

    const Osnova osnova;
    // The parameters are year, first and last month, account range, wide layout, cost centres.
    // With an empty chart no account is found, which must not change the turnovers.
    SoucetPredvahy s(osnova, {2024, 1, 12, 1, 999, false, true});
    const Vystup v = spocti(s, *radky);
    const RadekSestavy c = s.celkem();
    EXPECT_EQ(naHalere(c.obrat.md), celkem.md);
    EXPECT_EQ(naHalere(c.obrat.dal), celkem.dal);
    long double tridyMd = 0, tridyDal = 0;
    // Columns 2 and 3 of a class are its debit and credit turnover.
    for (const auto &t : s.tridy()) {
        tridyMd += t[2];
        tridyDal += t[3];
    }
    EXPECT_EQ(naHalere(tridyMd), celkem.md);
    EXPECT_EQ(naHalere(tridyDal), celkem.dal);
    qint64 synt = 0;
    // Each line is rounded by itself before adding, so the printed lines must add up to the
    // printed total.
    for (const RadekSestavy &r : v.syntetiky)
        synt += naHalere(r.obrat.md);
    EXPECT_EQ(synt, celkem.md);
}

// Already in the order spocti needs. The tiny amounts lie below 0.001, the limit under which a
// line counts as zero.
std::vector<RadekPredvahy> vzorek()
{
    return {
        {2024, 0, 311, 1, 1, 100, 0, {}},  {2024, 4, 311, 1, 1, 20, 0, {}},
        {2024, 4, 311, 2, 1, 50, 0, {}},   {2024, 5, 311, 2, 2, 0, 30, {}},
        {2024, 9, 311, 2, 2, 999, 0, {}},  // after the last month
        {2024, 0, 321, 0, 0, 50, 80, {}},  {2024, 2, 321, 0, 0, 0, 0.0005, {}},
        {2024, 4, 518, 0, 0, 10, 0, {}},   {2024, 4, 518, 1, 0, 0.0004, 0.0002, {}},
    };
}

Osnova osnovaVzorku()
{
    Osnova o;
    o.pridej(311, 0, QStringLiteral("AKT"), QStringLiteral("Odběratelé"));
    o.pridej(311, 2, QStringLiteral("AKT"), QStringLiteral("Odběratelé EU"));
    o.pridej(321, 0, QStringLiteral("PAS"), QStringLiteral("Dodavatelé"));
    return o;
}

// With centres on, the analytic sum appears only where an analytic has more than one centre line,
// since a single line would just be repeated.
TEST(PredvahaBeh, CostCentreVariantLines)
{
    const Osnova o = osnovaVzorku();
    SoucetPredvahy s(o, {2024, 4, 6, 1, 999, false, true});
    const Vystup v = spocti(s, vzorek());
    // 311/1 on one centre: its centre line only; 311/2 on two centres: two lines and the analytic sum.
    ASSERT_EQ(v.strediska.size(), 5u);
    EXPECT_EQ(v.strediska[0].au, 1);
    EXPECT_EQ(v.strediska[1].st, 1);
    EXPECT_EQ(v.strediska[2].st, 2);
    EXPECT_NEAR(double(v.strediska[2].obrat.dal), 30, 0.001);
    ASSERT_EQ(v.analytiky.size(), 1u);
    EXPECT_EQ(v.analytiky[0].au, 2);
    EXPECT_NEAR(double(v.analytiky[0].obrat.md), 50, 0.001);
    // 50 debit on centre 1 less 30 credit on centre 2; the 999 of month 9 lies after the period
    // and must not show.
    EXPECT_NEAR(double(v.analytiky[0].konec.md), 20, 0.001);
    ASSERT_EQ(v.syntetiky.size(), 3u);
    // Opening 100, turnover 20 + 50 = 70 debit and 30 credit, so the closing balance is 100 + 70 -
    // 30 = 140.
    const RadekSestavy &s311 = v.syntetiky[0];
    EXPECT_NEAR(double(s311.pocatek.md), 100, 0.001);
    EXPECT_NEAR(double(s311.obrat.md), 70, 0.001);
    EXPECT_NEAR(double(s311.konec.md), 140, 0.001);
    // Passive 321: opening 50/80 placed on the credit side.
    EXPECT_NEAR(double(v.syntetiky[1].pocatek.md), 0, 0.001);
    // 80 + 0.0005 - 50. The tighter tolerance proves that the tiny February amount is in the
    // opening balance although it is too small to print alone.
    EXPECT_NEAR(double(v.syntetiky[1].pocatek.dal), 30.0005, 0.0001);
    // Classes are indexed by the account's first digit, and column 1 is the opening credit.
    EXPECT_NEAR(double(s.tridy()[3][1]), 30.0005, 0.0001);
    EXPECT_NEAR(double(s.tridy()[5][2]), 10, 0.001);
    const RadekSestavy c = s.celkem();
    EXPECT_NEAR(double(c.obrat.md), 80, 0.001);
    EXPECT_NEAR(double(c.obrat.dal), 30, 0.001);
    EXPECT_NEAR(double(c.pocatek.md), 100, 0.001);
}

TEST(PredvahaBeh, CompanyVariantSkipsCentresAndZeroAnalytics)
{
    const Osnova o = osnovaVzorku();
    SoucetPredvahy s(o, {2024, 4, 6, 1, 999, false, false});
    const Vystup v = spocti(s, vzorek());
    EXPECT_TRUE(v.strediska.empty());
    // 518/1 sums to less than 0.001: no line, but 518's synthetic line prints.
    std::vector<int> analytiky;
    // Packs account and analytic into one number, 311/1 as 3111, which works while analytics have
    // one digit.
    for (const auto &l : v.analytiky)
        analytiky.push_back(l.su * 10 + l.au);
    EXPECT_EQ(analytiky, (std::vector<int>{3111, 3112, 3210, 5180}));
    ASSERT_EQ(v.syntetiky.size(), 3u);
    EXPECT_EQ(v.syntetiky[2].su, 518);
}

// Accounts outside the range must leave no trace in the class sums either, so the classes other
// than 5 are compared with exact zero.
TEST(PredvahaBeh, AccountRangeAndWideLayout)
{
    const Osnova o = osnovaVzorku();
    SoucetPredvahy uzka(o, {2024, 4, 6, 500, 599, false, false});
    const Vystup v = spocti(uzka, vzorek());
    ASSERT_EQ(v.syntetiky.size(), 1u);
    EXPECT_EQ(v.syntetiky[0].su, 518);
    EXPECT_NEAR(double(uzka.celkem().obrat.md), 10, 0.001);
    for (int t = 0; t < 10; ++t) {
        if (t == 5)
            continue;
        for (long double x : uzka.tridy()[size_t(t)])
            EXPECT_EQ(double(x), 0.0) << t;
    }

    // Wide: opening at 1 January, closing from the January turnover; equals the narrow closing.
    SoucetPredvahy siroka(o, {2024, 4, 6, 1, 999, true, false});
    const Vystup w = spocti(siroka, vzorek());
    SoucetPredvahy uzka2(o, {2024, 4, 6, 1, 999, false, false});
    const Vystup n = spocti(uzka2, vzorek());
    ASSERT_EQ(w.syntetiky.size(), n.syntetiky.size());
    for (size_t i = 0; i < w.syntetiky.size(); ++i) {
        EXPECT_NEAR(double(w.syntetiky[i].konec.md), double(n.syntetiky[i].konec.md), 0.001);
        EXPECT_NEAR(double(w.syntetiky[i].konec.dal), double(n.syntetiky[i].konec.dal), 0.001);
    }
    // The 0.0005 of February lies before April: the narrow layout has it in the opening balance,
    // the wide one in the turnover from January. A tolerance of 0.001 would also accept a missing
    // amount.
    EXPECT_NEAR(double(w.syntetiky[1].obratOdLedna.dal), 0.0005, 0.0001);
    EXPECT_EQ(w.analytiky[0].nazev, QStringLiteral("účet není v osnově"));
    // Names from the chart come out in lower case.
    EXPECT_EQ(w.analytiky[1].nazev, QStringLiteral("odběratelé eu"));
}

// The opening row keeps debit and credit apart, 500 and 120, and merges centres. Analytic 2 has
// nothing before March and therefore no opening row.
TEST(PokladniKnihaBeh, OpeningRowPerAnalyticAndChosenAccount)
{
    books_test::Denik d;
    d.radek(0, 211, 1, 0, 500, 0)
        .radek(2, 211, 1, 3, 0, 120)
        .radek(3, 211, 1, 0, 40, 0, 5)
        .radek(3, 211, 2, 0, 0, 10, 6)
        .radek(4, 211, 1, 0, 1, 0)
        .radek(3, 221, 0, 0, 9, 0);
    auto pk = vytvor_pracovni_soubor_pokladni_kniha(d.db(), {2024, 3, 3}, 211, -1);
    auto radky = d.db().select(QStringLiteral("SELECT Mesic_zuctovani, Au, Kcs_MD, Kcs_Dal, Polozka_ucetnictvi FROM %1 "
                                              "ORDER BY Au, Mesic_zuctovani, Datum_Zuctovani, Pocitadlo").arg(pk->name()));
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].value(0).toInt(), 0);
    EXPECT_DOUBLE_EQ(radky[0].value(2).toDouble(), 500);
    EXPECT_DOUBLE_EQ(radky[0].value(3).toDouble(), 120);
    // Polozka_ucetnictvi holds the journal row's number; the 40 was entered third.
    EXPECT_EQ(radky[1].value(4).toInt(), 3);
    EXPECT_EQ(radky[2].value(1).toInt(), 2);

    auto jen2 = vytvor_pracovni_soubor_pokladni_kniha(d.db(), {2024, 3, 3}, 211, 2);
    EXPECT_EQ(d.db().rowCount(jen2->name()), 1);
    // Account 0 matches nothing, but the run still succeeds and returns an empty table.
    auto zadna = vytvor_pracovni_soubor_pokladni_kniha(d.db(), {2024, 3, 3}, 0, -1);
    EXPECT_EQ(d.db().rowCount(zadna->name()), 0);
}

} // namespace
