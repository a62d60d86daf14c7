/*
 * Runs the rules for typed text apart from any widget: a text and an edit type go in, and the
 * normalised text, the verdict and the message come out. The exit check is driven by a table.
 * Stepping by a day or an hour and the Czech number row are checked call by call. Dates and times
 * are completed from a fixed moment passed in as an argument, so the results don't depend on the
 * day of the run.
 */
#include "framework/forms/edittypes.h"

#include "framework/forms/tests/printing.h"

#include <gtest/gtest.h>

using namespace framework;
using framework::edit::checkOnExit;

namespace {

// Parts left out of a typed date come from here: "5" becomes 5.3.2024 and "5.4." becomes 5.4.2024.
const QDateTime kNow(QDate(2024, 3, 20), QTime(10, 15, 0));

struct ExitCase {
    TEditType type;
    QString text;
    // May be true together with a message: "1:75" is accepted as "1:00" and still reports the
    // limit of 59 minutes.
    bool ok;
    // A refused date comes back empty, while the other refused kinds keep what was typed.
    QString result;
    QString message;
};

TEST(EditTypes, ExitCheckNormalisesOrRefuses)
{
    // Amounts are rounded to two places before they are shown: "1,005" gives "1,01", and "-0,001"
    // gives "0,00" without a minus sign. "-9999999999999,994" rounds to a value still inside the
    // limit, so it passes.
    const ExitCase cases[] = {
        {etDate, "5", true, "5.3.2024", ""},
        {etDate, "5.4.", true, "5.4.2024", ""},
        {etDate, "05.04.24", true, "5.4.2024", ""},
        {etDate, "15.01.2026", true, "15.1.2026", ""},
        {etDate, "15.1.2026", true, "15.1.2026", ""},
        {etDate, "1.13.2024", false, "", "Hodnota 1.13.2024 není platné datum"},
        {etDate, "1.1.80", true, "1.1.1980", ""},
        {etDate, "29.2.2023", false, "", "Hodnota 29.2.2023 není platné datum"},
        {etDate, "32", false, "", "Hodnota 32 není platné datum"},
        {etDate, "", true, "", ""},
        {etDateTime, "5.4. 7:30", true, "5.4.2024 7:30:00", ""},
        {etDateTime, "5", true, "5.3.2024 0:00:00", ""},
        {etDateTime, "5.4. 25:00", false, "5.4. 25:00", "Není platné datum nebo datum a čas"},
        {etTime, "7", true, "7:00:00", ""},
        {etTime, "7:", true, "7:00:00", ""},
        {etTime, "7:5:9", true, "7:05:09", ""},
        {etTime, "24:00", false, "24:00", "Není platný čas"},
        {etTime, "", true, "", ""},
        {etPeriod, "7", true, "7:00", ""},
        {etPeriod, ":30", true, "0:30", ""},
        {etPeriod, "2:", true, "2:00", ""},
        {etPeriod, "2:5", true, "2:05", ""},
        {etPeriod, "1:75", true, "1:00", "Maximální počet minut je 59"},
        {etPeriod, "", true, "0:00", ""},
        {etPeriod, "1:2:3", false, "1:2:3", "Není platný čas"},
        {etInteger, "-12", true, "-12", ""},
        {etInteger, "", false, "", "Není platné celé číslo"},
        {etInteger, "-", false, "-", "Není platné celé číslo"},
        {etFloat, "12,5", true, "12,5", ""},
        {etFloat, "", false, "", "Není platné číslo"},
        {etFloat, "1.5", false, "1.5", "Není platné číslo"},
        {etCurrency, "12,5", true, "12,50", ""},
        {etCurrency, "-0,001", true, "0,00", ""},
        {etCurrency, "1,005", true, "1,01", ""},
        {etCurrency, "", false, "", "Není platné měna"},
        {etCurrency, "9999999999999,99", true, "9999999999999,99", ""},
        {etCurrency, "-9999999999999,994", true, "-9999999999999,99", ""},
        {etCurrency, "10000000000000", false, "10000000000000",
         "Není platné měna. Částka musí být menší než 10 000 000 000 000."},
        {etCurrency, "99999999999999999999", false, "99999999999999999999",
         "Není platné měna. Částka musí být menší než 10 000 000 000 000."},
        {etString, "", true, "", ""},
        {etBarCode, "", true, "", ""},
    };
    for (const ExitCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 text '%2'").arg(int(c.type)).arg(c.text).toStdString());
        const auto r = checkOnExit(c.type, c.text, kNow);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.text, c.result);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(EditTypes, MinusStepsBackADayOrAnHour)
{
    EXPECT_EQ(edit::stepBack(etDate, "1.3.2024", kNow), "29.2.2024");
    // Text that is no date counts as today, so the step back from 20.3. gives 19.3.
    EXPECT_EQ(edit::stepBack(etDate, "nic", kNow), "19.3.2024");
    EXPECT_EQ(edit::stepBack(etDateTime, "1.1.2024 8:00", kNow), "31.12.2023 8:00:00");
    // An empty date and time gives the day before without a time, unlike the filled box above.
    EXPECT_EQ(edit::stepBack(etDateTime, "", kNow), "19.3.2024");
    // Hours wrap at midnight, as a time has no day to carry into: 0:30 less one hour is 23:30.
    EXPECT_EQ(edit::stepBack(etTime, "0:30", kNow), "23:30:00");
    EXPECT_EQ(edit::stepBack(etTime, "", kNow), "9:15:00");
    EXPECT_EQ(edit::shiftHours("23:10", 1, kNow), "0:10:00");
}

TEST(EditTypes, CzechNumberRowTypesDigits)
{
    // The two strings pair by position, so their order must match: "+" is 1, "ě" is 2 and "é" is
    // 0.
    const QString letters = QStringLiteral("+ěščřžýáíé");
    const QString digits = QStringLiteral("1234567890");
    for (int i = 0; i < letters.size(); ++i)
        EXPECT_EQ(edit::czechDigit(letters[i]), digits[i]);
    // A character outside that row comes back unchanged.
    EXPECT_EQ(edit::czechDigit(u'a'), u'a');
}

} // namespace
