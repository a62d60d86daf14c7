/*
 * Runs the payment run against invoice books that the ot::Knihy fixture fills row by row. The
 * tests follow the order of a run: a typed date becomes a number of the form YYYYMMDD, payable
 * rows are read into a work table, and the latest earlier payment is described. After that come
 * cancelling a day's payments across several books and the recapitulation by date. Where rows of a
 * work table are checked, they are compared as a set of Por_cislo, so their order plays no part.
 */
#include "invoicing/bankorders/payment_run.h"
#include "ordersfixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace invoicing;

namespace {

// Reads the work table back through nacti_polozky and keeps just the sequence numbers. A set hides
// duplicates, so a row offered twice would not show here.
std::set<int> nactenaPoradi(db::Database &faktury, const QString &pracovni)
{
    std::set<int> s;
    for (const PolozkaPrikazu &p : nacti_polozky(faktury, pracovni))
        s.insert(p.Por_cislo);
    return s;
}

} // namespace

TEST(DatumUhrady, DdmmTakesTheCompanyYear)
{
    // Refusal is an empty optional, which value_or(0) turns into 0; no real date has that number.
    // 2902 passes for 2024 and fails for 2025 because of the leap year.
    const struct {
        const char *text;
        int rok;
        int cislo; // 0: refused
    } pripady[] = {{"1503", 2025, 20250315}, {"3102", 2025, 0}, {"2902", 2024, 20240229}, {"2902", 2025, 0},
                   {"15", 2025, 0},          {"1a03", 2025, 0}, {"0001", 2025, 0},
                   // the whole DDMMRR of the form's note, of the open year only
                   {"150325", 2025, 20250315}, {"150324", 2025, 0}, {"310225", 2025, 0}, {"15032", 2025, 0}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(datum_ddmm(QString::fromLatin1(c.text), c.rok).value_or(0), c.cislo);
    }
}

// Which rows a run offers: overpaid never, a blocked one only with "Všechny", a paid one only when
// it was paid on the run's earlier date, then with that payment to pay again.
TEST(NacteniKnihy, PayableRowsByTheEarlierDateAndTheBlockedChoice)
{
    ot::Knihy k;
    k.radek(1, 1, 2025, 500, {{"15.3.2025", 500}});     // paid on 15.3.
    k.radek(1, 2, 2025, 100, {}, false, -20.0);         // overpaid
    k.radek(1, 3, 2025, 100, {}, true);                 // blocked
    k.radek(1, 4, 2025, 1000, {{"1.2.2025", 200}});     // partly paid earlier
    const struct {
        int drivejsi;
        bool vsechny;
        std::set<int> poradi;
    } pripady[] = {{-1, false, {4}}, {-1, true, {3, 4}}, {20250315, false, {1, 4}}, {20250315, true, {1, 3, 4}}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.drivejsi);
        SCOPED_TRACE(c.vsechny);
        // Each case gets its own work table, so rows read for one choice cannot show up in the
        // next.
        auto pr = zaloz_pracovni_tabulku(k.faktury);
        MinulaPlatba m;
        ASSERT_TRUE(Nacti_data_pro_prikazy(k.faktury, 1, pr->name(), {c.drivejsi, c.vsechny}, m));
        EXPECT_EQ(nactenaPoradi(k.faktury, pr->name()), c.poradi);
        // The description of the last payment is the same in all four cases: it depends neither on
        // the chosen earlier date nor on the blocked choice.
        EXPECT_EQ(m.text, QStringLiteral("15.3.2025"));
        EXPECT_EQ(m.pocet, 1);
        for (const PolozkaPrikazu &p : nacti_polozky(k.faktury, pr->name())) {
            if (p.Por_cislo == 1) {
                // Row 1 appears only when 20250315 is chosen. Its payment of 500 from that day is
                // then offered again, so both the amount to pay and the remainder are 500 although
                // the book has it fully paid.
                EXPECT_DOUBLE_EQ(p.Kolik_zaplatime, 500);
                EXPECT_DOUBLE_EQ(p.Zbyva, 500);
            } else if (p.Por_cislo == 4) {
                // Row 4 was paid on another day, so nothing is prefilled and the remainder is 1000
                // - 200 = 800.
                EXPECT_DOUBLE_EQ(p.Kolik_zaplatime, 0);
                EXPECT_DOUBLE_EQ(p.Zbyva, 800);
            }
        }
    }
}

TEST(NacteniKnihy, WorkTableHasTheSortOrdersAndAnInterruptStopsTheReading)
{
    ot::Knihy k;
    for (int i = 1; i <= 3; ++i)
        k.radek(2, i, 2025, 100);
    auto pr = zaloz_pracovni_tabulku(k.faktury);
    EXPECT_TRUE(pr->name().startsWith(QStringLiteral("PR")));
    for (int i = 1; i <= 7; ++i) {
        zajisti_index(k.faktury, pr->name(), QStringLiteral("By_tr%1").arg(i));
        EXPECT_TRUE(k.faktury.indexExists(pr->name(), QStringLiteral("By_tr%1").arg(i)));
    }
    MinulaPlatba m;
    int radku = 0;
    // The callback returns true for the first call (1 < 2) and false for the second (2 < 2), so
    // the reading stops partway through three rows. The work table must then be empty, not hold
    // the part read so far.
    EXPECT_FALSE(Nacti_data_pro_prikazy(k.faktury, 2, pr->name(), {}, m, [&](qint64) { return ++radku < 2; }));
    EXPECT_TRUE(nactenaPoradi(k.faktury, pr->name()).empty()) << "an interrupted run offers nothing";
    // The name is copied first because pr cannot be asked after the reset, which drops the table.
    const QString jmeno = pr->name();
    pr.reset();
    EXPECT_FALSE(k.faktury.tableExists(jmeno));
}

TEST(MinulaPlatba, LatestDateCountsItsPayments)
{
    MinulaPlatba m;
    // 3.2. replaces 1.2. and starts the count again at 100, the next 50 adds to it, and 2.2. is
    // ignored although it comes last: 2 payments, 150.
    m.pridej(QStringLiteral("1.2.2025"), 200);
    m.pridej(QStringLiteral("3.2.2025"), 100);
    m.pridej(QStringLiteral("3.2.2025"), 50);
    m.pridej(QStringLiteral("2.2.2025"), 70);
    EXPECT_EQ(popis_minule_platby(m), QStringLiteral("3.2.2025 uhrazeno 2 položek ve výši 150,00 Kč"));
}

class Ruseni : public ::testing::Test {
protected:
    ot::Knihy k;
    qint64 a = 0, b = 0, c = 0;
    void SetUp() override
    {
        // Row a starts with 1000 - 350 = 650 left and loses 100 and 200, the second written as
        // 15.03.2025. Row b starts with 400 left and loses 300 and 60. That makes 4 payments and
        // 300 + 360 = 660.
        a = k.radek(1, 1, 2025, 1000, {{"15.3.2025", 100}, {"1.3.2025", 50}, {"15.03.2025", 200}});
        b = k.radek(2, 1, 2025, 800, {{"15.3.2025", 300}, {"15.3.2024", 40}, {"15.3.2025", 60}});
        c = k.radek(2, 2, 2025, 90, {}, false, 5.0); // no payment: Zbyva set right anyway
    }
};

// Two rows with two payments each of that day: 4 payments, their sum, Zbyva back; a payment of the
// same day last year stays.
TEST_F(Ruseni, CancelsTheDaysPaymentsInEveryChosenBook)
{
    const ZrusenePlatby z = zrus_platby(k.faktury, {1, 2}, 20250315);
    EXPECT_EQ(z.pocet, 4);
    EXPECT_DOUBLE_EQ(z.suma, 660);
    EXPECT_EQ(hlaskaZrusenych(z), QStringLiteral("Platby dle Vašeho zadání byly zrušeny:\n\nPočet zrušených plateb:      4\n"
                                                 "Hodnota zrušených plateb: 660,00 Kč"));
    const ZaznamKnihy ra = k.cti(1, a), rb = k.cti(2, b);
    EXPECT_DOUBLE_EQ(ra.Zbyva, 950);
    // The payment that stays keeps its slot; the cancelled ones leave empty slots around it
    // instead of moving it up.
    EXPECT_EQ(ra.platby[1].datum, QStringLiteral("1.3.2025"));
    EXPECT_TRUE(ra.platby[0].datum.isEmpty());
    EXPECT_DOUBLE_EQ(rb.Zbyva, 760);
    EXPECT_EQ(rb.platby[1].datum, QStringLiteral("15.3.2024"));
    // Row c had 5 left on 90 invoiced and nothing to cancel, so 90 shows that Zbyva is computed
    // anew and not just raised by the cancelled sum.
    EXPECT_DOUBLE_EQ(k.cti(2, c).Zbyva, 90);
    EXPECT_EQ(dotazZruseni(20250315), QStringLiteral("Zrušit platby ze dne 15.03.2025 ve vybraných knihách?"));
}

TEST_F(Ruseni, AFailureInTheSecondBookLeavesTheFirstUnchanged)
{
    // The callback receives the book number and throws for book 2. Book 1 must still have its
    // payments and its 650 left, so the books are changed together or not at all.
    EXPECT_THROW(zrus_platby(k.faktury, {1, 2}, 20250315,
                             [](int kniha) {
                                 if (kniha == 2)
                                     throw db::Error(QStringLiteral("Kniha je zamčená."));
                             }),
                 db::Error);
    const ZaznamKnihy ra = k.cti(1, a);
    EXPECT_EQ(ra.platby[0].datum, QStringLiteral("15.3.2025"));
    EXPECT_DOUBLE_EQ(ra.Zbyva, 650);
}

TEST(Rekapitulace, OneLinePerDateOfTheOpenYearInDateOrder)
{
    ot::Knihy k;
    k.radek(1, 1, 2025, 1000, {{"3.2.2025", 100}, {"1.2.2025", 200}, {"3.2.2024", 999}});
    k.radek(3, 1, 2025, 1000, {{"3.2.2025", 50}});
    Rekapitulace r;
    // Both calls add to the same r, so 3.2.2025 joins 100 from book 1 with 50 from book 3. The 999
    // of 2024 is left out.
    ASSERT_TRUE(Nacti_data_do_listboxu(k.faktury, 1, 2025, r));
    ASSERT_TRUE(Nacti_data_do_listboxu(k.faktury, 3, 2025, r));
    EXPECT_EQ(r.radky(), (QStringList{QStringLiteral("   01.02.2025    1         200,00          20250201"),
                                      QStringLiteral("   03.02.2025    2         150,00          20250203")}));
    // The lines have a fixed width, with the date as YYYYMMDD in the last eight characters.
    EXPECT_EQ(r.radky().at(0).size(), 51);
}
