/*
 * Checks the texts popis_kodu_dph gives for VAT codes: a few exact wordings, a few unknown codes
 * and the number of known ones. The wordings are compared letter for letter, so a changed text
 * must be changed here too.
 */
#include "ledger/registers/lookup_lists.h"

#include <gtest/gtest.h>

using namespace ledger;

TEST(PopisKoduDph, ThirtyCodesEveryOtherUnknown)
{
    const QString neznamy = QStringLiteral("Neznámý kód DPH");
    EXPECT_EQ(popis_kodu_dph(144),
              QStringLiteral("Krácený odpočet ze zdanitelných plnění vykázaných na řádcích 3 až 13 - první snížená sazba"));
    EXPECT_EQ(popis_kodu_dph(143),
              QStringLiteral("Krácený odpočet daně ze zdanitelných plnění vykázaných na řádcích 3 až 13 - základní sazba"));
    EXPECT_EQ(popis_kodu_dph(1),
              QStringLiteral("Dodání zboží nebo poskytnutí služby s místem plnění v tuzemsku - zakladní sazba"));
    EXPECT_EQ(popis_kodu_dph(5), QStringLiteral("Přijetí služby s místem plnění podle § 9 odst. 1 od osoby registrované "
                                                "k dani v jiném členském státě EU - záladní sazba"));
    EXPECT_EQ(popis_kodu_dph(12), neznamy);
    EXPECT_EQ(popis_kodu_dph(0), neznamy);
    // Sits directly below the known codes 143 and 144.
    EXPECT_EQ(popis_kodu_dph(142), neznamy);
    int znamych = 0;
    // Each comparison adds 0 or 1, so a code gained or lost between -5 and 999 shows up even if no
    // line above names it.
    for (int k = -5; k < 1000; ++k)
        znamych += popis_kodu_dph(k) != neznamy;
    EXPECT_EQ(znamych, 30);
}
