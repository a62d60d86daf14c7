// The card's rules the pay run, the monthly report and the e-forms share.
#include "payroll/tables/card_rules.h"

#include <gtest/gtest.h>

namespace {

// A signature is required first. With one, an empty or blank text covers every month, spaces are
// ignored, and an unreadable part is skipped: "x, 3" covers month 3 while "x" alone covers none.
TEST(PravidlaKarty, TheDeclarationCoversTheSignedMonthsOrAllWithoutAList)
{
    const struct {
        bool podepsal;
        const char *mesice;
        int mesic;
        bool kryje;
    } pripady[] = {
        {true, "1-12", 3, true},  {true, "1-3, 6", 6, true}, {true, " 1 - 3 ,6", 2, true}, {true, "1-3, 6", 5, false},
        {true, "4-12", 3, false}, {true, "", 3, true},       {true, "  ", 11, true},       {false, "1-12", 3, false},
        {false, "", 3, false},    {true, "x, 3", 3, true},   {true, "x", 3, false},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(payroll::prohlaseni_na_mesic(c.podepsal, QString::fromLatin1(c.mesice), c.mesic), c.kryje)
            << c.podepsal << " '" << c.mesice << "' " << c.mesic;
    // The list helper itself finds no month in an empty text; treating empty as all months belongs
    // to prohlaseni_na_mesic().
    EXPECT_FALSE(payroll::mesic_v_seznamu(QString(), 1));
}

// In these cases settings 1 and 5 insure even at a zero base, 2 and 3 need a positive base, with
// 0.0005 counting as zero, and 4 does not insure at 30000.
TEST(PravidlaKarty, PensionInsuranceAndTheRecordsCode)
{
    const struct {
        int jakeSocialni;
        double zaklad;
        bool ucast;
    } ucast[] = {{1, 0, true},      {5, 0, true},     {2, 0, false},     {2, 4500, true},
                 {3, 0, false},     {3, 12000, true}, {4, 30000, false}, {3, 0.0005, false}};
    for (const auto &c : ucast)
        EXPECT_EQ(payroll::ucast_na_duchodovem(c.jakeSocialni, c.zaklad), c.ucast) << c.jakeSocialni << " " << c.zaklad;

    // The trimmed kind is followed by D for setting 5 or otherwise by a plus, then by another
    // plus. "1" gives "1D+" or "1++"; an empty kind stays empty.
    const struct {
        const char *druh;
        int jakeSocialni;
        const char *kod;
    } kody[] = {{"1", 1, "1++"}, {"T", 3, "T++"}, {" A ", 1, "A++"}, {"ZA", 5, "ZAD+"}, {"1", 5, "1D+"}, {"", 1, ""}};
    for (const auto &c : kody)
        EXPECT_EQ(payroll::kod_eldp(QString::fromLatin1(c.druh), c.jakeSocialni), QString::fromLatin1(c.kod)) << c.druh;
}

} // namespace
