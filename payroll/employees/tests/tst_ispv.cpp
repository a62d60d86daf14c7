/*
 * Tests the ISPV rows from their text to their value, and the search for free employee numbers.
 * Rows are read from two ini files, one common and one individual, their placeholders are
 * replaced, and then calls starting with @ and formulas starting with # are evaluated. The
 * function evaluator is passed in, so small lambdas stand in for it and no database is needed.
 * Formulas number rows from 1, while the string lists are indexed from 0.
 */
#include "payroll/employees/ispv.h"
#include "platform/io/inifile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Fills the list with empty rows up to kRadkuIspv, so a test lists only the rows it cares about.
QStringList hodnoty(std::initializer_list<const char *> prvni)
{
    QStringList h;
    for (const char *t : prvni)
        h << QString::fromUtf8(t);
    while (h.size() < kRadkuIspv)
        h << QString();
    return h;
}

} // namespace

TEST(IspvVzorec, LeftToRightWithZeroOperandsSkippedAndFailuresZero)
{
    // Rows 1 to 9. Row 8 is no number, and row 9 has a decimal point where a comma is expected, so
    // a formula using either gives 0.
    const QStringList h = hodnoty({"100", "50", "2", "0", "12,5", "-12,5", "12,25", "abc", "1.5"});
    const struct {
        // The number after the comma is the count of decimals, and a formula without it gives 0.
        // There is no operator precedence: #1+2*3,0 is (100 + 50) * 2 = 300. A zero operand after
        // * or / is skipped, so #1*4,0 and #1/4,0 both stay at 100. Halves round away from zero:
        // 12,5 gives 13 and -12,5 gives -13.
        const char *vzorec;
        double vysledek;
    } pripady[] = {
        {"#1-2,0", 50},  {"#1+2*3,0", 300}, {"#1/3,2", 50},  {"#1*4,0", 100}, {"#4-1,0", -100},
        {"#1-2", 0},     {"#1+,0", 0},      {"#5,0", 13},    {"#6,0", -13},   {"#7,1", 12.3},
        {"#1+8,0", 0},   {"#1+9,0", 0},     {"#36,0", 0},    {"#1,x", 0},     {"#1/4,0", 100},
        {"#1--2,0", 0},  {"#10,0", 0},
    };
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(Vypocti_ispv_vzorec(QString::fromUtf8(p.vzorec), h), p.vysledek) << p.vzorec;
}

TEST(IspvVzorec, PeriodsOfTheClosedHalfYear)
{
    // Start values that are no periods, to show that an empty text leaves both outputs untouched.
    QString obdobi = QStringLiteral("x"), odLedna = QStringLiteral("y");
    Ispv_obdobi(QString(), obdobi, odLedna);
    EXPECT_EQ(obdobi, QStringLiteral("x"));
    EXPECT_EQ(odLedna, QStringLiteral("y"));
    Ispv_obdobi(QStringLiteral("2. pololetí"), obdobi, odLedna);
    // For the second half-year the two periods differ: the half itself, and the year from January.
    // For the first half they are the same.
    EXPECT_EQ(obdobi, QStringLiteral("7:12"));
    EXPECT_EQ(odLedna, QStringLiteral("1:12"));
    Ispv_obdobi(QStringLiteral("1. pololetí"), obdobi, odLedna);
    EXPECT_EQ(obdobi, QStringLiteral("1:6"));
    EXPECT_EQ(odLedna, QStringLiteral("1:6"));
}

TEST(IspvPredpis, EmployeeRowsFillFromCommonAndReplacePlaceholders)
{
    QTemporaryDir dir;
    io::IniFile sum(dir.filePath(QStringLiteral("Ispv_sum.ini")));
    io::IniFile ind(dir.filePath(QStringLiteral("Ispv_ind.ini")));
    // Placeholders are written in mixed case here and in lower case below; #OB and #ob must both
    // become the period.
    ASSERT_TRUE(sum.writeString(QStringLiteral("CISLO_0"), QStringLiteral("RADEK_1"), QStringLiteral("@hr(#OB,#pr,m1,Kc_cel,0)")));
    ASSERT_TRUE(sum.writeString(QStringLiteral("CISLO_0"), QStringLiteral("RADEK_2"), QStringLiteral("společný")));
    ASSERT_TRUE(sum.writeString(QStringLiteral("MI"), QStringLiteral("RADEK_3"), QStringLiteral("@ci(#ob,*,m61,0)")));
    ASSERT_TRUE(ind.writeString(QStringLiteral("CISLO_7"), QStringLiteral("RADEK_2"), QStringLiteral("vlastní")));
    ASSERT_TRUE(ind.writeString(QStringLiteral("CISLO_5"), QStringLiteral("RADEK_1"), QStringLiteral("x")));
    // Leaves the section CISLO_5 empty, for the check that a section counts even without rows.
    ASSERT_TRUE(ind.deleteKey(QStringLiteral("CISLO_5"), QStringLiteral("RADEK_1")));

    // Row 1 comes from the common section, with #OB replaced by 1:12 and #pr by 7. Row 2 exists in
    // both files, and the employee's own text wins.
    const QStringList sedm = radky_pracovnika(sum, ind, 7, QStringLiteral("1:12"));
    ASSERT_EQ(sedm.size(), kRadkuIspv);
    EXPECT_EQ(sedm[0], QStringLiteral("@hr(1:12,7,m1,Kc_cel,0)"));
    EXPECT_EQ(sedm[1], QStringLiteral("vlastní"));
    EXPECT_EQ(radky_pracovnika(sum, ind, 3, QStringLiteral("1:6"))[1], QStringLiteral("společný"));
    const QStringList organizace = radky_organizace(sum, QStringLiteral("7:12"));
    EXPECT_EQ(organizace[2], QStringLiteral("@ci(7:12,*,m61,0)"));
    // Returns the length of the call it receives. @ci(7:12,*,m61,0) has 17 characters, so "17"
    // proves that the evaluator got the text with the period filled in.
    const VyhodnoceniFunkce f = [](const QString &v) -> io::Result<QVariant> { return QVariant(v.size()); };
    EXPECT_EQ(Ispv_hodnota_globalni(organizace, 3, f).value(), QStringLiteral("17"));
    EXPECT_EQ(Ispv_hodnota_globalni(organizace, 22, f).value(), QString());
    // Plain text is passed through; had it been evaluated, the result would be 7, its length.
    EXPECT_EQ(Ispv_hodnota_individualni(sedm, 2, f).value(), QStringLiteral("vlastní"));

    EXPECT_TRUE(Ma_individualni_ispv(ind, 7));
    EXPECT_TRUE(Ma_individualni_ispv(ind, 5)) << "an empty section still counts";
    EXPECT_FALSE(Ma_individualni_ispv(ind, 3));
}

TEST(IspvPredpis, RowsEvaluateCallsThenFormulasInOrder)
{
    // Row 1 has blanks around the call, which must be trimmed before f sees it. Row 3 adds 2,5 and
    // 40 and rounds 42,5 to 43. Row 4 refers to itself while it still holds formula text, so it
    // gives 0. Row 5 is 2,5 * 40 = 100.
    QStringList radky = hodnoty({" @a ", "40", "#1+2,0", "#4,0", "#1*2,0", "text"});
    const VyhodnoceniFunkce f = [](const QString &v) -> io::Result<QVariant> {
        if (v == QStringLiteral("@a"))
            return QVariant(2.5);
        return io::Result<QVariant>::failure(QStringLiteral("Chybně zadaný výraz: ") + v);
    };
    const io::Result<QStringList> h = vyhodnot_radky(radky, f);
    ASSERT_TRUE(h.ok()) << h.error().toStdString();
    EXPECT_EQ((*h)[0], QStringLiteral("2,5"));
    EXPECT_EQ((*h)[2], QStringLiteral("43"));
    EXPECT_EQ((*h)[3], QStringLiteral("0")) << "a formula row below is not a number yet";
    EXPECT_EQ((*h)[4], QStringLiteral("100"));
    EXPECT_EQ((*h)[5], QStringLiteral("text"));

    // One failing call fails the whole list, and the evaluator's message comes through unchanged.
    radky[1] = QStringLiteral("@zle");
    const io::Result<QStringList> chyba = vyhodnot_radky(radky, f);
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(chyba.error(), QStringLiteral("Chybně zadaný výraz: @zle"));
}

TEST(VolnaCisla, GapsBelowTheHighestNumber)
{
    // A gap of one number is written alone, a longer one as a range. Numbers above the highest
    // used one are not counted, so an empty list gives none, and the repeated 3 opens no gap.
    const struct {
        std::vector<int> cisla;
        QStringList radky;
        int pocet;
    } pripady[] = {
        {{1, 2, 5, 6, 9}, {QStringLiteral("3 až 4"), QStringLiteral("7 až 8")}, 4},
        {{2, 4}, {QStringLiteral("1"), QStringLiteral("3")}, 2},
        {{}, {}, 0},
        {{1, 3, 3, 4}, {QStringLiteral("2")}, 1},
    };
    for (const auto &p : pripady) {
        const VolnaCisla v = volna_cisla(p.cisla);
        EXPECT_EQ(v.radky, p.radky);
        EXPECT_EQ(v.pocet, p.pocet);
    }
    EXPECT_EQ(celkem_volnych(4), QStringLiteral("Celkem 4 volných čísel."));
}
