// A confirmed run made permanent: postings once, numbers into the movements once, also when the
// run is broken between the two; and the cancellation of the numbers.
#include "invoicing/stock/stock_writeback.h"
#include "stockfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Selects and calculates at the moment of the call: issues entered later are not in the result,
// and numbers already written keep their issues out of it.
BehFakturace beh(sf::Sklad &s)
{
    return spocitej_faktury(sf::vyber(s, sf::brezen()), sf::nastaveni(), {});
}

} // namespace

// Two steps make a run permanent: zapis_beh stores the postings and the pending numbers, then
// dohraj_cisla_faktur writes those numbers into the movements. Invoices are made per customer,
// from 100 up in this set-up: a and c of customer 5 share 100 although b of customer 7 was entered
// between them, and b gets 101.
TEST(StockWriteBack, ConfirmedRunNumbersEachSelectedIssueOnce)
{
    sf::Sklad s;
    const qint64 a = s.vydej(3, 5, 2, 50);
    const qint64 b = s.vydej(3, 7, 1, 10);
    const qint64 c = s.vydej(3, 5, 1, 10, 0, 25);
    const qint64 jiny = s.vydej(3, 5, 1, 10, 21, 15); // a group outside both ranges
    const BehFakturace b1 = beh(s);
    ASSERT_EQ(2u, b1.faktury.size());

    // An issue entered while the preview is open is not billed, so it gets no number.
    const qint64 pozdni = s.vydej(3, 5, 1, 10);
    const auto z = zapis_beh(s.dirFaktury, b1);
    ASSERT_TRUE(z.ok()) << z.error().toStdString();
    EXPECT_EQ(0, z.value().puvodni_delka);
    EXPECT_EQ(s.provizornich(), z.value().radku);
    const auto d = dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby);
    ASSERT_TRUE(d.ok());
    // Counts movements, not invoices: three issues on two invoices.
    EXPECT_EQ(3, d.value().zapsano);

    EXPECT_EQ(100.0, s.cis_fa(a));
    EXPECT_EQ(100.0, s.cis_fa(c));
    EXPECT_EQ(101.0, s.cis_fa(b));
    EXPECT_EQ(0.0, s.cis_fa(jiny));
    EXPECT_EQ(0.0, s.cis_fa(pozdni));

    // The next run finds only the late issue; a finished run leaves nothing pending.
    const auto radky = sf::vyber(s, sf::brezen());
    ASSERT_EQ(1u, radky.size());
    EXPECT_EQ(pozdni, radky[0].pohyb);
    EXPECT_EQ(0, dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).value().zapsano);
}

TEST(StockWriteBack, RunBrokenBeforeTheNumbersIsFinishedNotPostedAgain)
{
    sf::Sklad s;
    const qint64 a = s.vydej(3, 5, 2, 50);
    ASSERT_TRUE(zapis_beh(s.dirFaktury, beh(s)).ok());
    const qint64 radku = s.provizornich();
    // Without this the comparison at the end could hold as 0 == 0.
    ASSERT_GT(radku, 0);

    // The inventory cannot be written: the numbers stay pending and the message says so.
    s.zasoby.renameTable(QStringLiteral("Pohyby"), QStringLiteral("Pohyby_jinde"));
    // With the table renamed away the call returns a failure, and it must not discard the pending
    // numbers, or the retry below would have nothing to write.
    const auto chyba = dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby);
    ASSERT_FALSE(chyba.ok());
    EXPECT_TRUE(chyba.error().startsWith(QStringLiteral("Čísla faktur se do skladové evidence nepodařilo zapsat")));
    s.zasoby.renameTable(QStringLiteral("Pohyby_jinde"), QStringLiteral("Pohyby"));

    // The next run first finishes the write-back, then finds nothing to bill.
    EXPECT_EQ(1, dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).value().zapsano);
    EXPECT_EQ(100.0, s.cis_fa(a));
    EXPECT_TRUE(sf::vyber(s, sf::brezen()).empty());
    // The same count as before the break: finishing the run adds no second set of postings.
    EXPECT_EQ(radku, s.provizornich());
}

// 123456 has six digits. The run is still accepted, but the customer is listed in bez_cisla and no
// number becomes pending, so the write-back changes no movement and cis_fa stays 0.
TEST(StockWriteBack, CustomerBeyondFiveDigitsIsPostedButKeepsNoNumber)
{
    sf::Sklad s;
    const qint64 a = s.vydej(3, 123456, 1, 10);
    const auto z = zapis_beh(s.dirFaktury, beh(s));
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(QList<int>{123456}, z.value().bez_cisla);
    EXPECT_EQ(0, dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).value().zapsano);
    EXPECT_EQ(0.0, s.cis_fa(a));
}

// An empty bound and "0" mean different things: with both bounds empty the four numbered March
// issues are reset, while a lowest bound of "0" takes in the unnumbered fifth as well. Both ends
// belong to the range, so 101 to 102 gives 2, and the result counts issues, so the single number
// 100 also gives 2.
TEST(StockCancellation, RangeOfNumbersInTheMonth)
{
    struct Pripad {
        const char *nazev, *od, *do_;
        int pocet;
    };
    for (const Pripad &p : std::vector<Pripad>{{"empty bounds: every invoiced issue", "", "", 4},
                                               {"one number", "100", "100", 2},
                                               {"strictly between and the bounds", "101", "102", 2},
                                               {"lowest 0: never invoiced ones count too", "0", "", 5},
                                               {"nothing in range", "200", "300", 0}}) {
        SCOPED_TRACE(p.nazev);
        sf::Sklad s;
        const qint64 sto = s.vydej(3, 5, 1, 1, 21, 1, 100);
        s.vydej(3, 5, 1, 1, 21, 1, 100);
        s.vydej(3, 7, 1, 1, 21, 1, 101);
        s.vydej(3, 8, 1, 1, 21, 1, 102);
        s.vydej(3, 9, 1, 1);                     // never invoiced
        const qint64 unor = s.vydej(2, 5, 1, 1, 21, 1, 100); // another month
        const auto n = zrus_skladovou_fakturaci(s.dirZasoby, 3, QString::fromLatin1(p.od), QString::fromLatin1(p.do_));
        ASSERT_TRUE(n.ok());
        EXPECT_EQ(p.pocet, n.value());
        EXPECT_EQ(100.0, s.cis_fa(unor));
        if (p.pocet == 0) {
            EXPECT_EQ(100.0, s.cis_fa(sto));
        }
    }
}

TEST(StockCancellation, CountMessagesInCzechPlural)
{
    struct Pripad {
        int n;
        const char *zprava;
    };
    // The whole count picks the form: 0 has its own sentence, 1 the singular, 3 and 4 the second
    // form, 5 the third. 22 takes the third too, so the last digit does not decide.
    for (const Pripad &p : std::vector<Pripad>{{0, "Nebyla nalezena žádná položka ke stornování."},
                                               {1, "Byla stornována 1 položka."},
                                               {3, "Byly stornovány 3 položky."},
                                               {4, "Byly stornovány 4 položky."},
                                               {5, "Bylo stornováno 5 položek."},
                                               {22, "Bylo stornováno 22 položek."}})
        EXPECT_EQ(QString::fromUtf8(p.zprava), kolik_polozek(p.n));
}

TEST(StockCancellation, ResetIssuesAreBilledAgainFromTheNewStart)
{
    sf::Sklad s;
    const qint64 a = s.vydej(3, 5, 2, 50);
    ASSERT_TRUE(zapis_beh(s.dirFaktury, beh(s)).ok());
    // The numbers have to reach the movements before the cancellation, which finds issues by the
    // number stored there.
    ASSERT_TRUE(dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).ok());
    EXPECT_EQ(1, zrus_skladovou_fakturaci(s.dirZasoby, 3, QStringLiteral("100"), QStringLiteral("100")).value());
    NastaveniBehu n = sf::nastaveni();
    n.cislovat_od = QStringLiteral("250");
    // The selection has to follow the cancellation; before it the issue carries 100 and would be
    // passed over.
    const BehFakturace znovu = spocitej_faktury(sf::vyber(s, sf::brezen()), n, {});
    ASSERT_TRUE(zapis_beh(s.dirFaktury, znovu).ok());
    ASSERT_TRUE(dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).ok());
    EXPECT_EQ(250.0, s.cis_fa(a));
}

// With uctovat off, zapis_beh creates no posting table at all, yet the numbers still become
// pending and reach the movements by the same second step.
TEST(StockWriteBack, RunWithoutPostingNumbersTheIssuesOnly)
{
    sf::Sklad s;
    const qint64 a = s.vydej(3, 5, 2, 50);
    NastaveniBehu n = sf::nastaveni();
    n.uctovat = false;
    const auto z = zapis_beh(s.dirFaktury, spocitej_faktury(sf::vyber(s, sf::brezen()), n, {}));
    ASSERT_TRUE(z.ok()) << z.error().toStdString();
    EXPECT_EQ(0, z.value().radku);
    EXPECT_FALSE(db::Database(s.dirFaktury).tableExists(QStringLiteral("Uctovano")));
    EXPECT_EQ(1, dohraj_cisla_faktur(s.dirFaktury, s.dirZasoby).value().zapsano);
    EXPECT_EQ(100.0, s.cis_fa(a));
}
