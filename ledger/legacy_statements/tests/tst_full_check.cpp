/*
 * Tests the full parameter check as data in and text lists out, with no window or database.
 * uplnaKontrola takes parameter rows and the chart of accounts as pairs of synthetic and analytic
 * number. Its result holds lists by index: 0 syntax, 1 repeated accounts, 2 partners of bracketed
 * items, 3 plus and minus partners, 4 chart accounts against parameters, 5 parameters absent from
 * the chart. A check with no finding yields the bezChyby() block, not an empty list.
 */
#include "ledger/legacy_statements/full_check.h"

#include <gtest/gtest.h>

using namespace ledger::legacy;

namespace {
// Builds a row from the three fields these tests vary. fromUtf8 is needed because names such as
// VÝSLEDOVKA carry Czech letters.
RadekParametru r(const char *vykaz, int radek, const char *parametr)
{
    return {0, QString::fromUtf8(vykaz), radek, {}, {}, QString::fromUtf8(parametr)};
}

// The chart defaults to empty, which would leave the parameters without matching accounts; the
// tests that omit it therefore look at lists 0 to 3.
VysledekKontroly kontroluj(std::vector<RadekParametru> radky, std::vector<std::pair<int, int>> osnova = {})
{
    return uplnaKontrola(radky, Tabulka::Hospodarska, osnova);
}

// The rule that closes a group of repeated accounts in list 1.
const QString kPomlcky(28, QLatin1Char('-'));
} // namespace

TEST(UplnaKontrola, WorkListEntries)
{
    struct Pripad {
        const char *polozka, *text;
    } pripady[] = {{"501", "501/***   501       R005 "},
                   {"(501/100)", "501/100   (501/100) R005 "},
                   {"k071", "071/***   k071      R005 "},
                   {"311/00*-", "311/00*   311/00*-  R005 "},
                   {"253/AÚ", "253/***   253/AÚ    R005 "}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.polozka);
        EXPECT_EQ(polozkaKontroly(QString::fromUtf8(p.polozka), QLatin1Char('R'), 5).text(), QString::fromUtf8(p.text));
    }
    // A star on the left accepts any digit in its place. The shorter 501/1 fails against 501/200
    // because 1 meets 2 right after the slash.
    EXPECT_TRUE(shodaPoPozicich(QStringLiteral("501/***"), QStringLiteral("501/100")));
    EXPECT_TRUE(shodaPoPozicich(QStringLiteral("5**/***"), QStringLiteral("501/100")));
    EXPECT_FALSE(shodaPoPozicich(QStringLiteral("502/***"), QStringLiteral("501/100")));
    EXPECT_FALSE(shodaPoPozicich(QStringLiteral("501/1"), QStringLiteral("501/200")));
}

TEST(UplnaKontrola, SyntaxAndRepeatedAccounts)
{
    const VysledekKontroly v = kontroluj({r("ROZVAHA", 5, "501, 5X1"), r("ROZVAHA", 9, "501/100"), r("VÝSLEDOVKA", 3, "601")});
    EXPECT_EQ(v.seznamy[0], QStringList{QStringLiteral("R:   řádek 005:   chyba na posici 5")});
    EXPECT_EQ(v.seznamy[1], (QStringList{QStringLiteral("501        R  ř. 005"), QStringLiteral("501/100    R  ř. 009"), kPomlcky}));
    EXPECT_EQ(v.seznamy[2], bezChyby());
    EXPECT_EQ(bezChyby().last(), QString(28, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY"));

    // A bracketed item is no repetition, and finds its one partner in another row.
    const VysledekKontroly z = kontroluj({r("ROZVAHA", 5, "501"), r("ROZVAHA", 9, "(501)")});
    EXPECT_EQ(z.seznamy[1], bezChyby());
    EXPECT_EQ(z.seznamy[2], bezChyby());
}

TEST(UplnaKontrola, BracketsAndPlusMinusPartners)
{
    // The number in each message is the count of partners found. A bracketed item needs exactly
    // one plain partner, so both 0 and 2 are errors, and one in its own row does not count:
    // 501,(501) still reports 0.
    struct Pripad {
        std::vector<RadekParametru> radky;
        int kontrola;
        QStringList ocekavane;
    } pripady[] = {
        {{r("ROZVAHA", 9, "(501)")}, 2, {QStringLiteral("R:   ř. 009: počet účtů bez závorky 0")}},
        {{r("ROZVAHA", 5, "501"), r("ROZVAHA", 7, "501"), r("ROZVAHA", 9, "(501)")},
         2,
         {QStringLiteral("R:   ř. 009: počet účtů bez závorky 2")}},
        {{r("ROZVAHA", 9, "501,(501)")}, 2, {QStringLiteral("R:   ř. 009: počet účtů bez závorky 0")}},
        {{r("ROZVAHA", 10, "311+")}, 3, {QStringLiteral("R:   ř. 010:   účet 311+:    počet účtů 311-:   0")}},
        {{r("ROZVAHA", 10, "311+"), r("ROZVAHA", 80, "311-")}, 3, bezChyby()},
        // The minus half takes the annex too; the plus half does not.
        {{r("PŘÍLOHA", 4, "311-"), r("PŘÍLOHA", 5, "312+")}, 3, {QStringLiteral("P:   ř. 004:   účet 311-:    počet účtů 311+:   0")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.ocekavane.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(kontroluj(p.radky).seznamy[size_t(p.kontrola)], p.ocekavane);
    }
}

TEST(UplnaKontrola, ChartAndParametersCoverEachOther)
{
    const VysledekKontroly v = kontroluj({r("ROZVAHA", 5, "501"), r("ROZVAHA", 7, "(501/200)"), r("VÝSLEDOVKA", 3, "5**/***,602"),
                                          r("PŘÍLOHA", 2, "501/AE")},
                                         {{311, 0}, {501, 100}, {501, 200}, {502, 0}});
    EXPECT_EQ(v.seznamy[4], (QStringList{QStringLiteral("účet 311/000  načtený  0 krát"), QStringLiteral("účet 501/100  načtený  2 krát"),
                                         QStringLiteral("účet 501/200  načtený  2 krát")}));
    // The annex takes part in this direction: its 501/AE is listed as missing from the chart next
    // to 602.
    EXPECT_EQ(v.seznamy[5], (QStringList{QStringLiteral("V  řádek  003  účet  602  není v osnově."),
                                         QStringLiteral("P  řádek  002  účet  501/AE  není v osnově.")}));
    // Findings are indented by two spaces in print. The text ends with a rule and a blank line, so
    // the rule is the last but one entry.
    const QStringList tisk = radkyRozdilu(v);
    EXPECT_EQ(tisk.mid(0, 3), (QStringList{QStringLiteral("DIFERENCE ZADANÝCH PARAMETRŮ"), QStringLiteral("  (rozvaha a výkaz zisku)"), QString()}));
    EXPECT_TRUE(tisk.contains(QStringLiteral("OSNOVA ANO - PARAMETRY NE")));
    EXPECT_FALSE(tisk.contains(QStringLiteral("KONTROLA LOGICKÝCH VAZEB")));
    EXPECT_TRUE(tisk.contains(QStringLiteral("  účet 501/100  načtený  2 krát")));
    EXPECT_EQ(tisk.last(), QString());
    EXPECT_EQ(tisk.at(tisk.size() - 2), QStringLiteral("  ") + QString(47, QLatin1Char('-')));
}
