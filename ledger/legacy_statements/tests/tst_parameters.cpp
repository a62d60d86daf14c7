/*
 * Pins down the small notation in which a statement line names its accounts, and the functions
 * that read it. testuj_radek checks one text, nacti_parametry turns rows into a coded list up to
 * the first bad one, patri_do_radku decides whether an account belongs to a line and on what
 * condition, and vyhovujeHledani serves the search filter. They are called here with plain values,
 * mostly from tables of cases. Table, statement and line are inputs of the syntax check, since the
 * same text can be right in one line and wrong in another.
 */
#include "ledger/legacy_statements/parameters.h"

#include <gtest/gtest.h>

using namespace ledger::legacy;

namespace {
constexpr Tabulka H = Tabulka::Hospodarska, P = Tabulka::Prispevkova;
}

TEST(Parametry, SyntaxReportsThePositionOfTheFirstBadTerm)
{
    // Empty items are tolerated, so a doubled or trailing comma gives 0. Stars may replace digits
    // but not the first one. Letters after the slash need a full number before it: 501/AE passes,
    // 5*1/AE does not. Brackets must come in pairs.
    struct Pripad {
        Tabulka t;
        const char *vykaz;
        int radek;
        const char *parametr;
        // 0 means correct; otherwise it is the position, counted from 1, where the first bad item
        // begins. In the last case twelve items of four characters each, commas included, precede
        // 5X, so the answer is 49.
        int pozice;
    } pripady[] = {
        {H, "ROZVAHA", 5, "", 0},
        {H, "ROZVAHA", 5, "   ", 0},
        {H, "ROZVAHA", 5, "501, 5X1", 5},
        {H, "ROZVAHA", 5, "5X1", 1},
        {H, "ROZVAHA", 61, "k071", 0},
        {H, "ROZVAHA", 5, "011,k071", 0},
        {H, "ROZVAHA", 62, "k071", 1},
        {H, "ROZVAHA", 62, "011,k071", 5},
        {H, "VÝSLEDOVKA", 5, "k071", 1},
        {P, "ROZVAHA", 5, "k071", 1},
        {H, "ROZVAHA", 5, "K", 1},
        {H, "ROZVAHA", 5, "501,,502", 0},
        {H, "ROZVAHA", 5, "501 , 502", 0},
        {H, "ROZVAHA", 5, "501,", 0},
        {H, "ROZVAHA", 5, "*01", 1},
        {H, "ROZVAHA", 5, "5*1/0*0", 0},
        {H, "ROZVAHA", 5, "5**/***", 0},
        {H, "ROZVAHA", 5, "501/A", 1},
        {H, "ROZVAHA", 5, "501/AEX", 1},
        {H, "ROZVAHA", 5, "501/ae", 0},
        {H, "ROZVAHA", 5, "253/AÚ,312/AÚ", 0},
        {H, "ROZVAHA", 5, "5*1/AE", 1},
        {H, "ROZVAHA", 5, "336+,221-", 0},
        {H, "ROZVAHA", 5, "311/002-", 0},
        {H, "ROZVAHA", 5, "(501),(501/100)", 0},
        {H, "ROZVAHA", 5, "(501", 1},
        {H, "ROZVAHA", 5, "501)", 1},
        {H, "ROZVAHA", 5, "501*", 1},
        {P, "ROZVAHA", 5, "029,032,k089", 9},
        {H, "ROZVAHA", 5, "221-,231,232", 0},
        {H, "ROZVAHA", 5, "372,373,377-,379", 0},
        {H, "ROZVAHA", 5, "429,431+", 0},
        {H, "ROZVAHA", 5, "501,502,503,504,505,506,507,508,509,510,511,512,5X", 49},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.parametr);
        SCOPED_TRACE(p.radek);
        // The texts hold Czech letters, as in AÚ, so they must be decoded as UTF-8 for the check
        // to see one letter and not two.
        EXPECT_EQ(testuj_radek(p.t, QString::fromUtf8(p.vykaz), p.radek, QString::fromUtf8(p.parametr)), p.pozice);
    }
}

TEST(Parametry, SumRowsByStatementAndTable)
{
    EXPECT_TRUE(je_to_souctovy_radek(QLatin1Char('R'), H, 1));
    EXPECT_TRUE(je_to_souctovy_radek(QLatin1Char('R'), H, 117));
    EXPECT_FALSE(je_to_souctovy_radek(QLatin1Char('R'), H, 2));
    EXPECT_TRUE(je_to_souctovy_radek(QLatin1Char('R'), P, 202));
    EXPECT_FALSE(je_to_souctovy_radek(QLatin1Char('R'), P, 152));
    EXPECT_TRUE(je_to_souctovy_radek(QLatin1Char('V'), H, 63));
    EXPECT_FALSE(je_to_souctovy_radek(QLatin1Char('V'), H, 49));
    EXPECT_TRUE(je_to_souctovy_radek(QLatin1Char('V'), P, 59));
    EXPECT_FALSE(je_to_souctovy_radek(QLatin1Char('V'), P, 60));
    EXPECT_FALSE(je_to_souctovy_radek(QLatin1Char('P'), P, 1));
    int klicu = 0;
    for (QChar c : {QLatin1Char('R'), QLatin1Char('V'), QLatin1Char('P')})
        for (Tabulka t : {H, P})
            for (int r = 1; r <= 300; ++r)
                klicu += je_to_souctovy_radek(c, t, r);
    EXPECT_EQ(klicu, 86);
}

TEST(Parametry, ListStopsAtTheFirstBadRowWithItsText)
{
    // The empty parameter of the first row is valid. Row 2 holds a k item allowed in its line, row
    // 3 is bad, and row 4 is there to show that reading does not go on past the error.
    const std::vector<RadekParametru> radky{
        {1, QStringLiteral("ROZVAHA"), 1, {}, {}, {}},
        {2, QStringLiteral("ROZVAHA"), 5, {}, {}, QStringLiteral("011,k071")},
        {3, QStringLiteral("ROZVAHA"), 5, {}, {}, QStringLiteral("5X1")},
        {4, QStringLiteral("VÝSLEDOVKA"), 1, {}, {}, QStringLiteral("601")},
    };
    const SeznamParametru s = nacti_parametry(radky, H);
    EXPECT_EQ(s.polozky, (QStringList{QStringLiteral("R001"), QStringLiteral("R005011,k071")}));
    EXPECT_EQ(s.chyba, QStringLiteral("Výkaz: ROZVAHA, Řádek: 5, Parametr: 5X1"));
    EXPECT_EQ(zpravaLogickeChyby(H, s.chyba),
              QStringLiteral("Soubor \"ROVY_H_P.Db\" vykazuje logickou chybu.\nVýkaz: ROZVAHA, Řádek: 5, Parametr: 5X1\n\n"
                             "Nelze pokračovat - proveďte kontrolu a opravu."));
    // The same rows without the bad one read to the end, with an empty error text.
    const SeznamParametru ok = nacti_parametry({radky[0], radky[1], radky[3]}, H);
    EXPECT_TRUE(ok.chyba.isEmpty());
    EXPECT_EQ(ok.polozky.last(), QStringLiteral("V001601"));
}

TEST(Parametry, SelectionByExclusionSignedAndPlainTerms)
{
    // A bracketed item excludes its account wherever it stands, so (311),311 selects nothing from
    // 311, while 311,(311/005) loses just analytic 5. A sign does not exclude; it is returned as a
    // condition on the balance, for the whole synthetic account or for one analytic account.
    struct Pripad {
        const char *parametr;
        int su, au;
        bool patri;
        Podminka podminka;
        // Set when a k item selects the account, even if a plain item names it too, as in
        // k07*,071. With k(071),071 the plain item decides and the flag stays false.
        bool korekce;
    } pripady[] = {
        {"311,(311/005)", 311, 4, true, Podminka::Zadna, false},
        {"311,(311/005)", 311, 5, false, Podminka::Zadna, false},
        {"(311),311", 311, 1, false, Podminka::Zadna, false},
        {"336+", 336, 7, true, Podminka::SyntetikaKladna, false},
        {"336-", 336, 7, true, Podminka::SyntetikaZaporna, false},
        {"311/002+,311", 311, 2, true, Podminka::AnalytikaKladna, false},
        {"311/002+,311", 311, 3, true, Podminka::Zadna, false},
        // The synthetic rule decides before the analytic one, whatever the order of the terms.
        {"311/002-,311+", 311, 2, true, Podminka::SyntetikaKladna, false},
        {"011,k071", 71, 0, true, Podminka::Zadna, true},
        {"011,k071", 11, 3, true, Podminka::Zadna, false},
        {"k07*,071", 71, 0, true, Podminka::Zadna, true},
        {"5*1", 521, 0, true, Podminka::Zadna, false},
        {"5*1", 522, 0, false, Podminka::Zadna, false},
        {"5**/1*0", 501, 100, true, Podminka::Zadna, false},
        {"5**/1*0", 501, 101, false, Podminka::Zadna, false},
        {"501/AE,253/AÚ", 501, 0, false, Podminka::Zadna, false},
        {"k(071),071", 71, 0, true, Podminka::Zadna, false},
        {"", 501, 0, false, Podminka::Zadna, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.parametr);
        // The same parameter is tried with several analytic numbers, so its text alone would not
        // identify the failing case.
        SCOPED_TRACE(p.au);
        const Zarazeni z = patri_do_radku(QString::fromUtf8(p.parametr), {p.su, p.au});
        EXPECT_EQ(z.patri, p.patri);
        // Condition and correction flag are compared just for an account that belongs to the line;
        // the cases that expect false make no claim about them.
        if (z.patri) {
            EXPECT_EQ(z.podminka, p.podminka);
            EXPECT_EQ(z.korekce, p.korekce);
        }
    }
}

TEST(Parametry, SearchKeepsMasksThatCouldHoldTheAccount)
{
    // The searched text is compared as a beginning, separately with the part before the slash and
    // the part after it. So 31 fits 315 but not 321, and 5 fits 311/5** but not 311/005. One
    // fitting item is enough to keep the row, as 221,311+ shows for 311.
    struct Pripad {
        const char *hledany, *parametr;
        bool kept;
    } pripady[] = {
        {"5", "501", true},     {"5", "5*1", true},      {"5", "311/5**", true}, {"5", "311", false},
        {"5", "311/005", false}, {"311", "31*", true},    {"311", "3*1", true},   {"311", "312", false},
        {"311", "221,311+", true}, {"31", "315", true},   {"31", "321", false},   {"3", "k071", false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::string(p.hledany) + " in " + p.parametr);
        EXPECT_EQ(vyhovujeHledani(QString::fromUtf8(p.hledany), QString::fromUtf8(p.parametr)), p.kept);
    }
}
