/*
 * Checks how numbers and other values turn into printed text: masks go through formatMask(),
 * values of mixed type through formatValue(), which also takes a mask. The expected texts use
 * Czech notation, a comma for decimals and spaces between thousands.
 */
#include "platform/report/mask.h"

#include <QDate>

#include <gtest/gtest.h>

TEST(Mask, FormatsLikeThePrints)
{
    struct Case {
        double value;
        const char *mask;
        QString expected;
    };
    // Rounding goes by the decimal digits, half away from zero: 2.675 gives 2,68 although its
    // binary value lies slightly below, and -2.5 gives -3. A result rounded to zero loses its
    // minus. Semicolons part the forms for positive, negative and zero, and quoted text is printed
    // as it stands. A # prints no digit where there is none, so 0.5 starts with the comma.
    const std::vector<Case> cases{
        {1234567.891, "###,###,###,###,###.00", QStringLiteral("1 234 567,89")},
        {0.5, "###,###,###,###,###.00", QStringLiteral(",50")},
        {0, "#,##0.00", QStringLiteral("0,00")},
        {-1234.5, "#,##0.00", QStringLiteral("-1 234,50")},
        {1500, "###,###,###,###,###.00 MD", QStringLiteral("1 500,00 MD")},
        {12.3456, "0.#######", QStringLiteral("12,3456")},
        {12, "0.#######", QStringLiteral("12")},
        {2.675, "0.00", QStringLiteral("2,68")},
        {-2.5, "0", QStringLiteral("-3")},
        {-0.004, "0.00", QStringLiteral("0,00")},
        {-5, "0.00;(0.00)", QStringLiteral("(5,00)")},
        {0, "0.00;-0.00;nula", QStringLiteral("nula")},
        {1234, "\"Kč \"#,##0", QStringLiteral("Kč 1 234")},
        {987654321.1, "########0.#0", QStringLiteral("987654321,10")},
        {1234.5, "##,###,###0.00", QStringLiteral("1 234,50")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(report::formatMask(c.value, QString::fromUtf8(c.mask)).toStdString(), c.expected.toStdString());
    }
}

TEST(Mask, ValuesOfOtherTypes)
{
    EXPECT_EQ(report::formatValue(QDate(2024, 3, 5)), QStringLiteral("5.3.2024"));
    EXPECT_EQ(report::formatValue(12.5), QStringLiteral("12,5"));
    // A text that reads as a number goes through the mask; one that does not, as below, comes back
    // unchanged.
    EXPECT_EQ(report::formatValue(QStringLiteral("1234.5"), QStringLiteral("#,##0.00")), QStringLiteral("1 234,50"));
    EXPECT_EQ(report::formatValue(QStringLiteral("abc"), QStringLiteral("#,##0.00")), QStringLiteral("abc"));
    EXPECT_EQ(report::formatValue(QVariant()), QString());
}
