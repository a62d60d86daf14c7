/*
 * Table-driven tests of script splitting and column types, and of two date helpers: the birth date
 * read from a birth number and the days of a range that fall in a given month.
 */
#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/upgrade/folder_steps.h"
#include "framework/upgrade/sql_scripts.h"

#include <gtest/gtest.h>

namespace {

// Covers empty statements, a missing last semicolon, semicolons inside both kinds of quotes and
// one inside a comment.
TEST(Skript, SplitsOnSemicolonsOutsideQuotes)
{
    const struct {
        const char *text;
        QStringList statements;
    } cases[] = {
        {"CREATE TABLE a (x INTEGER);;\r\nDROP TABLE b;", {"CREATE TABLE a (x INTEGER)", "DROP TABLE b"}},
        {"UPDATE a SET x = 1;\n  UPDATE a SET y = 2", {"UPDATE a SET x = 1", "UPDATE a SET y = 2"}},
        {"UPDATE a SET t = 'x;y'; UPDATE a SET \"q;\" = 1", {"UPDATE a SET t = 'x;y'", "UPDATE a SET \"q;\" = 1"}},
        {"-- header; with a semicolon\nDELETE FROM a;", {"DELETE FROM a"}},
        {" ;\n; ", {}},
    };
    for (const auto &c : cases) {
        // Names the input in a failure message, since all cases share the same lines below.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(framework::upgrade::rozdelPrikazy(QString::fromUtf8(c.text)), c.statements);
    }
}

// Sizes are expected for text types only; the 15 of NUMERIC(15,2) must not appear as a size.
TEST(Skript, ColumnTypes)
{
    const struct {
        const char *text;
        db::FieldType type;
        int size;
    } cases[] = {
        {"VARCHAR(38)", db::FieldType::Alpha, 38}, {"char( 4 )", db::FieldType::Alpha, 4},
        {"SMALLINT", db::FieldType::Short, 0},     {"INTEGER", db::FieldType::Long, 0},
        {"NUMERIC(15,2)", db::FieldType::Number, 0}, {"DOUBLE", db::FieldType::Number, 0},
        {"DATE", db::FieldType::Date, 0},          {"TIMESTAMP", db::FieldType::Timestamp, 0},
        {"BOOLEAN", db::FieldType::Logical, 0},    {"BLOB", db::FieldType::Blob, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        db::FieldDef f;
        // ASSERT ends the test here, because comparing f after a failed parse would say nothing.
        ASSERT_TRUE(framework::upgrade::typSloupce(QString::fromLatin1(c.text), f));
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.size, c.size);
    }
    db::FieldDef f;
    EXPECT_FALSE(framework::upgrade::typSloupce(QStringLiteral("GEOMETRY"), f));
}

// The expected dates show months raised by 50 (55 is May), by 20 (22 is February) and by 70 (72 is
// February). A text that is too short, month 13 and 30 February give an invalid date.
TEST(Rodna, BirthDateFromBirthNumber)
{
    const struct {
        const char *rc;
        QDate date;
    } cases[] = {
        {"100315/1234", QDate(2010, 3, 15)}, {"085520/1234", QDate(2008, 5, 20)},
        {"537224/123", QDate(1953, 2, 24)},  {"542224/1234", QDate(1954, 2, 24)},
        {"12345", QDate()},                  {"101345/1234", QDate()},
        {"100230/1234", QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rc);
        EXPECT_EQ(framework::datum_z_rc(QString::fromLatin1(c.rc)), c.date);
    }
}

TEST(Rodna, DaysOfARangeInAMonth)
{
    // Both ends count: 25 to 31 March is 7 days, 1 to 10 April is 10. A month outside the range
    // and a range with its ends swapped give 0.
    const QDate od(2024, 3, 25), doo(2024, 4, 10);
    EXPECT_EQ(framework::dni_intervalu_v_mesici(4, 2024, od, doo), 10);
    EXPECT_EQ(framework::dni_intervalu_v_mesici(3, 2024, od, doo), 7);
    EXPECT_EQ(framework::dni_intervalu_v_mesici(5, 2024, od, doo), 0);
    EXPECT_EQ(framework::dni_intervalu_v_mesici(4, 2024, doo, od), 0);
}

} // namespace
