/*
 * Runs the service operations that change many rows of an invoice book at once: closing gaps in
 * the numbers, making room after a number, and blocking or unblocking. Rows are added with a
 * number and a year, the run is started, and cisla() is compared in the order of insertion. Each
 * run also accepts a hook called with the step number, which lets a test disturb it midway.
 */
#include "bookfixture.h"
#include "invoicing/books/service_runs.h"

#include <gtest/gtest.h>

using namespace invoicing;

TEST(ServisniChody, SrovnaniJenLetosnichVPoradiCislaAPocitadla)
{
    bt::Kniha k;
    k.radek(5, 2025);
    k.radek(2, 2025);
    k.radek(7, 2024);
    k.radek(1, 2025);
    k.radek(2, 2025);
    ASSERT_TRUE(srovnej_ciselnou_radu(k.faktury, 1, 2025).ok());
    // 1, 2 (first), 2 (second), 5 become 1, 2, 3, 4; last year's 7 stays.
    EXPECT_EQ(k.cisla(), (std::vector<int>{4, 2, 7, 1, 3}));
}

TEST(ServisniChody, ProstorZaCislemJenVLetosnimRoce)
{
    bt::Kniha k;
    for (int i = 1; i <= 12; ++i)
        k.radek(i, 2025);
    k.radek(11, 2024);
    // Only 2025 numbers above 10 move by 3: 11 becomes 14 and 12 becomes 15, while 10 and the 11
    // of 2024 stay.
    ASSERT_TRUE(vytvor_prostor(k.faktury, 1, 2025, 10, 3).ok());
    EXPECT_EQ(k.cisla(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 11}));
}

TEST(ServisniChody, BlokovaniVsechRokuAZaplacenych)
{
    bt::Kniha k;
    k.radek(1, 2023, 100, 0);
    k.radek(2, 2025, 100, 50);
    ASSERT_TRUE(blokuj_soubor(k.faktury, 1, true).ok());
    EXPECT_EQ(k.faktury.scalar(QStringLiteral("SELECT count(*) FROM Kniha1 WHERE blok = 1")).toInt(), 2);
    ASSERT_TRUE(blokuj_soubor(k.faktury, 1, false).ok());
    EXPECT_EQ(k.faktury.scalar(QStringLiteral("SELECT count(*) FROM Kniha1 WHERE blok = 1")).toInt(), 0);
}

TEST(ServisniChody, PrazdnaKnihaProjdeBezZmeny)
{
    bt::Kniha k;
    EXPECT_TRUE(srovnej_ciselnou_radu(k.faktury, 1, 2025).ok());
    EXPECT_TRUE(blokuj_soubor(k.faktury, 1, true).ok());
    EXPECT_TRUE(vytvor_prostor(k.faktury, 1, 2025, 0, 1).ok());
    EXPECT_EQ(k.faktury.rowCount(QStringLiteral("Kniha1")), 0);
}

// A row gone after the first change: the whole run is undone, not half a series.
TEST(ServisniChody, ChybejiciRadekVratiCelyChod)
{
    struct Pripad {
        const char *nazev;
        std::function<io::Status(db::Database &, const PredRadkem &)> chod;
    };
    const Pripad pripady[] = {
        {"srovnat", [](db::Database &d, const PredRadkem &h) { return srovnej_ciselnou_radu(d, 1, 2025, h); }},
        {"prostor", [](db::Database &d, const PredRadkem &h) { return vytvor_prostor(d, 1, 2025, 0, 5, h); }},
        {"blokovat", [](db::Database &d, const PredRadkem &h) { return blokuj_soubor(d, 1, true, h); }},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        bt::Kniha k;
        k.radek(3, 2025);
        // The middle of three rows, hence second in line whether a run goes up or down the
        // numbers.
        const qint64 druhy = k.radek(4, 2025);
        k.radek(9, 2025);
        const io::Status s = p.chod(k.faktury, [&](int krok) {
            if (krok == 1)
                k.faktury.exec(QStringLiteral("DELETE FROM Kniha1 WHERE Pocitadlo = :p"), {{QStringLiteral(":p"), druhy}});
        });
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.error(), QStringLiteral("Došlo k chybě."));
        // The deleted 4 is back as well: the hook deletes through the same database object, so its
        // change is undone with the run's own.
        EXPECT_EQ(k.cisla(), (std::vector<int>{3, 4, 9}));
        EXPECT_EQ(k.faktury.scalar(QStringLiteral("SELECT count(*) FROM Kniha1 WHERE blok = 1")).toInt(), 0);
    }
}

TEST(ServisniChody, ProstorJenSVyplnenymiPoli)
{
    EXPECT_FALSE(lze_vytvorit_prostor({}, {}));
    // A count of 0 is refused like an empty text, since it would move nothing.
    EXPECT_FALSE(lze_vytvorit_prostor(QStringLiteral("10"), QStringLiteral("0")));
    EXPECT_FALSE(lze_vytvorit_prostor(QStringLiteral(""), QStringLiteral("3")));
    EXPECT_TRUE(lze_vytvorit_prostor(QStringLiteral("10"), QStringLiteral("3")));
}
