/*
 * Checks how an amount is spelled in Czech words, first whole amounts and then the digit helpers
 * one at a time.
 */
#include "ledger/vouchers/amount_in_words.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

TEST(CisloSlovy, KorunasThousandsAndHalereTakeTheirForms)
{
    // A blank follows the crowns even when no hellers come after it. 1000000 and -5 give an empty
    // text, so 999999.99 is the highest amount spelled here.
    const struct {
        double castka;
        const char *slovy;
    } pripady[] = {
        {1234.50, "jedentisícdvěstatřicetčtyřikorun padesáthaléřů"},
        {2001, "dvatisícejednakoruna "},
        {21, "dvacetjednakorun "},
        {0.01, "korun jednahaléř"},
        {12.00, "dvanáctkorun "},
        {3, "třikoruny "},
        {1002, "jedentisícdvěkoruny "},
        {101.02, "jednostojednakorun dvěhaléře"},
        {999999.99, "devětsetdevadesátdevěttisícdevětsetdevadesátdevětkorun devadesátdevěthaléřů"},
        {5000, "pěttisíckorun "},
        {14, "čtrnáctkorun "},
        {0.1, "korun desethaléřů"},
        {1000000, ""},
        {-5, ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.castka);
        EXPECT_EQ(cislo_slovy(p.castka).toStdString(), std::string(p.slovy));
    }
}

TEST(CisloSlovy, UnitsAfterATensOneAreLeftToTheTeens)
{
    EXPECT_EQ(cislice2(1, 7), QStringLiteral("sedmnáct"));
    // With 1 as the tens digit the 7 adds nothing, since "sedmnáct" already covers it.
    EXPECT_EQ(cislice3(7, 1, false), QString());
    // The flag picks "dva", as in "dvatisíce", over "dvě", as in "dvěkoruny".
    EXPECT_EQ(cislice3(2, 3, true), QStringLiteral("dva"));
    EXPECT_EQ(cislice3(2, 3, false), QStringLiteral("dvě"));
    EXPECT_EQ(cislice1(0), QString());
    EXPECT_EQ(cislice2(0, 5), QString());
}

} // namespace
