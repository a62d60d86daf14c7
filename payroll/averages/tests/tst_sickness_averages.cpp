/*
 * Tests the sickness averages from the small date rules up to a full run. The first tests call the
 * functions for the reference period, the column check, days of employment and days of sickness
 * directly. The fixture then prepares two company years, fills the payroll rows and compares both
 * the returned rows and the averages stored on the employee cards.
 */
#include "payroll/averages/sickness_averages.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

// The period is the twelve months before the chosen one, so for January it lies wholly in the
// previous year and the current year's label stays empty.
TEST(SicknessAverages, ReferencePeriod)
{
    const auto kveten = payroll::referencni_obdobi(5, 2026);
    EXPECT_EQ(payroll::mesice_roku(kveten, 2025), QStringLiteral("Měsíce: 5, 6, 7, 8, 9, 10, 11, 12"));
    EXPECT_EQ(payroll::mesice_roku(kveten, 2026), QStringLiteral("Měsíce: 1, 2, 3, 4"));
    const auto leden = payroll::referencni_obdobi(1, 2026);
    EXPECT_EQ(payroll::mesice_roku(leden, 2025), QStringLiteral("Měsíce: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"));
    EXPECT_EQ(payroll::mesice_roku(leden, 2026), QStringLiteral("Měsíce: "));
    EXPECT_EQ(payroll::nadpis_prumeru_na_nemoc(5, 2026), QStringLiteral("VÝPOČET  PRŮMĚRŮ  NA  NEMOC  pro  měsíc  květen 2026"));

    // January needs no column of 2026, because no month of its period falls there; from February
    // on, one is required.
    EXPECT_EQ(payroll::kontrola_sloupcu_nemoc(1, 2026, 5, 1, 0), QString());
    EXPECT_EQ(payroll::kontrola_sloupcu_nemoc(2, 2026, 5, 1, 0), QStringLiteral("Nevybrali jste žádný sloupec pro rok 2026."));
    EXPECT_EQ(payroll::kontrola_sloupcu_nemoc(2, 2026, 5, 0, 3), QStringLiteral("Nevybrali jste žádný sloupec pro rok 2025."));
    EXPECT_EQ(payroll::kontrola_sloupcu_nemoc(2, 2026, 0, 0, 3), QString()); // no previous year's columns
}

TEST(SicknessAverages, DaysOfEmploymentAndSickness)
{
    const QDate nastup(2025, 3, 15);
    struct Pripad {
        QDate od, do_;
        int rok, mesic, dny;
    };
    // An empty date means no limit on that side. Starting on 15 March leaves 31 - 14 = 17 days,
    // leaving on 10 April gives 10, and an end before the start gives 0.
    const Pripad pripady[] = {
        {nastup, {}, 2025, 3, 17},
        {nastup, {}, 2025, 2, 0},
        {nastup, {}, 2025, 4, 30},
        {{}, {}, 2024, 2, 29},
        {nastup, QDate(2025, 4, 10), 2025, 4, 10},
        {nastup, QDate(2025, 3, 14), 2025, 3, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << "/" << p.mesic);
        EXPECT_EQ(payroll::dny_pomeru_v_mesici(p.od, p.do_, p.rok, p.mesic), p.dny);
    }
    EXPECT_TRUE(payroll::byl_v_pomeru(nastup, 2025, 3, 2026));
    EXPECT_FALSE(payroll::byl_v_pomeru(nastup, 2025, 2, 2026));
    EXPECT_TRUE(payroll::byl_v_pomeru({}, 2025, 1, 2026));

    struct Nemoc {
        const char *text;
        int mesic, rok, dny;
    };
    // From the sixth character the text holds day and month of the start and of the end, without a
    // year: 28120301 is 28 December to 3 January. A start later in the calendar than the end
    // therefore belongs to the year before. Text without readable digits there counts as 0 days.
    const Nemoc nemoci[] = {
        {"NEM  28120301", 1, 2026, 3},  // began the year before
        {"NEM  28120301", 12, 2026, 0}, // its December days belong to the year before
        {"NEM  05021402", 2, 2026, 10},
        {"NEM  280201031", 2, 2024, 2}, // a leap February
        {"MATERSKA 12", 1, 2026, 0},    // no period in a short text
        {"NEM  xx120301", 1, 2026, 0},
    };
    for (const Nemoc &n : nemoci) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(payroll::dny_nemoci_v_mesici(QString::fromUtf8(n.text), n.mesic, n.rok), n.dny);
    }
}

class SicknessRun : public ::testing::Test {
protected:
    pt::Firma26 firma;
    QString slozkaLoni = firma.tree().addCompany(QStringLiteral("FIRMA25")) + QStringLiteral("/Mzdy");
    db::Database mzdy{firma.mzdy()};
    db::Database loni{slozkaLoni};

    // Appends a row without creating the listing, so the month has to be set up with
    // zaloz_vyplatni_listinu first.
    static void radek(db::Database &d, int mesic, int cislo, int modul, int sloupec, double hodnota,
                      const QString &poznamka = {})
    {
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(d, mesic, r);
    }
    double prumer(int cislo, int mesic)
    {
        return mzdy.scalar(QStringLiteral("SELECT Prum_nemoc_%1 FROM Os_karty WHERE Cislo = :c").arg(mesic),
                           {{QStringLiteral("c"), cislo}})
            .toDouble();
    }
};

TEST_F(SicknessRun, DailyAverageOverTheReferenceYear)
{
    // Last year gets all twelve months and this year just January to April, which covers the
    // period for May exactly.
    for (int m = 1; m <= 12; ++m) {
        payroll::zaloz_vyplatni_listinu(loni, m, 1);
        if (m <= 4)
            payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
    }
    // Employee 1 (number 11 last year): 30 000 a month, a column not ticked beside it.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cislo_min_rok = 11 WHERE Cislo = 1"));
    for (int m = 1; m <= 12; ++m) {
        // January to April of last year lie outside the period; their 99999 would spoil the base
        // if they were counted.
        radek(loni, m, 11, 1, 1, m >= 5 ? 30000 : 99999);
        radek(loni, m, 11, 1, 2, 5000);
        radek(loni, m, 1, 1, 1, 777); // last year's number 1 is someone else
    }
    for (int m = 1; m <= 4; ++m)
        radek(mzdy, m, 1, 1, 1, 30000);
    // Employee 2: no number last year, 10 000 in-kind in January, sick 28.12.-3.1., 2 days excluded in February.
    radek(mzdy, 1, 2, 3, 4, 10000);
    // The note supplies the sick days; the amount 1234 belongs to module 4, which is not selected,
    // and must stay out of the base.
    radek(mzdy, 1, 2, 4, 0, 1234, QStringLiteral("NEM  28120301"));
    payroll::tabulky::zaloz_nahrady(mzdy);
    mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Vyloucene_dny) VALUES (2, 2, 2)"));
    // Marker values that show later which cards and months the run wrote to.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Prum_nemoc_5 = 77, Prum_nemoc_4 = 44"));

    payroll::ZadaniPrumeruNaNemoc z;
    z.mesic = 5;
    z.sloupceLoni = {1};
    z.sloupceLetos = {1};
    z.sloupceLetosModul3 = {4};
    z.filtr.cisloDo = 3;
    z.zapsat = true;
    const auto v = payroll::spocitej_prumery_na_nemoc(firma.kontext(), z);
    // Employee 3 is within the filter but has no base, so no row is returned, although the card's
    // average is still set to 0.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].cislo, 1);
    // 12 × 30000 = 360000, and 360000 / 365 = 986.301, stored as 986.30. The 5000 in the unticked
    // column 2 are left out.
    EXPECT_DOUBLE_EQ(v[0].zaklad, 360000);
    EXPECT_EQ(v[0].kalendarniDny, 365);
    EXPECT_DOUBLE_EQ(v[0].denni, 986.30);
    EXPECT_DOUBLE_EQ(v[0].zaklady[0], 30000); // May of last year
    EXPECT_EQ(v[0].dny[9], 28);               // February of this year

    EXPECT_EQ(v[1].cislo, 2);
    EXPECT_EQ(v[1].dny[8], 31 - 3);
    EXPECT_EQ(v[1].dny[9], 28 - 2);
    // January to April have 31 + 28 + 31 + 30 = 120 days. Last year's months add none, because
    // employee 2 has no number there.
    EXPECT_EQ(v[1].kalendarniDny, 120 - 3 - 2);
    EXPECT_DOUBLE_EQ(v[1].denni, 86.96); // 10 000 / 115 = 86.9565

    EXPECT_DOUBLE_EQ(prumer(1, 5), 986.30);
    EXPECT_DOUBLE_EQ(prumer(2, 5), 86.96);
    EXPECT_DOUBLE_EQ(prumer(3, 5), 0);  // in the filter without a base
    EXPECT_DOUBLE_EQ(prumer(7, 5), 77); // outside the filter
    EXPECT_DOUBLE_EQ(prumer(1, 4), 44); // other months stay
    EXPECT_EQ(payroll::chybejici_mesice_nemoc(firma.kontext(), 5), QString());
    // Moving to June brings May 2026 into the period, and that listing was not created.
    EXPECT_EQ(payroll::chybejici_mesice_nemoc(firma.kontext(), 6), QStringLiteral("V roce 2026 neexistuje měsíc 5\n"));
}

} // namespace
