/*
 * Checks the formatting helpers with literal inputs and expected texts, mostly in tables run by a
 * loop. The cases sit on the edges: short, empty and overlong accounts, blank symbols, leap years
 * and the first and last hour of a day. SCOPED_TRACE names the failing row. Only the folder check
 * needs the disk, and it uses a temporary directory.
 */
#include "framework/bankfiles/bank_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

TEST(BankFiles, AccountsAsSixteenDigits)
{
    const struct {
        const char *ucet, *vysledek;
    } pripady[] = {
        {"123-4567890", "0001230004567890"},
        {"123456789", "0000000123456789"},
        {"12-345", "0000120000000345"}, // a short number keeps its prefix: 12345 is another account
        {"19-123", "0000190000000123"},
        {"19-123457   ", "0000190000123457"},
        {"", "                "},
        {"12345678901234567890", "12345678901234567890"}, // nothing cut
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the ones after it.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.ucet);
        EXPECT_EQ(upraveny_ucet(QString::fromLatin1(c.ucet)), QString::fromLatin1(c.vysledek));
    }
}

TEST(BankFiles, ZerosAndAmounts)
{
    EXPECT_EQ(dopln_nuly(QStringLiteral("308 "), 4), QStringLiteral("0308"));
    EXPECT_EQ(dopln_nuly(QString(), 3), QStringLiteral("000"));
    // Too long a value loses its end, not its beginning.
    EXPECT_EQ(dopln_nuly(QStringLiteral("1234567"), 6), QStringLiteral("123456"));

    // The row 0.07 shows that the digits before the point are kept: "0.07" becomes "007" before
    // the zeros are added.
    const struct {
        int sirka;
        double castka;
        const char *ge;
    } ge[] = {{12, 1234.5, "000000123450"}, {14, 1234.5, "00000000123450"}, {12, 0, "000000000000"}, {15, 0.07, "000000000000007"}};
    for (const auto &c : ge) {
        SCOPED_TRACE(c.castka);
        EXPECT_EQ(mezeray_GE(c.sirka, c.castka), QString::fromLatin1(c.ge));
    }
    // Six digits after nine blanks make the 15 characters.
    EXPECT_EQ(mezera_KB(1234.5), QString(9, QLatin1Char(' ')) + QStringLiteral("123450"));
    EXPECT_EQ(mezera_KB(1234.5).size(), 15);
}

TEST(BankFiles, FolderDatesAndNames)
{
    QTemporaryDir dir;
    EXPECT_TRUE(Cesta_ok(dir.path()).ok());
    EXPECT_EQ(Cesta_ok(QString()).error(), QStringLiteral("Nezadali jste, kam uložit výsledný textový soubor."));
    const QString chybi = dir.path() + QStringLiteral("/neni");
    EXPECT_EQ(Cesta_ok(chybi).error(), QStringLiteral("Adresář ") + chybi + QStringLiteral(" neexistuje."));
    // Both folders end in a separator, which must not appear twice in the result.
    EXPECT_EQ(soubor_ve_slozce(QStringLiteral("/"), QStringLiteral("faktury.kpc")), QStringLiteral("/faktury.kpc"));
    EXPECT_EQ(soubor_ve_slozce(QStringLiteral("/tmp/b/"), QStringLiteral("faktury.kpc")), QStringLiteral("/tmp/b/faktury.kpc"));

    // The rows cover both February lengths, a 30-day month, month 13, day 0, a text too short and
    // a letter among the digits.
    const struct {
        const char *ddmm;
        int rok;
        bool ok;
    } dny[] = {{"2902", 2024, true}, {"2902", 2025, false}, {"3104", 2025, false}, {"0101", 2025, true},
               {"0013", 2025, false}, {"0001", 2025, false}, {"101", 2025, false}, {"1a01", 2025, false}};
    for (const auto &c : dny) {
        SCOPED_TRACE(c.ddmm);
        EXPECT_EQ(den_mesic_ok(QString::fromLatin1(c.ddmm), c.rok), c.ok);
    }

    // Hour 23 is the last letter, N, and minute 47 leaves 4; the next line takes hour 0 and minute
    // 05, which give two zeros.
    EXPECT_EQ(jmeno_souboru_pro_GE_Capital(QDateTime(QDate(2025, 3, 5), QTime(23, 47))), QStringLiteral("0503N4"));
    EXPECT_EQ(jmeno_souboru_pro_GE_Capital(QDateTime(QDate(2025, 12, 31), QTime(0, 5))), QStringLiteral("311200"));
    EXPECT_EQ(jmeno_souboru_pro_WaldWiertler(QStringLiteral("pl_ddmm.txt"), QDate(2025, 7, 9)), QStringLiteral("pl_0907.txt"));
    // Without "DDMM" the name stays as typed.
    EXPECT_EQ(jmeno_souboru_pro_WaldWiertler(QStringLiteral("PL.txt"), QDate(2025, 7, 9)), QStringLiteral("PL.txt"));
}
