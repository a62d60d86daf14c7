/*
 * Checks the herd diary: the lines denik_zvirat makes from animals and group movements of one
 * month, the state stav_k_prvnimu gives for the first day of a month, and the texts that show
 * weight and value with their corrections. The tests fill the fixture's database and then read it
 * through nacti, which has to follow the inserts. The diary lines are signed, so together with the
 * opening state they can be added up.
 */
#include "livestock/data/tests/movementfixture.h"
#include "livestock/herd/diary.h"

using namespace livestock;
using namespace livestock::stado;

namespace {

class DenikZvirat : public zvp::Zvirata {
protected:
    // Movements 30 and 31 are the codes given to weight gains and to value increases, and the
    // tests look for them in the lines. With polozkove off, gains are summed into one line instead
    // of one per animal.
    std::vector<RadekDeniku> denik(int mesic, bool polozkove)
    {
        c.nacti(zvirata);
        ZadaniDeniku z;
        z.mesic = mesic;
        z.rok = 2024;
        z.polozkove = polozkove;
        z.pohybPrirustku = 30;
        z.pohybPovyseni = 31;
        return denik_zvirat(zvirata, c, z);
    }
};

TEST_F(DenikZvirat, AnimalEnteredAndRetiredInTheMonthWithItsGain)
{
    kategorie(120, 2);
    kategorie(130, 2);
    zvire(120, 1, 7, {{QStringLiteral("mesic_zuctovani_zar"), 3}, {QStringLiteral("Pohyb_zar"), 5},
                      {QStringLiteral("Datum_zarazeni"), QStringLiteral("2024-03-02")}, {QStringLiteral("kg_0"), 100},
                      {QStringLiteral("koruny_0"), 5000}, {QStringLiteral("mesic_zuctovani_vyr"), 3},
                      {QStringLiteral("Pohyb_vyr"), 60}, {QStringLiteral("Datum_vyrazeni"), QStringLiteral("2024-03-20")},
                      {QStringLiteral("kg_3"), 25}, {QStringLiteral("kg_kor_3"), -3}, {QStringLiteral("koruny_3"), 900}});
    // Its entry and retirement are not posted either, so the diary stays at three lines.
    zvire(130, 1, 8, {}); // no gain: no summary line
    for (bool polozkove : {true, false}) {
        SCOPED_TRACE(polozkove);
        const auto r = denik(3, polozkove);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].Ksp, 1);
        EXPECT_EQ(r[0].kg_pohyb, 100);
        EXPECT_DOUBLE_EQ(r[0].Cena, 5000);
        EXPECT_EQ(r[1].Ksp, -1);
        // The animal leaves with all it has gathered: 100 + 25 - 3 = 122 kg and 5000 + 900 = 5900,
        // both negative. The price is per kilogram and rounded to two decimals, 48.36.
        EXPECT_EQ(r[1].kg_pohyb, -122);
        EXPECT_DOUBLE_EQ(r[1].Koruny, -5900);
        EXPECT_DOUBLE_EQ(r[1].Cena, std::round(5900.0 / 122 * 100) / 100);
        // A gain has no day of its own, so it is dated to the last day of the month and follows
        // the retirement. The summed line has no single movement or animal, hence -1 and -999.
        EXPECT_EQ(r[2].Datum, QDate(2024, 3, 31));
        EXPECT_EQ(r[2].kg_pohyb + r[2].kg_kor, 22);
        EXPECT_EQ(r[2].Pohyb, polozkove ? 30 : -1);
        EXPECT_EQ(r[2].Inv_cislo, polozkove ? 7 : -999);
        EXPECT_EQ(r[2].text, polozkove ? QStringLiteral("přírůstek") : QStringLiteral("přír./povýš. sumární"));
        // The animal came and went within the month, so the lines must cancel out: 1 - 1 pieces,
        // 100 - 122 + 22 kg and 5000 - 5900 + 900 crowns.
        int kusy = 0, kg = 0;
        double kc = 0;
        for (const RadekDeniku &d : r)
            kusy += d.Ksp, kg += d.kg_pohyb + d.kg_kor, kc += d.Koruny + d.Koruny_kor + d.Kcs_Him;
        EXPECT_EQ(kusy, 0);
        EXPECT_EQ(kg, 0);
        EXPECT_NEAR(kc, 0, 0.001);
    }
}

TEST_F(DenikZvirat, StateAtTheFirstAndGroupLines)
{
    kategorie(110, 1);
    kategorie(140, 3);
    hromadny(110, 1, 3, 300.4, 3000, 0);
    hromadny(110, 1, 2, 200, 2000, 2, 5);
    hromadny(110, 1, -1, -100, -1000, 3, 60);
    zvire(140, 1, 9, {{QStringLiteral("kcs_0"), 9000}, {QStringLiteral("kcs_3"), 100}});
    c.nacti(zvirata);
    // The state excludes the month asked for: 110 in month 3 has the opening 3 pieces and the 2 of
    // February, but not the March issue. Weight comes in whole kilograms, so 300.4 gives 300. For
    // 140 the increase in kcs_3 shows only from month 4.
    const struct {
        int kategorie, mesic, kusy;
        double kg, kc;
    } pripady[] = {{110, 1, 3, 300, 3000}, {110, 3, 5, 500, 5000}, {140, 1, 1, 0, 9000}, {140, 4, 1, 0, 9100}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.kategorie * 100 + p.mesic);
        const StavDeniku s = stav_k_prvnimu(zvirata, c, p.kategorie, 1, p.mesic);
        EXPECT_EQ(s.kusy, p.kusy);
        EXPECT_DOUBLE_EQ(s.kg, p.kg);
        EXPECT_DOUBLE_EQ(s.kc, p.kc);
    }
    const auto r = denik(3, false);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Kusy, -1);
    EXPECT_EQ(r[0].Pohyb, 60);
    // The increase of 140 keeps movement 31 even in the summed diary, carries no date and has its
    // amount in Kcs_Him.
    EXPECT_EQ(r[1].Pohyb, 31);
    EXPECT_FALSE(r[1].Datum.isValid());
    EXPECT_DOUBLE_EQ(r[1].Kcs_Him, 100);
}

TEST(DenikTexty, WeightAndValueWithOrApartFromTheCorrection)
{
    // The flag adds the correction in, 25 - 3 = 22; otherwise it follows a slash with its sign.
    // Dots stand for nothing at all, so a correction alone still prints its zero, as in 0/+4.
    const struct {
        int kg, kor;
        bool s;
        const char *text;
    } kg[] = {{25, -3, true, "22"}, {25, -3, false, "25/-3"}, {25, 3, false, "25/+3"}, {0, 0, false, ".."},
              {0, 4, false, "0/+4"}, {7, 0, false, "7"}};
    for (const auto &p : kg)
        EXPECT_EQ(zobrazit_kilogramy(p.kg, p.kor, p.s), QString::fromUtf8(p.text)) << p.text;
    EXPECT_EQ(Zobrazit_koruny(900, -100, true), QStringLiteral("800").rightJustified(15));
    EXPECT_EQ(Zobrazit_koruny(900, 100, false), QStringLiteral("900/+100").rightJustified(15));
    EXPECT_EQ(Zobrazit_koruny(0, 0, false), QStringLiteral("     ..."));
}

} // namespace
