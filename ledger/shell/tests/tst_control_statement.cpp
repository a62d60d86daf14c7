/*
 * Checks the section suggestion and the findings for typed control statement data. Findings are
 * compared as whole lists, so their order, their wording and the absence of repeats are all part
 * of what is tested. The last test goes through the same check to show how number texts are read,
 * since a text that counts as 0 surfaces as a missing code, zero tax or zero base.
 */
#include "ledger/shell/control_statement.h"

#include <gtest/gtest.h>

using namespace ledger;

// The cases around 10000 fix the limit: 10000 still gives A.5., -10001 already A.4., and 100 with
// par44 gives A.4. too.
TEST(KontrolniHlaseni, RecommendedSection)
{
    // Texts that are not whole numbers count as 0, so x lets 36 decide, and 1,5, 25.0 and the too
    // large 99999999999 leave no code at all.
    const struct {
        const char *k1, *k2, *k3;
        bool par44;
        double castka;
        const char *sekce;
    } cases[] = {
        {"0", "0", "25", false, 0, "A.1."},
        {"1", "0", "0", true, 100, "A.4."},
        {"1", "0", "0", false, 10000, "A.5."},
        {"2", "", "", false, -10001, "A.4."},
        {"40", "0", "0", false, 8000, "B.3."},
        {"40", "0", "0", false, 12000, "B.2."},
        {"x", "36", "0", false, 0, "A.2."},
        {"39", "0", "0", false, 0, "B.1."},
        {"0", "0", "0", false, 0, "???"},
        {"7", "0", "0", false, 0, "???"},
        {" 25 ", "", "", false, 0, "A.1."},
        {"1,5", "0", "0", false, 0, "???"},
        {"25.0", "0", "0", false, 0, "???"},
        {"-1", "40", "0", false, 0, "B.3."},
        {"99999999999", "0", "0", false, 0, "???"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sekce);
        EXPECT_EQ(doporucena_sekce_kh(QString::fromUtf8(c.k1), QString::fromUtf8(c.k2), QString::fromUtf8(c.k3),
                                      c.par44, c.castka),
                  QString::fromUtf8(c.sekce));
    }
}

TEST(KontrolniHlaseni, Findings)
{
    // Fills only the first row; the other two have empty codes and are skipped, and DIČ and the
    // tax document stay empty unless a case sets them.
    auto udaje = [](const char *sekce, const char *kod, const char *zaklad, const char *dan) {
        UdajeKh u;
        u.sekce = QString::fromUtf8(sekce);
        u.radky[0] = {QString::fromUtf8(kod), QString::fromUtf8(zaklad), QString::fromUtf8(dan)};
        return u;
    };
    {
        SCOPED_TRACE("A.5. ordinary");
        // Passes without DIČ and tax document because A.5. is exempt from both rules.
        EXPECT_TRUE(kontrola_sekce_kh(udaje("A.5.", "2", "1000", "210")).isEmpty());
    }
    {
        SCOPED_TRACE("B.2. short DIČ and a foreign code");
        // Code 12 is exempt only from needing a section; under B.2. it is still foreign. The DIČ
        // has 8 characters of the 10 required.
        UdajeKh u = udaje("B.2.", "12", "1000", "210");
        u.dic = QStringLiteral("12345678");
        u.dokladDph = QStringLiteral("FA1");
        EXPECT_EQ(kontrola_sekce_kh(u), (QStringList{QStringLiteral("DIČ musí mít alespoň 10 znaků"),
                                                     QStringLiteral("Platné jsou pouze kódy 40,41,30,140,141,130")}));
    }
    {
        SCOPED_TRACE("code 13 needs no section");
        EXPECT_TRUE(kontrola_sekce_kh(udaje("", "13", "1000", "0")).isEmpty());
    }
    {
        SCOPED_TRACE("missing section");
        EXPECT_EQ(kontrola_sekce_kh(udaje("", "1", "1000", "210")), QStringList{QStringLiteral("Není vybrána sekce")});
    }
    {
        SCOPED_TRACE("A.1. everything wrong");
        UdajeKh u = udaje("A.1.", "25", "0", "5");
        // A second row breaks the tax and base rules again, yet each message is expected once.
        u.radky[1] = {QStringLiteral("25"), QStringLiteral("0"), QStringLiteral("1")};
        u.rezim = 1;
        u.pomer = true;
        u.par44 = true;
        EXPECT_EQ(kontrola_sekce_kh(u),
                  (QStringList{QStringLiteral("DIČ musí mít alespoň 10 znaků"), QStringLiteral("Musí být vyplněn doklad DPH"),
                               QStringLiteral("Daň musí být = 0"), QStringLiteral("Základ nesmí být 0"),
                               QStringLiteral("Předmět plnění musí být vybrán"),
                               QStringLiteral("Režim plnění musí být 0 (běžné plnění)"),
                               QStringLiteral("Nesmí být použito poměru"), QStringLiteral("Nesmí být zaškrtnut §44 ZDPH")}));
    }
    {
        SCOPED_TRACE("A.4. regime 3, no codes");
        // With no code in any row the empty amounts raise nothing; regime 3 is one above the limit
        // of 2.
        UdajeKh u = udaje("A.4.", "0", "", "");
        u.dic = QStringLiteral("CZ12345678");
        u.dokladDph = QStringLiteral("1");
        u.rezim = 3;
        u.predmet = 2;
        EXPECT_EQ(kontrola_sekce_kh(u), (QStringList{QStringLiteral("Musí být vyplněn kód"),
                                                     QStringLiteral("Předmět plnění musí být 00"),
                                                     QStringLiteral("Režim plnění musí být 0 až 2")}));
    }
    {
        SCOPED_TRACE("unknown section gets only the first check");
        // The zero base and tax would be findings in a known section.
        EXPECT_TRUE(kontrola_sekce_kh(udaje("C.1.", "1", "0", "0")).isEmpty());
    }
}

// Codes are whole numbers and amounts decimal-comma numbers; anything else counts as 0.
TEST(KontrolniHlaseni, UnreadableInputCountsAsZero)
{
    // An exponent and a minus sign are read, while a decimal point or a blank inside the number
    // turns the amount into 0.
    const struct {
        const char *kod, *zaklad, *dan;
        QStringList nalezy;
    } cases[] = {
        {"3", "1000", "210", {}},
        {" 3 ", " 1000,50 ", "-210,1", {}},
        {"3", "1e3", "2,1e2", {}},
        {"3", "1000", "1.5", {QStringLiteral("Daň nesmí být 0")}},
        {"3", "1000", "1 000,00", {QStringLiteral("Daň nesmí být 0")}},
        {"3", "1000", "abc", {QStringLiteral("Daň nesmí být 0")}},
        {"3", "1000", "inf", {QStringLiteral("Daň nesmí být 0")}},
        {"3", "", "210", {QStringLiteral("Základ nesmí být 0")}},
        {"3,0", "1000", "210", {QStringLiteral("Musí být vyplněn kód")}},
        {"0", "0", "0", {QStringLiteral("Musí být vyplněn kód")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kod) + " | " + c.zaklad + " | " + c.dan);
        UdajeKh u;
        // These fields and the default regime and subject satisfy A.2., so a finding can come only
        // from the code or the amounts.
        u.dic = QStringLiteral("CZ12345678");
        u.dokladDph = QStringLiteral("FP1");
        u.sekce = QStringLiteral("A.2.");
        u.radky[0] = {QString::fromUtf8(c.kod), QString::fromUtf8(c.zaklad), QString::fromUtf8(c.dan)};
        EXPECT_EQ(kontrola_sekce_kh(u), c.nalezy);
    }
}
