/*
 * Tests the bulk correction, which picks journal rows by month and by old field values and writes
 * new values into them. A request holds the filters and the new values as text, in two arrays
 * indexed by the same column enumeration. Most tests fill a small journal, run one request for a
 * given accounting year and compare both the counts by side and the stored rows. The last ones
 * check the rules for a request and its date without a database.
 */
#include "service/journaltools/bulk_correction.h"

#include "journal_fixture.h"

#include <gtest/gtest.h>

using namespace service;

namespace {

// Builds a request with one filter and one new value. The other fields stay empty, which means no
// condition and no change for their columns.
ZadaniOpravy zadani(const QString &mesic, SloupecOpravy filtr, const QString &hodnota, SloupecOpravy nove,
                    const QString &nova)
{
    ZadaniOpravy z;
    z.mesic = mesic;
    z.puvodni[size_t(filtr)] = hodnota;
    z.nove[size_t(nove)] = nova;
    return z;
}

// An empty Vykon is read as 0, because the journal may store a zero as NULL; without this the
// expected lists would depend on how the row was written.
std::vector<int> vykony(db::Database &ucet)
{
    std::vector<int> v;
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT coalesce(Vykon,0) AS v FROM Uctovano ORDER BY Pocitadlo")))
        v.push_back(r.value(QStringLiteral("v")).toInt());
    return v;
}

TEST(HromadnaOprava, MonthAndAccountPickOnlyTheMarchRowsOfTheAccount)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    jtt::zalozDenik(ucet, {
                              {2024, 3, 1, 501, 0, 0, 0, 100, 0},  // MD
                              {2024, 3, 1, 501, 1, 0, 0, 0, 50},   // Dal
                              {2024, 3, 2, 501, 0, 0, 0, 30, 0},   // MD
                              {2024, 4, 1, 501, 0, 0, 0, 10, 0},   // other month
                              {2023, 3, 1, 501, 0, 0, 0, 10, 0},   // other year
                              {2024, 3, 1, 502, 0, 0, 0, 10, 0},   // other account
                          });
    // The year comes in as an argument and not in the request; it is what keeps the March row of
    // 2023 out.
    const auto r = Proved_opravu(ucet, zadani("3", SloupecOpravy::Su, "501", SloupecOpravy::Vykon, "12"), 2024);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(zpravaOprav(*r), QStringLiteral("Počet provedených oprav:\r\nmá dáti: 2\r\n       dal: 1"));
    EXPECT_EQ(vykony(ucet), (std::vector<int>{12, 12, 12, 0, 0, 0}));
}

TEST(HromadnaOprava, MonthZeroTakesOpeningRowsOfTheYearAndEveryRowOfOtherYears)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    jtt::zalozDenik(ucet, {
                              {2024, 0, 1, 999, 0, 0, 0, 5, 5},  // both sides count
                              {2024, 1, 1, 999, 0, 0, 0, 5, 0},
                              {2023, 7, 1, 999, 0, 0, 0, 0, 5},
                              {2025, 0, 1, 999, 0, 0, 0, 5, 0},
                              {2024, 0, 1, 998, 0, 0, 0, 5, 0},
                          });
    // Rows 1, 3 and 4 match: the opening row of 2024 and the rows of 2023 and 2025 whatever their
    // month. Row 1 has amounts on both sides and counts twice, so MD comes from rows 1 and 4 and
    // Dal from rows 1 and 3.
    const auto r = Proved_opravu(ucet, zadani("0", SloupecOpravy::Su, "999", SloupecOpravy::St, "7"), 2024);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->md, 2);
    EXPECT_EQ(r->dal, 2);
    std::vector<int> st;
    for (const db::Record &x : ucet.select(QStringLiteral("SELECT St FROM Uctovano ORDER BY Pocitadlo")))
        st.push_back(x.value(QStringLiteral("St")).toInt());
    EXPECT_EQ(st, (std::vector<int>{7, 0, 7, 7, 0}));
}

TEST(HromadnaOprava, NewDateAndEmptyFieldsFilterAsZero)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    jtt::zalozDenik(ucet, {{2024, 5, 1, 311, 0, 0, 0, 1, 0}, {2024, 5, 1, 311, 0, 0, 4, 1, 0}});
    // Vykon 0 is stored empty by some agendas: a filter of 0 must still find it.
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Vykon = NULL WHERE Pocitadlo = 1"));
    // An empty month sets no condition on the month, so Vykon alone decides: row 1 matches and row
    // 2 with Vykon 4 does not.
    ZadaniOpravy z = zadani("", SloupecOpravy::Vykon, "0", SloupecOpravy::Doklad, "123");
    // Dates are written as day, month and year without separators; this one is 29 February of a
    // leap year.
    z.datum = QStringLiteral("29022008");
    const auto r = Proved_opravu(ucet, z, 2024);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    const auto rows = ucet.select(QStringLiteral("SELECT Doklad, Datum_Zuctovani FROM Uctovano ORDER BY Pocitadlo"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Doklad")).toInt(), 123);
    EXPECT_EQ(rows[0].value(QStringLiteral("Datum_Zuctovani")).toDate(), QDate(2008, 2, 29));
    EXPECT_EQ(rows[1].value(QStringLiteral("Doklad")).toInt(), 0);
    EXPECT_EQ(rows[1].value(QStringLiteral("Datum_Zuctovani")).toDate(), QDate(2024, 5, 1));
}

TEST(HromadnaOprava, AFailureAfterTheFirstRowLeavesTheJournalAsItWas)
{
    zt::CompanyTree tree;
    db::Database ucet(tree.agenda(QStringLiteral("Ucet")));
    jtt::zalozDenik(ucet, {{2024, 3, 1, 501, 0, 0, 0, 1, 0}, {2024, 3, 1, 501, 0, 0, 0, 2, 0},
                           {2024, 3, 1, 501, 0, 0, 0, 3, 0}});
    const QString pred = jtt::vypis(ucet);
    // The second row written aborts the statement, as a full disk or a broken row would.
    ucet.exec(QStringLiteral("CREATE TEMP TABLE zapsano (n INTEGER)"));
    // The trigger notes each updated row and fails once more than one is noted: the first row
    // passes with a count of 1, the second aborts with 2. Being temporary, it exists only on this
    // connection and stays out of the company's database file.
    ucet.exec(QStringLiteral("CREATE TEMP TRIGGER selhani AFTER UPDATE ON Uctovano BEGIN "
                             "INSERT INTO zapsano VALUES (1); "
                             "SELECT RAISE(ABORT, 'disk full') WHERE (SELECT count(*) FROM zapsano) > 1; END"));
    // One row has already been written when the failure comes, so an unchanged journal proves that
    // this row was taken back as well.
    const auto r = Proved_opravu(ucet, zadani("3", SloupecOpravy::Su, "501", SloupecOpravy::Vykon, "12"), 2024);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());
    ucet.exec(QStringLiteral("DROP TRIGGER selhani"));
    EXPECT_EQ(jtt::vypis(ucet), pred);
}

TEST(HromadnaOprava, ButtonRuleNeedsAFilterBesideTheMonthANewValueAndValidFields)
{
    struct Pripad {
        const char *nazev;
        ZadaniOpravy z;
        bool povoleno;
    };
    // A month does not count as a filter by itself, so this request would touch too much and is
    // refused despite its new value.
    ZadaniOpravy jenMesic;
    jenMesic.mesic = QStringLiteral("3");
    jenMesic.nove[size_t(SloupecOpravy::Vykon)] = QStringLiteral("12");
    // A new date is enough as the only change, with no new column value beside it.
    ZadaniOpravy jenDatum;
    jenDatum.puvodni[size_t(SloupecOpravy::Doklad)] = QStringLiteral("5");
    jenDatum.datum = QStringLiteral("01012026");
    ZadaniOpravy spatnyMesic = zadani("13", SloupecOpravy::Su, "501", SloupecOpravy::Vykon, "1");
    ZadaniOpravy bezNovych = zadani("3", SloupecOpravy::Su, "501", SloupecOpravy::Vykon, "");
    // Differs from the accepted request only in its date, so the date alone must cause the
    // refusal.
    ZadaniOpravy spatneDatum = jenDatum;
    spatneDatum.datum = QStringLiteral("31042024");
    const std::vector<Pripad> pripady = {
        {"month and new values only", jenMesic, false},
        {"filter and a new date", jenDatum, true},
        {"month 13", spatnyMesic, false},
        {"no new value", bezNovych, false},
        {"31 April", spatneDatum, false},
        {"month 0", zadani("0", SloupecOpravy::Dod_odb, "7", SloupecOpravy::Au, "1"), true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(Kontrola_zadani(p.z), p.povoleno);
    }
}

TEST(HromadnaOprava, DatesOfThisCenturyAreAccepted)
{
    // An empty text passes, since it means that no date is to be written. Otherwise eight digits
    // must form a real day: 29 February passes in 2008 but not in 2009, and 7 characters or a
    // letter fail. The year 1999 is refused, while the last day of 2099 still passes.
    const std::vector<std::pair<const char *, bool>> pripady = {
        {"29022008", true}, {"01012026", true},  {"", true},          {"29022009", false},
        {"31042024", false}, {"01011999", false}, {"0101202", false}, {"3112209x", false},
        {"00012024", false}, {"01132024", false}, {"31122099", true},
    };
    for (const auto &[text, dobre] : pripady) {
        SCOPED_TRACE(text);
        EXPECT_EQ(dobre_datum(QString::fromLatin1(text)), dobre);
    }
}

} // namespace
