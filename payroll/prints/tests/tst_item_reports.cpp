/*
 * Checks the calculations behind four item reports: pension record sheets, children claimed for
 * tax, average earnings and overtime. Each takes payslip or gross wage rows and groups them into
 * one entry per worker, leaving out workers with nothing to show. Part of the data sits in the
 * rows' note as text with fixed positions, so the helpers build such texts to the exact width. The
 * pension and average reports also read the database, for cards, compensation records and gross
 * wage tables.
 */
#include "payroll/prints/item_reports.h"

#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// The name is the same for every worker number, so the rows can be told apart by number only.
RadekListiny l(int mesic, int cislo, int modul, double hodnota, const QString &poznamka = {}, int sloupec = 0)
{
    RadekListiny x;
    x.Mesic = mesic;
    x.Cislo_pracovnika = cislo;
    x.Prijmeni = QStringLiteral("Novák");
    x.Jmeno = QStringLiteral("Jan");
    x.Modul = modul;
    x.Sloupec = sloupec;
    x.Hodnota = hodnota;
    x.Poznamka = poznamka;
    return x;
}

// A sickness text with band days 1-4 of 2, 3, 5 and 7 days.
QString nemoc()
{
    // The head takes 5 + 8 + 9 = 22 characters. Days of bands 1 and 2 follow at positions 22 and
    // 25, those of bands 3 and 4 at 40 and 49; the zeros between them fill the places of the daily
    // rates. Moving any part shifts the days that are read.
    QString t = QStringLiteral("N0012") + QStringLiteral("01031503") + QStringLiteral("  1234,56");
    t = t.leftJustified(22, QLatin1Char(' ')) + QStringLiteral("002003");
    t = t.leftJustified(40, QLatin1Char('0')) + QStringLiteral("005");
    t = t.leftJustified(49, QLatin1Char('0')) + QStringLiteral("007");
    return t.leftJustified(58, QLatin1Char('0'));
}

// Fields of 30, 20, 30, 13 and 7 characters make a text of 100. leftJustified pads but does not
// cut here, so a longer name would push the birth number and the amount out of place.
QString dite(const char *prijmeni, const char *rc, int castka)
{
    return QString::fromUtf8(prijmeni).leftJustified(30) + QStringLiteral("Petr").leftJustified(20)
           + QStringLiteral("Praha").leftJustified(30) + QString::fromLatin1(rc).leftJustified(13)
           + QString::number(castka).rightJustified(7);
}

} // namespace

TEST(PolozkoveSestavy, PensionBandsByYear)
{
    // The year decides how many bands count: 2 + 3 = 5 in 2003, with the third band 10 in 2005,
    // and with all four 17 in 2008.
    const struct {
        int rok, dny;
    } pripady[] = {{2003, 5}, {2005, 10}, {2008, 17}};
    for (const auto &p : pripady)
        EXPECT_EQ(dny_davky_pro_evidenci(nemoc(), p.rok), p.dny) << p.rok;
    // A text beginning with P has no bands; its days follow the four characters of the document
    // number, here 120.
    EXPECT_EQ(dny_davky_pro_evidenci(QStringLiteral("P0012120"), 2025), 120);
    // Band fields without digits count 0.
    EXPECT_EQ(dny_davky_pro_evidenci(QStringLiteral("N0012010315031234,56").leftJustified(40, QLatin1Char('0')), 2025), 0);
    EXPECT_EQ(dny_davky_pro_evidenci(QString(), 2025), 0);
}

TEST(PolozkoveSestavy, PensionCompensationByNoteAndCard)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    const int cislo = pt::kartyFirmy26().front().Cislo;
    // The two records numbered 417 differ in month, so the number in a note is not enough to
    // choose between them: the 9 days of April must not get into March.
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Id_hrube, Mesic, Dnu_kalendarnich, Celkova_nahrada) "
                             "VALUES (:c, 417, 3, 4, 500), (:c, 417, 4, 9, 500), (:c, 1, 1, 2, 0)"),
              {{QStringLiteral("c"), cislo}});
    // The note counts when the whole of it is a record number and the row's column is among {12,
    // 13}. If "417 or 1=1" were read as 417, or column 99 accepted, 4 more days would be added and
    // the total would be 27.
    const std::vector<RadekListiny> radky{l(3, cislo, 2, 30000), l(3, cislo, 61, 30000), l(3, cislo, 5, 500, QStringLiteral("417"), 12),
                                          l(3, cislo, 5, 500, QStringLiteral("x"), 12),
                                          l(3, cislo, 5, 500, QStringLiteral("417 or 1=1"), 12),
                                          l(3, cislo, 5, 500, QStringLiteral("417"), 99), l(3, cislo, 4, 100, nemoc())};
    const auto r = evidencni_listy(mzdy, radky, {12, 13}, false, 2026, 3, 3);
    ASSERT_EQ(r.size(), 1u);
    // 4 of record 417 in March, 17 band days, 2 of a record without compensation.
    EXPECT_EQ(r[0].dnyDavek, 23);
    EXPECT_EQ(r[0].dnyPomeru, 31);
    // The module 61 row carries the same amount and must not be added to the gross wage.
    EXPECT_DOUBLE_EQ(r[0].hruba, 30000);
    // A worker without a card and without figures prints nothing; with a gross wage, 0 days.
    EXPECT_TRUE(evidencni_listy(mzdy, {l(3, 9999, 4, 0, nemoc())}, {}, true, 2026, 3, 3).empty());
    EXPECT_EQ(evidencni_listy(mzdy, {l(3, 9999, 2, 10)}, {}, true, 2026, 3, 3).at(0).dnyPomeru, 0);
}

TEST(PolozkoveSestavy, ChildrenLinesBirthYearsAndFooter)
{
    // The rows' value is 0 throughout; the amounts expected below come from the last 7 characters
    // of the note.
    const std::vector<RadekListiny> radky{
        l(1, 1, 88, 0, dite("Malý", "5001011234", 1267)), l(2, 1, 88, 0, dite("Malý", "5001011234", 1267)),
        l(1, 1, 88, 0, dite("Starý", "5101011234", 1000)), l(2, 1, 88, 0, dite("Starý", "5101011234", 2000)),
        l(1, 2, 88, 0, dite("Jediný", "", 500)),
    };
    const auto d = deti_pracovniku(radky, 2025);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].hlavicka, QStringLiteral("1 - Novák  Jan"));
    ASSERT_EQ(d[0].deti.size(), 3u); // equal texts one line, different amounts two
    EXPECT_EQ(d[0].deti[0].popis, QStringLiteral("Malý Petr, Praha, rod.č. 5001011234"));
    // The two-digit years 50 and 51 lie on either side of the change of century, so they fix where
    // it falls.
    EXPECT_FALSE(d[0].deti[0].starsi); // born 2050
    EXPECT_DOUBLE_EQ(d[0].deti[0].castky[2], 1267);
    EXPECT_TRUE(d[0].deti[1].starsi); // born 1951
    // February sums both lines that have an amount in it: 1267 + 2000.
    EXPECT_DOUBLE_EQ(d[0].soucet[2], 3267);
    // The footer belongs to a worker with several lines; for a single line it would repeat the
    // same amounts.
    EXPECT_TRUE(d[0].pata);
    EXPECT_FALSE(d[1].pata);
    EXPECT_FALSE(d[1].deti[0].starsi); // no birth number
}

TEST(PolozkoveSestavy, AveragesLessSicknessAndOvertimeLines)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // Only February gets a gross wage table, though the period is January to March, so the other
    // two months have to be passed over.
    zaloz_hrube_mzdy(mzdy, 2);
    RadekHrubych h;
    h.Mesic = 2;
    h.Cislo_pracovnika = 5;
    h.Modul = 4;
    h.Dny_neod = 5;
    h.Hod_neod = 40;
    pripojRadek(mzdy, 2, h);
    // The absence from the gross wages is taken off the payslip sums: 60 - 5 = 55 days and 480 -
    // 40 = 440 hours. Worker 6, with nothing but 8 hours, is left out.
    const auto p = prumery(mzdy, {l(1, 5, 2, 90000), l(1, 5, 51, 60), l(1, 5, 53, 480), l(1, 6, 55, 8)}, 1, 3);
    ASSERT_EQ(p.pocet(), 1);
    EXPECT_DOUBLE_EQ(p.radky[0].dny, 55);
    EXPECT_DOUBLE_EQ(p.radky[0].hodiny, 440);
    EXPECT_DOUBLE_EQ(p.prijem, 90000);

    std::vector<RadekHrubych> hr;
    for (int m = 1; m <= 12; ++m) {
        RadekHrubych x;
        x.Mesic = m;
        x.Cislo_pracovnika = 1;
        // Overtime is read from the position chosen, here 2, which is Kc2. The 100 in Kc1 is there
        // to show up in the sums if the wrong position were taken.
        x.Kc2 = m == 3 ? 4 : 0;
        x.Kc1 = 100;
        hr.push_back(x);
        x.Cislo_pracovnika = 2;
        x.Kc2 = 0;
        hr.push_back(x);
    }
    // The rows were made month by month. The stable sort groups them by worker and keeps each
    // worker's months in order.
    std::stable_sort(hr.begin(), hr.end(), [](auto &a, auto &b) { return a.Cislo_pracovnika < b.Cislo_pracovnika; });
    const Prescasy pr = prescasy(hr, 2);
    // Worker 2 has zeros in the chosen position for the whole year and gets no line, in spite of
    // the amounts in Kc1.
    ASSERT_EQ(pr.radky.size(), 1u);
    EXPECT_EQ(pr.radky[0].cislo, 1);
    EXPECT_DOUBLE_EQ(pr.mesice[3], 4);
    EXPECT_DOUBLE_EQ(pr.celkem, 4);
    EXPECT_EQ(poznamka_pozice(2), QStringLiteral("Hodiny se sumarizovaly z druhého čísla v pořadí hrubých mezd."));
    // The positions end at 4, so 5 gives an empty result.
    EXPECT_TRUE(prescasy(hr, 5).radky.empty());
}
