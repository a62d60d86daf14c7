/*
 * Checks the conversions between numbers and text in both directions, and the rounding they share
 * in effect: halves go away from zero as a person reads the decimal number, not as its binary form
 * would fall. Formatting and rounding are covered by tables of cases. Reading is covered by single
 * examples and by comparing the short way with a general conversion, on chosen texts and on a long
 * run of generated ones. The tests share no state and can run in any order.
 */
#include "framework/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using namespace framework;

namespace {

// format_castky and format_cisla group thousands with this no-break space, while cislo_na_text
// uses an ordinary one. The two look alike in a failure message.
const QString nbsp(QChar(0x00A0));

// The call is kept as a function so that it runs inside the loop, under the trace that names the
// case.
struct TextCase {
    const char *nazev;
    std::function<QString()> volani;
    QString ocekavano;
};

TEST(Cisla, NumbersToText)
{
    // Grouping starts at seven digits and is decided after rounding: 999999.96 to one place
    // becomes 1 000 000.0. The width only pads, so 1.50 is not cut to three characters. A value
    // that rounds to zero loses its minus. 1.005 is stored slightly below the half and must still
    // give 1.01.
    const std::vector<TextCase> cases = {
        {"seven digits are grouped by three", [] { return cislo_na_text(0, 2, 1234567.891); }, "1 234 567.89"},
        {"six digits get none", [] { return cislo_na_text(0, 2, 123456.5); }, "123456.50"},
        {"eight digits", [] { return cislo_na_text(0, 2, 12345678.9); }, "12 345 678.90"},
        {"no point, seven digits", [] { return cislo_na_text(0, 0, 1234567); }, "1 234 567"},
        {"no point, variant 2", [] { return cislo_na_text2(0, 0, 1234567); }, "1234567"},
        {"variant 2 with point", [] { return cislo_na_text2(0, 1, 1234567); }, "1 234 567.0"},
        {"negative padded", [] { return cislo_na_text(10, 2, -5.5); }, "     -5.50"},
        {"negative seven digits", [] { return cislo_na_text(0, 2, -1234567); }, "-1 234 567.00"},
        {"tiny negative has no sign", [] { return cislo_na_text(0, 2, -0.00001); }, "0.00"},
        {"half away from zero", [] { return cislo_na_text(0, 2, 2.125); }, "2.13"},
        {"decimal half, binary below", [] { return cislo_na_text(0, 2, 1.005); }, "1.01"},
        {"wider than width", [] { return cislo_na_text(3, 2, 1.5); }, "1.50"},
        {"carry into a new digit", [] { return cislo_na_text(0, 1, 999999.96); }, "1 000 000.0"},
        {"comma", [] { return cislo_carka(8, 2, -3.14159); }, "   -3,14"},
        {"comma rounded to zero", [] { return cislo_carka(0, 1, -0.01); }, "0,0"},
        {"int zero", [] { return int_nebo_tecky(0); }, "... "},
        {"int", [] { return int_nebo_tecky(-12); }, "-12"},
        {"amount near zero", [] { return castka_nebo_tecky(-0.0009); }, "...   "},
        {"amount", [] { return castka_nebo_tecky(12.345); }, "12.35"},
        {"grouped", [] { return format_castky(1234567.5); }, "1" + nbsp + "234" + nbsp + "567,50"},
        {"grouped negative", [] { return format_castky(-1234.5); }, "-1" + nbsp + "234,50"},
        {"grouped negative zero", [] { return format_castky(-0.001); }, "0,00"},
        {"small grouped", [] { return format_castky(999); }, "999,00"},
        {"many decimals stay", [] { return format_cisla(1.2345); }, "1,2345"},
        {"two decimals as amount", [] { return format_cisla(1234.5); }, "1" + nbsp + "234,50"},
        {"one decimal with point", [] { return format_tecka(2.25); }, "2.3"},
        {"one decimal negative", [] { return format_tecka(-7); }, "-7.0"},
        {"no grouping", [] { return format_castky_bez_mezer(1234567.891); }, "1234567,89"},
        {"rounded shortest", [] { return zaokrouhli_na_text(2.345); }, "2,35"},
        {"rounded whole", [] { return zaokrouhli_na_text(3.0); }, "3"},
        {"rounded one decimal", [] { return zaokrouhli_na_text(-2.5); }, "-2,5"},
        {"sum of binary fractions", [] { return zaokrouhli_na_text(0.1 + 0.2); }, "0,3"},
        {"plain: comma, no trailing zeros", [] { return desetinny_text(21.50); }, "21,5"},
        {"plain: whole", [] { return desetinny_text(15.0); }, "15"},
        {"plain: zero", [] { return desetinny_text(-0.0); }, "0"},
        {"plain: large without grouping or exponent", [] { return desetinny_text(1.5e15); }, "1500000000000000"},
        {"plain: small without exponent", [] { return desetinny_text(-0.00012); }, "-0,00012"},
        {"plain: binary fraction read as typed", [] { return desetinny_text(0.1 + 0.2); }, "0,3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(c.volani(), c.ocekavano);
    }
}

TEST(Cisla, TextToNumbers)
{
    // Text that is not wholly a number gives 0, so the caller cannot tell it from a real zero. The
    // variant below returns -1 for that purpose.
    EXPECT_EQ(na_cele_cislo(QStringLiteral("12")), 12);
    EXPECT_EQ(na_cele_cislo(QStringLiteral("-7")), -7);
    EXPECT_EQ(na_cele_cislo(QStringLiteral("12a")), 0);
    EXPECT_EQ(na_cele_cislo(QString()), 0);
    EXPECT_EQ(na_cele_cislo2(QStringLiteral("1,5")), 0);
    EXPECT_EQ(na_cele_cislo_minus1(QStringLiteral("x")), -1);
    EXPECT_EQ(na_cele_cislo_minus1(QStringLiteral("0")), 0);

    // Only a comma separates decimals here. A point, a second comma or a word such as "inf" makes
    // the text invalid, and an invalid text reads as 0.0.
    struct { const char *text; bool platne; double hodnota; } realna[] = {
        {"1,5", true, 1.5}, {"-2,25", true, -2.25}, {"3", true, 3.0}, {"1.5", false, 0.0},
        {"1,2,3", false, 0.0}, {"", false, 0.0}, {"abc", false, 0.0}, {"inf", false, 0.0},
    };
    for (const auto &c : realna) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platne_cislo(QString::fromUtf8(c.text)), c.platne);
        EXPECT_DOUBLE_EQ(na_realne_cislo(QString::fromUtf8(c.text)), c.hodnota);
    }

    // Amounts may contain grouping spaces. The next line reads back the output of format_castky,
    // so no-break spaces must be dropped as well.
    EXPECT_DOUBLE_EQ(castka_z_textu(QStringLiteral("1 234,50")), 1234.5);
    EXPECT_DOUBLE_EQ(castka_z_textu(format_castky(-1234567.5)), -1234567.5);
    EXPECT_DOUBLE_EQ(castka_z_textu(QStringLiteral("12 x")), 0.0);

    // The result is 0 for equal, 1 when the first is greater and 2 when the second is. A
    // difference of 0.0004 counts as equal, 0.0011 does not.
    EXPECT_EQ(porovnej_cisla(1.0004, 1.0), 0);
    EXPECT_EQ(porovnej_cisla(2, 1), 1);
    EXPECT_EQ(porovnej_cisla(1, 2), 2);
    EXPECT_EQ(porovnej_cisla(1.0011, 1.0), 1);

    EXPECT_THROW(cele_cislo_nebo_chyba(QStringLiteral("x1")), ChybaPrevodu);
    try {
        cele_cislo_nebo_chyba(QStringLiteral("ab"));
    } catch (const ChybaPrevodu &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("'ab' není platné celé číslo."));
    }
}

// Plain amounts and whole numbers take a shorter way than the general reading; both give the same.
TEST(Cisla, PlainNumbersReadAsTheGeneralReadingDoes)
{
    // The forms lie on both sides of what counts as plain: 15 and 16 digits, leading zeros, a
    // comma at either end, signs in the wrong place and text that is no number.
    const char *tvary[] = {"0", "-0", "007", "0,1", "0,3", "45,5", "210,00", "-1234,56", "999999999999999",
                           "99999999999,9999", "0,000000000000001", "1 234 567,89", "- 5", "1234567890123456",
                           ",5", "5,", "1,2,3", "+5", "5-", "1.5", "1e3", "12 x", ""};
    for (const char *t : tvary) {
        SCOPED_TRACE(t);
        // na_realne_cislo is given the text without spaces, which castka_z_textu accepts by
        // itself.
        QString bezMezer = QString::fromUtf8(t).remove(QLatin1Char(' '));
        const double obecne = na_realne_cislo(bezMezer);
        EXPECT_EQ(castka_z_textu(QString::fromUtf8(t)), obecne);
        // Zero and minus zero compare equal, so the sign of "-0" needs a check of its own.
        EXPECT_EQ(std::signbit(castka_z_textu(QString::fromUtf8(t))), std::signbit(obecne));
    }
    // 2147483647 and -2147483648 are the ends of int and must be read exactly. One more,
    // 2147483648, no longer fits and must give 0.
    const char *cela[] = {"0", "-0", "7", "-7", "007", "123456789", "-123456789", "2147483647", "-2147483648",
                          "2147483648", "99999999999", " 12 ", "+5", "-", "", "1,5", "12a", "1-"};
    for (const char *t : cela) {
        SCOPED_TRACE(t);
        bool ok = false;
        const int obecne = QString::fromUtf8(t).trimmed().toInt(&ok);
        EXPECT_EQ(na_cele_cislo(QString::fromUtf8(t)), ok ? obecne : 0);
    }
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 nahoda(19);
    for (int i = 0; i < 20000; ++i) {
        // At most 15 digits come out, and a whole number of that size is held exactly in a double.
        const qint64 cislice = qint64(nahoda() % 1000000000000000ULL);
        const int desetin = int(nahoda() % 8);
        // Padding to one digit more than the decimal places leaves something before the comma: 5
        // with three places becomes 0005 and then 0,005.
        QString t = QString::number(cislice).rightJustified(desetin + 1, QLatin1Char('0'));
        if (desetin > 0)
            t.insert(t.size() - desetin, QLatin1Char(','));
        if (nahoda() % 2)
            t.prepend(QLatin1Char('-'));
        // The first difference ends the test, where an EXPECT could report thousands of them.
        ASSERT_EQ(castka_z_textu(t), QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()) << t.toStdString();
    }
}

TEST(Cisla, RoundToPlaces)
{
    // Cutting must not lose a unit to binary error: 0.29 * 100 falls just under 29, yet the result
    // stays 0.29. Negative places round to the left of the point, so -2 takes 1250 to 1300.
    struct { int desetin; bool oriznout; double x; double vysledek; } cases[] = {
        {2, false, -2.125, -2.13}, {2, true, -2.125, -2.12}, {2, false, 2.125, 2.13},
        {2, false, 1.005, 1.01},   {2, true, 0.29, 0.29},    {2, true, 1.999, 1.99},
        {0, false, 2.5, 3.0},      {0, false, -2.5, -3.0},   {0, true, -2.9, -2.0},
        {-2, false, 1250, 1300},   {-2, true, 1299, 1200},   {2, false, 0.004, 0.0},
        {2, false, 0.005, 0.01},   {3, false, 1234567.8915, 1234567.892},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.desetin << (c.oriznout ? " cut" : ""));
        EXPECT_DOUBLE_EQ(zaokrouhli_na(c.desetin, c.oriznout, c.x), c.vysledek);
    }
}

TEST(Cisla, RoundByKind)
{
    // Kinds 1 to 3 give whole numbers, 4 to 6 halves and 7 to 9 tenths, each group in the order
    // nearest, up, down. Kind 0 leaves the number alone and an unknown kind gives 0. Up means away
    // from zero: kind 2 takes -2.1 to -3. A value already on a step stays there, as 0.3 does under
    // kind 8.
    struct { int typ; double x; double vysledek; } cases[] = {
        {0, 7.37, 7.37}, {1, 7.5, 8}, {1, 7.49, 7}, {2, 7.01, 8}, {2, 7.0, 7}, {2, 1.1, 2},
        {3, 7.99, 7}, {4, 7.3, 7.5}, {4, 7.8, 8}, {4, 7.2, 7}, {4, 7.25, 7.5}, {4, 7.75, 8},
        {5, 7.5, 7.5}, {5, 7.0, 7}, {5, 7.01, 7.5}, {5, 7.51, 8}, {6, 7.49, 7}, {6, 7.5, 7.5},
        {6, 7.99, 7.5}, {7, 2.35, 2.4}, {7, 2.34, 2.3}, {8, 0.3, 0.3}, {8, 0.31, 0.4},
        {8, 0.7, 0.7}, {9, 0.39, 0.3}, {9, 0.3, 0.3}, {10, 5.5, 0}, {-1, 5.5, 0},
        {2, -2.1, -3}, {4, -7.3, -7.5}, {3, -7.9, -7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.typ << " of " << c.x);
        EXPECT_DOUBLE_EQ(zaokrouhli_dle_typu(c.typ, c.x), c.vysledek);
    }
}

} // namespace
