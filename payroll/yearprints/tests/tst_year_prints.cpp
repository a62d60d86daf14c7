/*
 * Checks the yearly certificates, the tax summary, the taxpayer's declaration and the wage
 * compensation selection on small hand-made inputs. Most tests build payroll rows with the helpers
 * below, run a calculation and compare the resulting fields or the named print variables with
 * amounts worked out by hand. The database test instead drops and creates month tables in a
 * fixture company, since reading a year depends on which tables exist. The rate table is shared by
 * several tests, so changing one of its numbers shifts expected values in more than one place.
 */
#include "payroll/yearprints/year_prints.h"

#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The disability amounts are chosen so that their sums stay distinct: 420 + 1345 = 1765 is the
// combined credit that the disability tests below use.
Legislativa zakon2025()
{
    Legislativa l;
    l.sleva_na_dite_1 = 1267;
    l.sleva_na_dite_2 = 1860;
    l.sleva_na_dite_3 = 2320;
    l.SlevaNaDani_Mesicni_CastecneInvalidni = 210;
    l.SlevaNaDani_Mesicni_PlneInvalidni = 420;
    l.SlevaNaDani_Mesicni_ZTPP = 1345;
    return l;
}

// The braces fill RadekRoku by position: employee number, surname, month, module, amount, note.
// The number comes last among the parameters because these tests work with a single employee, 1.
RadekRoku r(int mesic, int modul, double hodnota, const QString &poznamka = {}, int cislo = 1)
{
    return {cislo, QStringLiteral("Novák"), mesic, modul, hodnota, poznamka};
}

// Lays a child out in fixed columns: 30 characters of surname, 20 of first name, 30 blanks, 13 for
// rc and 7 for the amount aligned right. The calculation takes the child apart again from this
// text, so a changed width would move the later columns.
QString poleDitete(const QString &prijmeni, const QString &jmeno, const QString &rc, int sleva)
{
    return prijmeni.leftJustified(30) + jmeno.leftJustified(20) + QString(30, QLatin1Char(' ')) + rc.leftJustified(13)
           + QString::number(sleva).rightJustified(7);
}

// A name that was never set gives an invalid QVariant, which differs from one set to an empty
// text. Tests that compare with QVariant() rely on that.
QVariant promenna(const Promenne &v, const QString &nazev)
{
    QVariant x;
    for (const auto &[n, h] : v)
        if (n == nazev)
            x = h; // the last setting wins, as in the report
    return x;
}

} // namespace

TEST(Potvrzeni, SpecialRateMonthsGoToTheirOwnCertificate)
{
    // Months 3 and 4 both count as withheld, because the month is picked by a note that contains
    // "srážková" anywhere. Only months 1 and 2 remain for the ordinary certificate, with 20000 + 0
    // of income.
    const std::vector<RadekRoku> radky = {
        r(1, 2, 20000), r(1, 63, 20000), r(1, 9, 1500, QStringLiteral("zálohová")), r(1, 66, 2570),
        r(2, 2, 0), // a zero gross wage still makes an income month
        r(3, 2, 8000), r(3, 61, 10001), r(3, 62, 8000), r(3, 9, 1200, QStringLiteral("srážková")),
        r(4, 2, 3000), r(4, 9, 450, QStringLiteral("x srážková"))};
    const Potvrzeni p = spocitej_potvrzeni(radky, 2025, zakon2025());
    EXPECT_EQ(p.prijmy, 20000);
    EXPECT_EQ(p.zuctovano, QStringLiteral("1,2"));
    EXPECT_EQ(p.dan_kladna, 1500);
    EXPECT_EQ(p.sleva_poplatnik, QStringLiteral("1"));

    // The premiums are rounded one by one: 10001 * 24.8 % = 2480.248 goes up to 2481, and 8000 * 9
    // % = 720 stays, 3201 together.
    const PotvrzeniZvl z = spocitej_potvrzeni_zvl(radky, 24.8, 9);
    EXPECT_EQ(z.prijmy, 11000) << "both special-rate months";
    EXPECT_EQ(z.dan, 1200) << "a note not beginning with the kind adds no tax";
    EXPECT_EQ(z.pojistne, 2481 + 720);
    const Promenne v2020 = promenne_potvrzeni_zvl(z, 2020, true, false);
    EXPECT_EQ(promenna(v2020, QStringLiteral("pojistne")).toString(), QStringLiteral("3201"));
    EXPECT_EQ(promenna(v2020, QStringLiteral("radek1")).toString(), QStringLiteral("11000"));
    EXPECT_EQ(promenna(v2020, QStringLiteral("radek2")).toString(), QStringLiteral("11000"));
    EXPECT_EQ(promenna(v2020, QStringLiteral("radek3")).toString(), QStringLiteral("1200"));
    EXPECT_EQ(promenna(v2020, QStringLiteral("dr_cr")).toString(), QStringLiteral("X"));
    EXPECT_EQ(promenna(v2020, QStringLiteral("dr_eu")).toString(), QString());
    EXPECT_EQ(promenna(promenne_potvrzeni_zvl(z, 2021, true, false), QStringLiteral("pojistne")).toString(), QStringLiteral("0"));
}

TEST(Potvrzeni, BonusesPremiumsAndTemplates)
{
    // The premiums are what the base holds above the wage: 13400.2 - 10000 = 3400.2, raised to
    // 3401. The base printed is then 10000 + 3401, not the 13400.2 of the row. The two negative
    // taxes add up to a positive 1200.
    const Potvrzeni p = spocitej_potvrzeni({r(1, 2, 10000), r(1, 63, 13400.2), r(1, 9, -500), r(2, 9, -700)}, 2020, zakon2025());
    const Promenne v = promenne_potvrzeni(p);
    EXPECT_EQ(promenna(v, QStringLiteral("dan_kladna")).toString(), QStringLiteral("0  Kč"));
    EXPECT_EQ(promenna(v, QStringLiteral("dan_zaporna")).toString(), QStringLiteral("1200  Kč"));
    EXPECT_EQ(promenna(v, QStringLiteral("pojistne")).toString(), QStringLiteral("3401  Kč")) << "rounded up";
    EXPECT_EQ(promenna(v, QStringLiteral("zaklad")).toString(), QStringLiteral("13401  Kč"));
    // These years stand at the edges where the template changes, so a shifted comparison shows up
    // here.
    for (const auto &[rok, sablona] : {std::pair{2018, "mz_pzp25"}, std::pair{2019, "mz_pzp27"}, std::pair{2023, "mz_pzp30"},
                                       std::pair{2024, "mz_pzp32"}})
        EXPECT_EQ(sablona_potvrzeni(rok), QString::fromLatin1(sablona)) << rok;
}

// Since 2021 the tax base holds no premiums: the income is what the advances were computed of,
// the wage compensation of a sickness included; before, the base's excess is the premiums.
TEST(Potvrzeni, IncomeIsWhatTheBaseTaxed)
{
    // The spacing matters, as the amount 5000 is read out of this note and taken off the base
    // before the rest is judged.
    const QString odJineho = QStringLiteral("  (od pracovníka 000005        5000,00  Kč)");
    struct Pripad {
        const char *nazev;
        int rok;
        std::vector<RadekRoku> radky;
        double prijmy, pojistne;
    };
    // In each case the rest is base - wages - another's income. The first has 56100 - 48000 =
    // 8100, which joins the income; the third has 17000 - 10000 - 5000 = 2000. Without base rows
    // the rest is negative and the income stays as it was. In 2020 the rest, 18400 - 10000 - 5000
    // = 3400, goes to the premiums instead.
    const Pripad pripady[] = {
        {"a sickness compensation beside the wage", 2026, {r(4, 2, 32000), r(4, 63, 32000), r(5, 2, 16000), r(5, 63, 24100)},
         56100, 0},
        {"another number's income taxed together", 2026, {r(1, 2, 10000), r(1, 63, 15000, odJineho)}, 10000, 0},
        {"a compensation and another's income", 2026, {r(1, 2, 10000), r(1, 63, 17000, odJineho)}, 12000, 0},
        {"no base rows", 2026, {r(1, 2, 10000), r(2, 3, 500)}, 10500, 0},
        {"the first year without premiums", 2021, {r(1, 2, 10000), r(1, 63, 10800)}, 10800, 0},
        {"a super-gross year", 2020, {r(1, 2, 10000), r(1, 63, 13400)}, 10000, 3400},
        {"a super-gross year with another's income", 2020, {r(1, 2, 10000), r(1, 63, 18400, odJineho)}, 10000, 3400},
    };
    for (const Pripad &c : pripady) {
        const Potvrzeni p = spocitej_potvrzeni(c.radky, c.rok, zakon2025());
        EXPECT_EQ(p.prijmy, c.prijmy) << c.nazev;
        EXPECT_EQ(p.pojistne, c.pojistne) << c.nazev;
        EXPECT_EQ(p.zaklad, c.prijmy + c.pojistne) << c.nazev;
    }
}

TEST(Potvrzeni, ChildrenAndDisabilitySlots)
{
    std::vector<RadekRoku> radky;
    // Eva comes before Adam in each month, so the order expected below can come only from sorting.
    // Her amount moves from the first rate to the second in July. The disability credit takes 1765
    // for months 1 to 4, 1345 for 5 to 8 and 420 for 9 to 12, which fills three slots.
    for (int m = 1; m <= 12; ++m) {
        radky.push_back(r(m, 88, 0, poleDitete(QStringLiteral("Nováková"), QStringLiteral("Eva"), QStringLiteral("150101-0002"), m <= 6 ? 1267 : 1860)));
        radky.push_back(r(m, 88, 0, poleDitete(QStringLiteral("Novák"), QStringLiteral("Adam"), QStringLiteral("120101-0001"), 1267)));
        radky.push_back(r(m, 67, m <= 4 ? 1765 : m <= 8 ? 1345 : 420));
    }
    radky.push_back(r(12, 67, 210)); // partial is not placed after three slots
    radky.push_back(r(1, 68, 335));
    const Potvrzeni p = spocitej_potvrzeni(radky, 2025, zakon2025());
    ASSERT_EQ(p.deti.size(), 2u);
    EXPECT_EQ(p.deti[0].cele_jmeno, QStringLiteral("Adam Novák")) << "birth-number order";
    EXPECT_EQ(p.deti[1].vyse[0], QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(p.deti[1].vyse[1], QStringLiteral("7,8,9,10,11,12"));
    EXPECT_EQ(p.deti[1].vyse[2], QString());
    const Promenne v = promenne_potvrzeni(p);
    EXPECT_EQ(promenna(v, QStringLiteral("ztp1_stupen")).toString(), QStringLiteral("Plná + ZTP/P"));
    EXPECT_EQ(promenna(v, QStringLiteral("ztp1_od_do")).toString(), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(promenna(v, QStringLiteral("ztp2_stupen")).toString(), QStringLiteral("ZTP/P"));
    EXPECT_EQ(promenna(v, QStringLiteral("ztp3_stupen")).toString(), QStringLiteral("Plná"));
    // A fourth slot is not even blanked, so the name must be absent altogether.
    EXPECT_EQ(promenna(v, QStringLiteral("ztp4_stupen")), QVariant());
    EXPECT_EQ(promenna(v, QStringLiteral("skola1")).toString(), QStringLiteral("studium - sleva na dani: 335 Kč"));
    EXPECT_EQ(promenna(v, QStringLiteral("dite2_vyse2")).toString(), QStringLiteral("7,8,9,10,11,12"));
    EXPECT_EQ(promenna(v, QStringLiteral("dite3_cele_jmeno")).toString(), QString()) << "cleared";
}

TEST(Sumar, MonthsByTaxKind)
{
    // March carries a withheld tax, April an advance and May no tax row at all, which gives one
    // month for each kind of summary. In April's note the first number field holds 12000.5; it
    // does not parse as a whole number, so the 12100 after it is not read either.
    const std::vector<RadekRoku> radky = {
        r(3, 2, 10000), r(3, 81, 2000), r(3, 83, 0), r(3, 84, 500), r(3, 64, 300), r(3, 65, 1000),
        r(3, 9, 150, QStringLiteral("srážková")),
        r(4, 2, 12000), r(4, 64, 1800), r(4, 9, 1800, QStringLiteral("zálohová  12000.5   12100")),
        r(5, 2, 7000)};
    const Sumar z = spocitej_sumar(radky, TypDane::Zalohova);
    EXPECT_EQ(z[2].hruba_mzda, 0) << "March was withheld";
    EXPECT_EQ(z[3].hruba_mzda, 12000);
    EXPECT_EQ(z[3].zaloha_po_sleve, 1800);
    EXPECT_EQ(z[3].mzda_vypoctena, 0) << "stops at the first text that is no number";
    const Sumar s = spocitej_sumar(radky, TypDane::Srazkova);
    // The total is 2000 + 0 + 500. The credit is the smaller of the advance 300 and the child
    // benefit 1000.
    EXPECT_EQ(s[2].odp_celkem, 2500);
    EXPECT_EQ(s[2].sleva_na_dani, 300);
    EXPECT_EQ(s[3].hruba_mzda, 0);
    const Sumar b = spocitej_sumar(radky, TypDane::BezIdentifikace);
    EXPECT_EQ(b[4].hruba_mzda, 7000);
    EXPECT_EQ(b[2].hruba_mzda + b[3].hruba_mzda, 0);
    // Months without rows still have their number and zeros, so the summary keeps twelve lines.
    EXPECT_EQ(b[0].mesic, 1);
    EXPECT_EQ(b[0].hruba_mzda, 0);
}

TEST(RokZTabulek, UnionOfExistingMonthsAndTheChildSlots)
{
    // The children's ages below are counted to this day, so the clock is fixed to make them hold
    // whenever the test runs.
    io::Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // With no month table left the result must be empty as an optional, which is not the same as a
    // year that has tables but no matching rows.
    for (int m = 1; m <= 12; ++m)
        mzdy.exec(QStringLiteral("DROP TABLE IF EXISTS ") + listina(m));
    EXPECT_FALSE(radky_roku(mzdy, 2).has_value());
    zaloz_vyplatni_listinu(mzdy, 1, 1);
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    RadekListiny a;
    a.Cislo_pracovnika = 2;
    a.Modul = 9;
    a.Hodnota = 100;
    a.Poznamka = QStringLiteral("zálohová");
    pripojRadek(mzdy, 3, a);
    // Module 2 is added after module 9 on purpose: the order by employee must put it first,
    // against the order of insertion.
    a.Modul = 2;
    pripojRadek(mzdy, 3, a);
    a.Cislo_pracovnika = 1;
    pripojRadek(mzdy, 1, a);
    const auto jeden = radky_roku(mzdy, 2);
    ASSERT_TRUE(jeden.has_value());
    ASSERT_EQ(jeden->size(), 2u);
    EXPECT_EQ(jeden->at(0).mesic, 3);
    // Number 0 means everyone. Employee 1 has only a January row and employee 2 two March rows,
    // three in all.
    const auto vsichni = radky_roku(mzdy, 0, modulySumare(), true);
    ASSERT_EQ(vsichni->size(), 3u);
    EXPECT_EQ(vsichni->at(0).cislo, 1);
    EXPECT_EQ(vsichni->at(1).modul, 2) << "by module within the month";

    mzdy.exec(QStringLiteral("DELETE FROM Deti"));
    // A turns 18 on the fixed day and B turned 26 the day before, so they stand at both ends of
    // the age range. C has order 4, which prints as "3.", and F is the sixth child, beyond the
    // five slots.
    const struct {
        const char *jmeno;
        int poradi;
        QDate narozen;
    } deti[] = {{"A", 1, QDate(2008, 3, 15)}, {"B", 2, QDate(2000, 3, 14)}, {"C", 4, QDate(2010, 1, 1)},
                {"D", 3, QDate(2011, 1, 1)}, {"E", 1, QDate(2012, 1, 1)}, {"F", 1, QDate(2013, 1, 1)}};
    for (const auto &d : deti)
        mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, Poradi, Datum_narozeni, rc) "
                                 "VALUES (2, 'O''Brien', :j, :p, :n, '')"),
                  {{QStringLiteral(":j"), QString::fromLatin1(d.jmeno)}, {QStringLiteral(":p"), d.poradi}, {QStringLiteral(":n"), d.narozen}});
    const std::vector<SlotDitete> s = sloty_deti(mzdy, 2);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].zletile, QStringLiteral("X")) << "18 today";
    EXPECT_EQ(s[1].zletile, QString()) << "26";
    EXPECT_EQ(s[2].poradi, QStringLiteral("3."));
    EXPECT_EQ(s[1].poradi, QStringLiteral("2."));
    EXPECT_EQ(s[4].jmeno, QStringLiteral("E"));
    EXPECT_EQ(s[0].prijmeni, QStringLiteral("O'Brien"));

    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '805101-1234' WHERE Cislo = 2"));
    EXPECT_EQ(rc_bez_pomlcek(mzdy, 2), QStringLiteral("8051011234"));
    // The fixed time was set by a static call and outlives this test's local objects, so it has to
    // be given back.
    io::Clock::reset();
}

TEST(Prohlaseni, OtherTaxpayerAndCredits)
{
    // 1765 is 420 + 1345, so the "ztpp" box is ticked while "rozsirena_invalidita" stays blank.
    // The other taxpayer's data is filled in before the yes flag is set, to show that the flag
    // alone decides whether it prints.
    Prohlaseni p;
    p.rok = 2025;
    p.legislativa = zakon2025();
    p.odpPoplatnik = 2570;
    p.odpInvalidita = 1765;
    p.jiny.jmeno = QStringLiteral("Jana");
    p.jiny.zvyhodneni = true;
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("poplatnik"), p).toString(), QStringLiteral("X"));
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("ztpp"), p).toString(), QStringLiteral("X"));
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("rozsirena_invalidita"), p).toString(), QString());
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_jmeno"), p).toString(), QString());
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_ne"), p).toString(), QStringLiteral("X"));
    // An invalid value here, against the blank text for the name above: tick boxes of the other
    // taxpayer have no value at all until the flag is set.
    EXPECT_FALSE(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_zvyhodneni"), p).isValid());
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("dite5_jmeno"), p).toString(), QString());
    EXPECT_FALSE(hodnota_prohlaseni(QStringLiteral("neco"), p).isValid());
    p.jiny.ano = true;
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_jmeno"), p).toString(), QStringLiteral("Jana"));
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_zvyhodneni"), p).toString(), QStringLiteral("X"));
    EXPECT_EQ(hodnota_prohlaseni(QStringLiteral("jiny_poplatnik_ne"), p).toString(), QString());
}

TEST(Nahrady, MonthBoundsAndEmptyBoxes)
{
    // An empty box and one holding only a blank both count as not filled in, so the range widens
    // to the whole year.
    const VyberNahrad v = vyber_nahrad(QString(), QStringLiteral(" "), false, 7);
    EXPECT_EQ(v.params.value(QStringLiteral(":od")).toInt(), 1);
    EXPECT_EQ(v.params.value(QStringLiteral(":do")).toInt(), 12);
    EXPECT_EQ(v.params.value(QStringLiteral(":cislo")).toInt(), 7);
    // With everyone selected the SQL has no :cislo, so no value may be bound to it.
    EXPECT_FALSE(vyber_nahrad(QStringLiteral("5"), QStringLiteral("3"), true, 0).params.contains(QStringLiteral(":cislo")));
}
