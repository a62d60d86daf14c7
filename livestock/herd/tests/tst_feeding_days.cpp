/*
 * Checks how feeding days are counted: one day for each animal on each day it is in the herd. The
 * helper spocitej takes the whole path, reading lines from the database for a kind of print,
 * passing them through a work table and counting them per category and stable, while bad dates go
 * to a callback. The results are arrays indexed by month or by day of the month, both from 1. The
 * last test feeds lines straight to the counting, without a database.
 */
#include "livestock/data/tests/movementfixture.h"
#include "livestock/herd/feeding_days.h"

using namespace livestock;
using namespace livestock::stado;

namespace {

class KrmneDnyTest : public zvp::Zvirata {
protected:
    // Writes a group movement with a date of its own, since the day decides the count. A null date
    // with month 0 serves as an opening state.
    void hromadnyDne(int kat, int staj, int ksp, const QDate &datum, int mesic)
    {
        HromadnyPohyb h;
        h.Kategorie = kat;
        h.Staj = staj;
        h.Pohyb = ksp < 0 ? 51 : 1;
        h.Ksp = ksp;
        h.Datum_pohybu = datum;
        h.mesic_zuctovani = mesic;
        zvirataHromadna().insert(zvirata, h);
    }
    // Messages about bad dates are dropped unless the caller passes a list for them.
    std::vector<KrmneDny> spocitej(TiskKrmnychDni tisk, int rok, int mesic, QStringList *chyby = nullptr)
    {
        const auto radky = pres_pracovni_tabulku(zvirata, nacti_radky_krmnych_dni(zvirata, tisk, rok, mesic));
        return spocitej_krmne_dny(radky, rok, mesic, [chyby](const QString &t) {
            if (chyby)
                chyby->append(t);
        });
    }
};

TEST_F(KrmneDnyTest, OpeningHerdCountsEveryDayAndLeapYears)
{
    hromadnyDne(110, 1, 10, QDate(2022, 12, 31), 0);
    // Ten animals to the end of March make 90 days, so 900, in 2023 and 91 days, so 910, in 2024.
    // The opening state dated before the year counts from 1 January.
    for (const auto &[rok, doBrezna] : {std::pair{2023, 900}, std::pair{2024, 910}}) {
        SCOPED_TRACE(rok);
        const auto v = spocitej(TiskKrmnychDni::Sumarni, rok, 3);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].krmne_dny[3], 310);
        EXPECT_EQ(v[0].dny_se_zviraty[3], 31);
        EXPECT_DOUBLE_EQ(prumer(v[0].krmne_dny[3], v[0].dny_se_zviraty[3]), 10.0);
        EXPECT_EQ(v[0].krmne_dny_od_pocatku(3), doBrezna);
        EXPECT_EQ(v[0].stav[31], 10);
    }
}

TEST_F(KrmneDnyTest, EntryCountsItsDayRetirementDoesNotAndStatesCarryOver)
{
    kategorie(210, 2);
    zvire(210, 1, 1, {{QStringLiteral("Datum_zarazeni"), QStringLiteral("2024-04-10")},
                      {QStringLiteral("mesic_zuctovani_zar"), 4}});
    zvire(210, 2, 2, {{QStringLiteral("Datum_zarazeni"), QStringLiteral("2023-06-01")},
                      {QStringLiteral("Datum_vyrazeni"), QStringLiteral("2024-04-10")},
                      {QStringLiteral("mesic_zuctovani_vyr"), 4}});
    // A retirement that is not posted keeps the animal in the herd.
    zvire(210, 3, 3, {{QStringLiteral("Datum_vyrazeni"), QStringLiteral("2024-02-01")}});
    const auto v = spocitej(TiskKrmnychDni::Sumarni, 2024, 4);
    ASSERT_EQ(v.size(), 3u);
    // The day of entry counts, so 10 to 30 April is 21 days. The day of retirement does not, so
    // the second animal has 1 to 9 April, 9 days, after a full March.
    EXPECT_EQ(v[0].krmne_dny[4], 21);
    EXPECT_EQ(v[0].dny_se_zviraty[4], 21);
    EXPECT_EQ(v[0].krmne_dny[3], 0);
    EXPECT_EQ(v[1].krmne_dny[4], 9);
    EXPECT_EQ(v[1].krmne_dny[3], 31);
    EXPECT_EQ(v[1].zmena[10], -1);
    EXPECT_EQ(v[2].krmne_dny_od_pocatku(4), 31 + 29 + 31 + 30);
}

TEST_F(KrmneDnyTest, HerdIssueLowersTheStateFromItsDayAndANegativeStateCounts)
{
    hromadnyDne(110, 1, 10, QDate(), 0);
    hromadnyDne(110, 1, -3, QDate(2024, 3, 5), 3);
    hromadnyDne(110, 1, 4, QDate(2024, 3, 7), 3);
    hromadnyDne(120, 1, -2, QDate(2024, 3, 30), 3);
    const auto v = spocitej(TiskKrmnychDni::DenniStavy, 2024, 3);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].zmena[5], -3);
    EXPECT_EQ(v[0].stav[4], 10);
    EXPECT_EQ(v[0].stav[5], 7);
    EXPECT_EQ(v[0].stav[7], 11);
    // Days 1 to 4 have 10 animals, days 5 and 6 have 7, and days 7 to 31 have 11: 40 + 14 + 275 =
    // 329.
    EXPECT_EQ(v[0].krmne_dny[3], 4 * 10 + 2 * 7 + 25 * 11);
    // A state of -2 on 30 and 31 March still makes two days with animals, and lowers the feeding
    // days by 4.
    EXPECT_EQ(v[1].dny_se_zviraty[3], 2);
    EXPECT_EQ(v[1].krmne_dny[3], -4);
}

TEST_F(KrmneDnyTest, YearlyReportBoundsByThePostingMonth)
{
    hromadnyDne(110, 1, 5, QDate(2024, 2, 1), 4);
    zvire(110, 2, 1, {{QStringLiteral("Datum_zarazeni"), QStringLiteral("2024-02-01")},
                      {QStringLiteral("mesic_zuctovani_zar"), 4}});
    zvire(110, 3, 2, {{QStringLiteral("Datum_vyrazeni"), QStringLiteral("2024-02-01")},
                      {QStringLiteral("mesic_zuctovani_vyr"), 4}});
    // All three movements are dated in February but posted in April. Asked for March, the yearly
    // print goes by posting month: the entries are not in yet and the retired animal still is. The
    // summary print goes by date, so the five and the one count for all 31 days and the retired
    // animal is gone.
    const struct {
        TiskKrmnychDni tisk;
        int stajI, staj2, staj3;
    } pripady[] = {{TiskKrmnychDni::Rocni, 0, 0, 31}, {TiskKrmnychDni::Sumarni, 5 * 31, 31, 0}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.tisk));
        const auto v = spocitej(p.tisk, 2024, 3);
        std::map<int, int> brezen;
        for (const KrmneDny &k : v)
            brezen[k.Staj] = k.krmne_dny[3];
        EXPECT_EQ(brezen[1], p.stajI);
        EXPECT_EQ(brezen[2], p.staj2);
        EXPECT_EQ(brezen[3], p.staj3);
    }
}

TEST_F(KrmneDnyTest, BadAndLaterYearDatesAreReportedAndNotCounted)
{
    hromadnyDne(110, 1, 10, QDate(2024, 3, 1), 3);
    hromadnyDne(110, 1, 5, QDate(2025, 3, 1), 3);
    QStringList chyby;
    const auto v = spocitej(TiskKrmnychDni::Sumarni, 2024, 3, &chyby);
    ASSERT_EQ(chyby.size(), 1);
    // The text shows day and month only, so the wrong year 2025 cannot be seen in it.
    EXPECT_EQ(chyby[0], QStringLiteral("Chybné datum:\n\nkategorie 110\nstáj 1\nzadané datum: 01.03\n\n"
                                       "Datum je chybné - nezapočítávám."));
    EXPECT_EQ(v[0].krmne_dny[3], 310);
    // Outside the days of its month, as a line written straight into the work table may be.
    RadekKrmnychDni r{110, 1, 30, 2, 2024, 1};
    chyby.clear();
    spocitej_krmne_dny({r}, 2024, 3, [&](const QString &t) { chyby << t; });
    EXPECT_EQ(chyby.size(), 1);
}

TEST(KrmneDnySoucet, CategoryAverageDividesByItsLongestStable)
{
    // Zeros for the date make the first line an opening state of 2, which gives 31 * 2 = 62. The
    // second adds 4 from 17 March, 15 days and 60 feeding days.
    RadekKrmnychDni a{110, 1, 0, 0, 0, 2}, b{110, 2, 17, 3, 2024, 4};
    const auto v = spocitej_krmne_dny({a, b}, 2024, 3, {});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].dny_se_zviraty[3], 15);
    const KrmneDny s = soucet_kategorie(v, 3);
    EXPECT_EQ(s.krmne_dny[3], 62 + 60);
    // Feeding days, states and changes add up over the stables, but days with animals take the
    // largest, 31 and not 31 + 15. Otherwise the average number of animals would come out too low.
    EXPECT_EQ(s.dny_se_zviraty[3], 31);
    EXPECT_EQ(s.dny_od_pocatku(3), 31 + 29 + 31);
    EXPECT_EQ(s.stav[31], 6);
    EXPECT_EQ(s.zmena[17], 4);
}

} // namespace
