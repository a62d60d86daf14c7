/*
 * Checks what the prints of averages, overtime, children and pension sheets make of finished
 * results. The structures are filled by hand, without a database, and the layout's texts are
 * searched for quotients, marks and captions. Zeros and missing divisors matter most here, since
 * they are printed as dots.
 */
#include "payroll/prints/item_reports_print.h"

#include <gtest/gtest.h>

using namespace payroll::tisky;

TEST(PolozkoveSestavyTisk, AveragesOvertimeChildrenAndPension)
{
    HlavickaTisku h;
    h.nadpis = QStringLiteral("PRŮMĚRNÉ  VÝDĚLKY  leden - březen 2025");
    h.rok = 2025;

    Prumery p;
    p.radky.push_back({5, QStringLiteral("Novák Jan"), 90000, 55, 440});
    // Income without days or hours leaves nothing to divide by, so its two averages must come out
    // as dots.
    p.radky.push_back({6, QStringLiteral("Bez Dnů"), 1000, 0, 0});
    p.prijem = 91000;
    p.dny = 55;
    p.hodiny = 440;
    // The 3 is the number of months: 90000 / 3 = 30000.00 a month, 90000 / 55 = 1636.36 a day and
    // 90000 / 440 = 204.55 an hour.
    const QStringList t = tisk_prumeru(p, 3, h)->layout().texts(0);
    for (const char *c : {"90000.00", "30000.00", "1636.36", "204.55", "Počet pracovníků:", "Celkový součet:", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(t.count(QStringLiteral("..")), 2); // the worker without days and hours
    // An empty result still prints, with dots where an average cannot be formed.
    EXPECT_TRUE(tisk_prumeru(Prumery{}, 3, h)->layout().texts(0).contains(QStringLiteral("..")));

    Prescasy pr;
    RadekPrescasu x;
    x.cislo = 1;
    x.jmeno = QStringLiteral("Novák  Jan");
    x.mesice[3] = 4;
    x.celkem = 4;
    pr.radky.push_back(x);
    pr.mesice[3] = 4;
    pr.celkem = 4;
    const auto prescasy = tisk_prescasu(pr, 2, h);
    EXPECT_EQ(prescasy->page().width, 305);
    const QStringList tp = prescasy->layout().texts(0);
    EXPECT_TRUE(tp.contains(QStringLiteral("Hodiny se sumarizovaly z druhého čísla v pořadí hrubých mezd.")));
    EXPECT_TRUE(tp.contains(QStringLiteral("Novák  Jan")));
    // The month captions do not depend on the data: December is there although only March has
    // hours.
    EXPECT_TRUE(tp.contains(QStringLiteral("prosinec")));

    DetiPracovnika d;
    d.hlavicka = QStringLiteral("1 - Novák  Jan");
    // The true marks an older child, which is printed as "***". pata stays unset, so the footer
    // line must be missing.
    d.deti.push_back({QStringLiteral("Starý Petr, Praha, rod.č. 5101011234"), {}, true});
    d.deti.back().castky[1] = 1267;
    const QStringList td = tisk_deti({d}, h)->layout().texts(0);
    EXPECT_TRUE(td.contains(QStringLiteral("DĚTI  UPLATŇOVANÉ  PRO  DAŇOVÉ  ZVÝHODNĚNÍ")));
    EXPECT_TRUE(td.contains(QStringLiteral("***")));
    EXPECT_TRUE(td.contains(QStringLiteral("1267")));
    EXPECT_FALSE(td.contains(QStringLiteral("Děti uplatňované pro daňové zvýhodnění za pracovníka celkem:")));

    // The two zeros look different in print: a number of days becomes "..", an amount becomes
    // "..." followed by two spaces.
    const QStringList te = tisk_evidencnich_listu({{7, QStringLiteral("Dvořák Petr"), 0, 23, 30000, 0}}, h)->layout().texts(0);
    for (const char *c : {"..", "23", "30000.00", "...  ", "peněžitá pomoc"})
        EXPECT_TRUE(te.contains(QString::fromUtf8(c))) << c;
}
