/*
 * Checks text padding and splitting, the search in number lists, the building of selection
 * conditions for a query, and the filters that accept or refuse a typed key. The first three
 * groups are plain calls with an input and an expected result. The key filters need a fixture,
 * because a refusal has two effects: the key is cleared and a beep sounds through a handler shared
 * by the whole program. The fixture puts in its own counting handler for each test and returns the
 * earlier one afterwards.
 */
#include "framework/base/key_filters.h"
#include "framework/base/lists.h"
#include "framework/base/texts.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

TEST(Texty, Filling)
{
    EXPECT_EQ(ZeroPad(7, 3), QStringLiteral("007"));
    EXPECT_EQ(ZeroPad4(12345, 3), QStringLiteral("12345"));
    EXPECT_EQ(ZeroPad(-1, 2), QStringLiteral("-1"));
    EXPECT_EQ(opakuj_znak(QLatin1Char('-'), 3), QStringLiteral("---"));
    EXPECT_EQ(opakuj_znak(QLatin1Char('-'), 0), QString());
    EXPECT_EQ(mezery(2), QStringLiteral("  "));
    EXPECT_TRUE(neprazdny(QStringLiteral(" \t a")));
    EXPECT_FALSE(neprazdny(QStringLiteral(" \t\r\n ")));
    EXPECT_TRUE(prazdny(QString()));
    // Kind 1 trims the left side and kind 2 the right. Kind 3 keeps the outer spaces, but a text
    // of spaces alone becomes empty.
    EXPECT_EQ(orez_mezery(1, QStringLiteral("  ab  ")), QStringLiteral("ab  "));
    EXPECT_EQ(orez_mezery(2, QStringLiteral("  ab  ")), QStringLiteral("  ab"));
    EXPECT_EQ(orez_mezery(3, QStringLiteral("  ab  ")), QStringLiteral("  ab  "));
    EXPECT_EQ(orez_mezery(3, QStringLiteral("   ")), QString());
    EXPECT_EQ(jen_cislice(QStringLiteral("a1-2/3č4")), QStringLiteral("1234"));
    // Positions count from the right, starting at 1. A position past the first digit gives 0, and
    // a negative number gives -1.
    EXPECT_EQ(cifra(12345, 1), 5);
    EXPECT_EQ(cifra(12345, 4), 2);
    EXPECT_EQ(cifra(12345, 7), 0);
    EXPECT_EQ(cifra(-1, 2), -1);

    // The last argument chooses the side: true fills on the left, false on the right. Text already
    // longer than the width is returned whole, not cut.
    EXPECT_EQ(dopln_text(QStringLiteral("12"), 5, QLatin1Char('0'), true), QStringLiteral("00012"));
    EXPECT_EQ(dopln_znaky(QStringLiteral("ab"), QLatin1Char('.'), 4, false), QStringLiteral("ab.."));
    EXPECT_EQ(dopln_text(QStringLiteral("abcdef"), 3, QLatin1Char('0'), true), QStringLiteral("abcdef"));
    EXPECT_EQ(dopln_hvezdicky(QStringLiteral("5"), 3), QStringLiteral("**5"));
    EXPECT_EQ(cislo_nebo_nula(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(cislo_nebo_nula(QStringLiteral(" 5")), QStringLiteral(" 5"));
    for (const char *kod : {"0", "3", "4", "5"})
        EXPECT_EQ(bez_kodu_0345(QString::fromLatin1(kod)), QString());
    // Only a text equal to one of the four codes is blanked, not one that merely contains them.
    EXPECT_EQ(bez_kodu_0345(QStringLiteral("03")), QStringLiteral("03"));
}

TEST(Texty, Splitting)
{
    // An empty part in the middle is kept, while a closing separator adds no part. The parts are
    // also trimmed.
    EXPECT_EQ(rozdel_text(QStringLiteral("a;;b;"), QLatin1Char(';')),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    EXPECT_EQ(rozdel_text(QStringLiteral(" a ; b "), QLatin1Char(';')),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(rozdel_posledni_mezera(QStringLiteral("Jan Novák ml")),
              std::make_pair(QStringLiteral("Jan Novák"), QStringLiteral("ml")));
    // Without a space the whole text lands in the second half and the first stays empty.
    EXPECT_EQ(rozdel_posledni_mezera(QStringLiteral("Novák")), std::make_pair(QString(), QStringLiteral("Novák")));
    EXPECT_EQ(obsah_zavorek(QStringLiteral("Sklad (hlavní)")), QStringLiteral("hlavní"));
    EXPECT_EQ(obsah_zavorek(QStringLiteral("bez")), QString());
    EXPECT_EQ(obsah_zavorek(QStringLiteral("konec(")), QString());
    EXPECT_EQ(cast_pred_lomitkem(QStringLiteral("123/45")), QStringLiteral("123"));
    EXPECT_EQ(cast_pred_lomitkem(QStringLiteral("123")), QStringLiteral("123"));
    // The part after the slash is filled with zeros to four places, unless it is empty.
    EXPECT_EQ(cast_za_lomitkem(QStringLiteral("123/45")), QStringLiteral("0045"));
    EXPECT_EQ(cast_za_lomitkem(QStringLiteral("123/")), QString());
    EXPECT_EQ(cast_za_lomitkem(QStringLiteral("123")), QString());
}

TEST(Texty, KeysFromValues)
{
    // The number is cut to whole and held between 0 and 999, so 1500 gives 999 and -4 gives 0.
    // Text that is no number counts as 0.
    struct { QVariant v; int n; } cases[] = {
        {QVariant(), 0}, {QVariant(QString()), 0}, {QVariant(12.9), 12}, {QVariant(1500), 999},
        {QVariant(-4), 0}, {QVariant(QStringLiteral(" 42 ")), 42}, {QVariant(QStringLiteral("x")), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v.toString().toStdString());
        EXPECT_EQ(cislo_0_999(c.v), c.n);
    }
    // The key is 3 * 1000 + 17, so the second value occupies the last three digits.
    EXPECT_EQ(dve_hodnoty_na_klic(QVariant(3), QVariant(QStringLiteral("17"))), 3017);
}

TEST(Texty, RateFromTaxAndBaseHalvesToEven)
{
    // Exact halves go to the even number: 12.5 gives 12 and 13.5 gives 14. A zero base gives 0,
    // and so does a quotient too large for a double.
    struct { double dan, zaklad, sazba; } cases[] = {
        {21, 100, 21}, {12.5, 100, 12}, {13.5, 100, 14}, {2.5, 20, 12}, {-21, 100, -21},
        {1, 0, 0},     {0, 0, 0},       {14.9, 100, 15}, {1e300, 1e-300, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.dan).arg(c.zaklad).toStdString());
        EXPECT_EQ(sazba_z_dane(c.dan, c.zaklad), c.sazba);
    }
}

TEST(Texty, AmountPaidByEmployee)
{
    // The line has fixed columns: the note starts at 2, and two amounts of 15 characters start at
    // 24 and 67. Each replacement is as long as what it covers, otherwise the later columns would
    // shift.
    QString radek(90, QLatin1Char(' '));
    radek.replace(0, 19, QStringLiteral("Penzijní (od pracov"));
    radek.replace(2, 14, QStringLiteral("(od pracovníka"));
    radek.replace(24, 15, QStringLiteral("       1 200,50"));
    radek.replace(67, 15, QStringLiteral("         100,00"));
    EXPECT_DOUBLE_EQ(castka_od_pracovnika(radek), 1300.5);
    // An amount that cannot be read adds nothing, and the other one still counts.
    radek.replace(67, 15, QStringLiteral("          chyba"));
    EXPECT_DOUBLE_EQ(castka_od_pracovnika(radek), 1200.5);
    // Without the note about the employee the result is zero, even though an amount is present.
    EXPECT_DOUBLE_EQ(castka_od_pracovnika(QStringLiteral("bez poznámky    1 200,50")), 0.0);
}

TEST(Seznamy, ListsAndRanges)
{
    // Ranges include both ends, so 80 belongs to 75-80. The two searches differ on other text:
    // cislo_v_seznamu reads "x" as 0 and so finds 0 there, while je_v_seznamu finds 23 inside
    // "a23b".
    struct { long long n; const char *seznam; bool cislo_v, je_v; } cases[] = {
        {7, "1-5, 7,9", true, true},  {6, "1-5, 7,9", false, false}, {3, "1-5, 7,9", true, true},
        {77, "0,5,23,75-80", true, true}, {74, "0,5,23,75-80", false, false},
        {80, "0,5,23,75-80", true, true}, {5, "", false, false}, {5, "  ", false, false},
        {0, "x", true, false},        {23, "a23b", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " in '" << c.seznam << "'");
        EXPECT_EQ(cislo_v_seznamu(c.n, QString::fromUtf8(c.seznam)), c.cislo_v);
        EXPECT_EQ(je_v_seznamu(c.n, QString::fromUtf8(c.seznam)), c.je_v);
    }
    EXPECT_TRUE(je_v_intervalu(5, QStringLiteral("1-9")));
    // Both bounds must be present and written without spaces, otherwise nothing lies in the
    // interval.
    EXPECT_FALSE(je_v_intervalu(5, QStringLiteral("-9")));
    EXPECT_FALSE(je_v_intervalu(5, QStringLiteral("1-")));
    EXPECT_FALSE(je_v_intervalu(5, QStringLiteral("1 - 9")));
    EXPECT_FALSE(je_v_intervalu(10, QStringLiteral("1-9")));
}

TEST(Seznamy, SelectionConditions)
{
    // A star selects everything, which is expressed as an empty condition.
    EXPECT_EQ(podminka_seznamu(QStringLiteral(" * "), QStringLiteral("MODUL")).value(), QString());
    EXPECT_EQ(podminka_seznamu(QStringLiteral("1, 3:5"), QStringLiteral("MODUL")).value(),
              QStringLiteral("(MODUL = 1 OR (MODUL >= 3 AND MODUL <= 5))"));
    // The condition becomes part of a query, so one bad item refuses the whole input instead of
    // being left out.
    for (const char *spatne : {"1,x", "1;2", "1:", "", "1' OR 1=1 --", "3:5:7"}) {
        SCOPED_TRACE(spatne);
        const auto r = podminka_seznamu(QString::fromUtf8(spatne), QStringLiteral("MODUL"));
        // The error text is read next, so the test must stop here if a condition came back.
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error().startsWith(QStringLiteral("Chybně zadaný výraz")));
    }

    // Each piece keeps its operator in front, and a first piece without one gets a plus. A lone
    // operator at the end remains as a piece of its own.
    EXPECT_EQ(rozloz_vyraz(QStringLiteral("m1:3+s5-s7")),
              (QStringList{QStringLiteral("+m1:3"), QStringLiteral("+s5"), QStringLiteral("-s7")}));
    EXPECT_EQ(rozloz_vyraz(QStringLiteral("-5x2/3+")),
              (QStringList{QStringLiteral("-5"), QStringLiteral("x2"), QStringLiteral("/3"), QStringLiteral("+")}));

    // The letter m selects by MODUL and s by SLOUPEC. Pieces with a plus are joined by OR into the
    // first condition, those with a minus go to the second. A number without a letter, as in the
    // next case, means SLOUPEC.
    const auto m = podminky_modulu(QStringLiteral("m1:3 + s5 - s7"));
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m->first, QStringLiteral("((MODUL >= 1 AND MODUL <= 3) OR SLOUPEC = 5)"));
    EXPECT_EQ(m->second, QStringLiteral("(SLOUPEC = 7)"));
    const auto cisla = podminky_modulu(QStringLiteral("4"));
    ASSERT_TRUE(cisla.ok());
    EXPECT_EQ(cisla->first, QStringLiteral("(SLOUPEC = 4)"));
    EXPECT_EQ(cisla->second, QString());
    EXPECT_EQ(podminky_modulu(QStringLiteral("*")).value(), std::make_pair(QString(), QString()));
    EXPECT_FALSE(podminky_modulu(QStringLiteral("m1+q2")).ok());
    EXPECT_FALSE(podminky_modulu(QStringLiteral("m")).ok());
}

// Replaces the beep with a counter, so that the tests run silently and can tell whether a refusal
// was announced.
class Filtry : public testing::Test {
protected:
    // nastavPipnuti hands back the handler it replaces. The new one captures this object, so
    // TearDown must remove it before the fixture is destroyed.
    void SetUp() override { m_predchozi = nastavPipnuti([this] { ++pipnuti; }); }
    void TearDown() override { nastavPipnuti(m_predchozi); }

    // True when the key passes the filter.
    template <typename F>
    bool projde(QChar key, F filtr)
    {
        const int pred = pipnuti;
        filtr(key);
        // A filter refuses a key by setting it to null. The beep has to go with that: none for an
        // accepted key, at least one for a refused key.
        EXPECT_EQ(key.isNull(), pipnuti != pred);
        return !key.isNull();
    }

    int pipnuti = 0;

private:
    std::function<void()> m_predchozi;
};

TEST_F(Filtry, WholeNumbers)
{
    // Mode 0 takes digits only, mode 1 allows a leading minus, mode 2 refuses it and mode 3
    // demands it before the first digit. The limit counts digits without the sign, so "-12" still
    // has room for a third. Backspace and Enter pass in any state, or a full field could not be
    // corrected.
    struct { char key; const char *text; int znamenko; int max; bool projde; } cases[] = {
        {'5', "", 0, 3, true},   {'a', "", 0, 3, false},  {'-', "", 1, 3, true},   {'-', "1", 1, 3, false},
        {'-', "", 2, 3, false},  {'-', "", 3, 3, true},   {'5', "", 3, 3, false},  {'5', "-", 3, 3, true},
        {'-', "-1", 3, 3, false}, {'4', "123", 0, 3, false}, {'4', "-12", 0, 3, true}, {'\b', "123", 0, 3, true},
        {'\r', "", 3, 3, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.key << "' into '" << c.text << "' mode " << c.znamenko);
        EXPECT_EQ(projde(QLatin1Char(c.key), [&](QChar &k) { filtr_cislo(k, QString::fromLatin1(c.text), c.znamenko, c.max); }),
                  c.projde);
    }
    EXPECT_FALSE(projde(QLatin1Char('x'), [](QChar &k) { filtr_delka(k, QStringLiteral("abc"), 3); }));
    EXPECT_TRUE(projde(QLatin1Char('\b'), [](QChar &k) { filtr_delka(k, QStringLiteral("abc"), 3); }));
    EXPECT_TRUE(projde(QLatin1Char('x'), [](QChar &k) { filtr_delka(k, QStringLiteral("ab"), 3); }));
}

TEST_F(Filtry, Decimals)
{
    // With two decimals allowed, a third is refused, and so are a second comma and a point. The
    // final argument 7 limits the digits, which is why "1234567" accepts no more.
    struct { char key; const char *text; int max_des; bool projde; } cases[] = {
        {'3', "12,5", 2, true}, {'3', "12,55", 2, false}, {',', "12,5", 2, false}, {',', "12", 2, true},
        {'.', "12", 2, false},  {'7', "1234567", 2, false}, {'\b', "12,55", 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.key << "' into '" << c.text << "'");
        EXPECT_EQ(projde(QLatin1Char(c.key), [&](QChar &k) { filtr_desetinne(k, QString::fromLatin1(c.text), 0, c.max_des, 7); }),
                  c.projde);
    }
}

} // namespace
