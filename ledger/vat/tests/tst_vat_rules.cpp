/*
 * Checks the VAT rules twice over: the pure functions that match an account pattern or judge typed
 * text, and the stored rule table behind them. The first two tests run through case tables, and
 * SCOPED_TRACE puts the failing case into the message. The third works on a real journal database
 * in a temporary folder, where each step builds on the rows left by the one before.
 */
#include "ledger/vat/tests/vat_fixture.h"
#include "ledger/vat/vat_rules.h"

#include <gtest/gtest.h>

using namespace ledger::vat;

TEST(VatRules, PatternReadEachWay)
{
    struct Pripad {
        const char *vzor;
        int au;
        bool priznani, stare, souhrnne;
    };
    // The three readings differ on purpose. "1**" covers 100 to 199 for the return and the old
    // listing, yet matches none of those numbers in the summary report. "005" equals 5 except in
    // the return, and an empty pattern passes only in the old listing.
    const Pripad pripady[] = {
        {"1**", 100, true, true, false}, {"1**", 199, true, true, false}, {"1**", 200, false, false, false},
        {"1**", 10, false, false, false}, {"5", 5, true, true, true},     {"5", 15, false, false, false},
        {"005", 5, false, true, true},   {"0**", 5, false, true, false},  {"0**", 0, false, true, false},
        {"", 7, false, true, false},     {"*", 7, true, true, false},     {"*", 17, false, false, false},
        {"21", 21, true, true, true},    {"abc", 0, false, false, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(p.vzor)).arg(p.au).toStdString());
        const QString vzor = QLatin1String(p.vzor);
        EXPECT_EQ(au_dle_priznani(vzor, p.au), p.priznani);
        EXPECT_EQ(au_dle_starych_podkladu(vzor, p.au), p.stare);
        EXPECT_EQ(au_dle_souhrnneho_hlaseni(vzor, p.au), p.souhrnne);
    }
}

TEST(VatRules, EditorCheckListsFaultsInOrder)
{
    struct Pripad {
        const char *radek, *su, *au;
        QStringList chyby;
    };
    // Empty fields yield just the "Zadejte" messages, without range faults on top. Rows 25 and 40
    // probe the gaps between the permitted ranges, while SU 999 and 1000 probe the upper limit.
    const Pripad pripady[] = {
        {"0", "0", "0", {"Řádek není 20-24, 26, 30-31, 47 nebo 50-51", "SU musí být v rozmezí 1-999"}},
        {"26", "343", "1**", {}},
        {"47", "22", "*", {}},
        {"25", "343", "1", {"Řádek není 20-24, 26, 30-31, 47 nebo 50-51"}},
        {"40", "343", "1", {"Řádek není 20-24, 26, 30-31, 47 nebo 50-51"}},
        {"", "", "", {"Zadejte Číslo řádku", "Zadejte SU", "Zadejte AU"}},
        {"20", "1000", "5", {"SU musí být v rozmezí 1-999"}},
        {"51", "999", "*", {}},
        {"30", "1", "0", {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.radek);
        EXPECT_EQ(kontrola_pravidla(QLatin1String(p.radek), QLatin1String(p.su), QLatin1String(p.au)), p.chyby);
    }
}

TEST(VatRules, TableWithHyphenCreatedOnceAndReadByRow)
{
    vat_test::Denik d;
    // The fixture's constructor has already created the table, so this second call must report
    // that nothing was created.
    EXPECT_FALSE(zaloz_rid_dph(d.db()));
    d.pravidlo(50, 601, QStringLiteral("1")).pravidlo(20, 604, QStringLiteral("*")).pravidlo(20, 311, QStringLiteral("1**"));
    const auto p = nacti_pravidla(d.db());
    ASSERT_EQ(p.size(), 3u);
    // Inserted as 50, 20, 20 but read back by row and then by SU: 20/311, 20/604, 50/601.
    EXPECT_EQ(p[0].su, 311);
    EXPECT_EQ(p[0].au, QStringLiteral("1**"));
    EXPECT_EQ(p[1].su, 604);
    EXPECT_EQ(p[2].radek, 50);
    // Only the first three characters are kept; an edit keeps the counter.
    const qint64 n = uloz_pravidlo(d.db(), {0, 21, 1, QStringLiteral("12345")});
    EXPECT_EQ(nacti_pravidla(d.db())[2].au, QStringLiteral("123"));
    // Saving with a nonzero counter rewrites that rule and returns the same counter. Moving it
    // from row 21 to 51 also makes it the last one read.
    EXPECT_EQ(uloz_pravidlo(d.db(), {n, 51, 1, QStringLiteral("7")}), n);
    EXPECT_EQ(nacti_pravidla(d.db()).back().radek, 51);
    smaz_pravidlo(d.db(), n);
    EXPECT_EQ(nacti_pravidla(d.db()).size(), 3u);
}
