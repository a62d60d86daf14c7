/*
 * Checks the printed head count list by the texts that tisk_stavu places in its layout. The same
 * three rows are printed under each option, so the tests show which rows an option keeps, how
 * zeros and teacher marks appear, and that the summary covers rows that are not printed. An input
 * without rows is printed as well.
 */
#include "payroll/prints/head_counts_print.h"

#include "payroll/payslip/rounding.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

StavPracovnika stav(int cislo, const char *prijmeni, int fyzicky, double e, double p, double r, int ucitel = 0)
{
    StavPracovnika s;
    s.cislo = cislo;
    s.prijmeni = QString::fromUtf8(prijmeni);
    s.jmeno = QStringLiteral("Jan");
    s.fyzicky = fyzicky;
    s.evidencni = e;
    s.prepocteny = p;
    s.prumerny = r;
    s.ucitel = ucitel;
    return s;
}

} // namespace

TEST(StavyPracovnikuTisk, LinesMarkersNotesAndSumsByOption)
{
    // 0.125 and 0.375 are exact in binary, so both are true ties when rounded to two places; the
    // expected texts 0.12 and 0.38 show them going to the even digit. The third row has zeros
    // throughout, to be dropped by the option for workers with figures.
    const std::vector<StavPracovnika> radky{
        stav(1, "Bílý", 1, 1, 0.95, 0.95, 1),
        stav(2, "Černý", 0, zaokrouhleni::na_desetiny(0.125, 2), zaokrouhleni::na_desetiny(0.375, 2), 0, 2),
        stav(3, "Prázdný", 0, 0, 0, 0, 5),
    };
    // Month and year are set besides the title because the date in the print, 30.6.2025, is worked
    // out from them as the last day of the month.
    HlavickaTisku h;
    h.nadpis = QStringLiteral("EVIDENČNÍ  A  PŘEPOČTENÉ  STAVY  PRACOVNÍKŮ  6 / 2025");
    h.mesic = 6;
    h.rok = 2025;

    const auto vsichni = tisk_stavu(radky, VolbaStavu::Vsichni, h)->layout();
    EXPECT_EQ(tisk_stavu(radky, VolbaStavu::Vsichni, h)->page().width, 240);
    // contains compares whole entries of the list, so "U" is found only as a text of its own, not
    // inside a name or "UPV".
    const QStringList t = vsichni.texts(0);
    for (const char *c : {"EVIDENČNÍ  A  PŘEPOČTENÉ  STAVY  PRACOVNÍKŮ  6 / 2025", "( položkově  -  všichni  pracovníci )",
                          "k 30.6.2025", "Bílý Jan", "Černý Jan", "Prázdný Jan", "0.95", "0.12", "0.38", "U", "UPV",
                          "S o u č e t :", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    // Row 2 gives two of the six, its state and its last figure; row 3 gives the other four.
    EXPECT_EQ(t.count(QStringLiteral("..")), 6); // two physical states of 0 and four figures of 0
    EXPECT_TRUE(t.contains(QStringLiteral("1.12"))); // 1 + 0.12
    EXPECT_TRUE(t.contains(QStringLiteral("1.33"))); // 0.95 + 0.38

    // Row 2 stays although its physical state is 0, because it has other figures.
    const QStringList s = tisk_stavu(radky, VolbaStavu::JenSUdaji, h)->layout().texts(0);
    EXPECT_TRUE(s.contains(QStringLiteral("Černý Jan")));
    EXPECT_FALSE(s.contains(QStringLiteral("Prázdný Jan")));
    EXPECT_TRUE(s.contains(QStringLiteral("( položkově  -  jen  pracovníci  s  údaji )")));

    const QStringList sumar = tisk_stavu(radky, VolbaStavu::JenSumar, h)->layout().texts(0);
    EXPECT_FALSE(sumar.contains(QStringLiteral("Bílý Jan")));
    // 0.38 belongs to a single row and to no sum, so its absence shows that the rows themselves
    // are left out while the sums below still include them.
    EXPECT_FALSE(sumar.contains(QStringLiteral("0.38")));
    for (const char *c : {"( sumář  za  všechny  pracovníky )", "S o u č e t :", "1.12", "1.33", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(sumar.contains(QString::fromUtf8(c))) << c;

    // No rows: the header and a summary of zeros.
    const QStringList prazdna = tisk_stavu({}, VolbaStavu::Vsichni, h)->layout().texts(0);
    EXPECT_TRUE(prazdna.contains(QStringLiteral("0.00")));
    EXPECT_TRUE(prazdna.contains(QStringLiteral("p ř í j m e n í   -   j m é n o")));
}
