// The accounts a payroll bank file takes: the form the banks read and the weighted check of prefix
// and number, each refusal with its reason.
#include "payroll/bankorders/account_check.h"

#include <gtest/gtest.h>

using namespace payroll;

TEST(KontrolaUctu, ValidAccountsPassAndEveryRefusalSaysWhy)
{
    // Each row pins one rule. Spaces are accepted at the ends and around the slash, but not inside
    // the number. Leading zeros count towards the length, so 0002000145399 is refused while
    // 2000145399 passes. Changing the last digit of 2345678908 to 9 is enough to break
    // divisibility by 11. All zeros would give a sum divisible by 11, yet the expected answer is
    // that the number is not filled in.
    const struct {
        const char *ucet, *kod;
        const char *chyba; // empty: accepted
    } pripady[] = {
        {"2345678908", "0800", ""},
        {"2345678908/0800", "0800", ""}, // typed with its bank code
        {" 2345678908 / 0800 ", "0800", ""},
        {"19-2000145399", "0800", ""},
        {"000019-0002000145399", "0800", "číslo účtu má víc než 10 číslic"},
        {"19-123457", "0100", ""},
        {"123457-1234567899", "0300", ""},
        {"2345678908/0100", "0800", "kód banky 0100 za lomítkem se liší od kódu banky 0800"},
        {"2345678908/80", "0800", "kód banky za lomítkem musí mít čtyři číslice"},
        {"2345678908/0800/0800", "0800", "za číslem účtu smí být jen jedno lomítko s kódem banky"},
        {"1234567890", "0300", "číslo účtu neprošlo kontrolou čísla účtu (vážený součet číslic není dělitelný 11)"},
        {"2345678909", "0800", "číslo účtu neprošlo kontrolou čísla účtu (vážený součet číslic není dělitelný 11)"},
        {"123456-1234567899", "0300", "předčíslí neprošlo kontrolou čísla účtu (vážený součet číslic není dělitelný 11)"},
        {"1234567-890", "0300", "předčíslí má víc než 6 číslic"},
        {"12-12345678901", "0300", "číslo účtu má víc než 10 číslic"},
        {"1-2-3", "0300", "účet smí mít jen jednu pomlčku, mezi předčíslím a číslem"},
        {"2345 678908", "0800", "účet smí obsahovat jen číslice, pomlčku za předčíslím a kód banky za lomítkem"},
        {"", "0800", "číslo účtu není vyplněno"},
        {"19-", "0800", "číslo účtu není vyplněno"},
        {"0000000000", "0800", "číslo účtu není vyplněno"},
    };
    // The reasons are compared as whole texts, so rewording a message means changing its row here
    // too. EXPECT_EQ lets the loop go on after a mismatch, and the trace names the account
    // concerned.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.ucet);
        EXPECT_EQ(chyba_uctu(QString::fromUtf8(c.ucet), QString::fromLatin1(c.kod)), QString::fromUtf8(c.chyba));
    }
    // Only the slash part and the outer spaces go; the prefix and its dash stay.
    EXPECT_EQ(ucet_bez_kodu(QStringLiteral(" 19-2000145399/0800")), QStringLiteral("19-2000145399"));
    EXPECT_EQ(ucet_bez_kodu(QStringLiteral("2345678908")), QStringLiteral("2345678908"));
}
