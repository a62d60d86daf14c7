/*
 * Checks the bank name lookup, the test for a typed date and the conversion of six-digit dates,
 * each against a small table of cases. The failing case is named by its code or text through
 * SCOPED_TRACE.
 */
#include "invoicing/data/bank_names.h"

#include "framework/base/numbers.h"

#include <gtest/gtest.h>

using namespace invoicing;

TEST(NazevBanky, KnownCodesAndOthers)
{
    // Codes without a bank, zero and a negative number are all expected to give an empty name, not
    // an error.
    const struct {
        int kod;
        const char *nazev;
    } cases[] = {{800, "Česká spořitelna, a.s."},   {100, "Komerční banka, a.s."},
                 {1, ""},                            {8298, "Andraste Capital s.r.o."},
                 {7970, "Wüstenrot – stavební spořitelna a.s."}, {0, ""}, {8299, ""}, {-100, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(nazev_banky(c.kod), QString::fromUtf8(c.nazev));
    }
}

TEST(PlatneDatumText, DayMonthYear)
{
    // Years run from 1900 to 2050 inclusive. 29.2.1900 counts as valid although the Gregorian 1900
    // had no leap day, so QDate's own check would not give this result.
    const struct {
        const char *text;
        bool platne;
    } cases[] = {{"1.2.2024", true},   {"29.2.1900", true},  {"31.12.2050", true}, {"01.01.1900", true},
                 {"29.2.2023", false}, {"31.4.2024", false}, {"1.1.2051", false},  {"31.12.1899", false},
                 {"1.1.24", false},    {"01-01-2024", false}, {"..", false},       {"", false},
                 {"   ", false},       {"0.1.2024", false},  {"1.13.2024", false}, {"1.1.2024.", false},
                 {" 1.1.2024", false}, {"1..12024", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platne_datum_text(QString::fromUtf8(c.text)), c.platne);
    }
}

TEST(DatumDdmmrr, CenturyFollowsTheYearDigits)
{
    // The century changes between the year digits 50 and 51: "010150" is 2050, "150751" is 1951.
    const struct {
        const char *text;
        int cislo;
    } cases[] = {{"310124", 20240131}, {"010199", 19990101}, {"010150", 20500101}, {"150751", 19510715}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(datum_ddmmrr_na_cislo(QString::fromLatin1(c.text)), c.cislo);
    }
    EXPECT_THROW(datum_ddmmrr_na_cislo(QStringLiteral("31ab24")), framework::ChybaPrevodu);
}
