// The levies of 2025, the minimum health levy test, the holiday query and the fixed salaries
// over small month tables.
#include "payroll/prints/fixed_salaries.h"
#include "payroll/prints/levies_report.h"
#include "payroll/prints/levy_test.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/golden_march.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/db/fields.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// Fixture with a company of its own and an empty payroll list for March. GoogleTest builds it anew
// for each test, so rows written by one test never reach another. TestZP below builds on it and
// adds June.
class Mesic : public ::testing::Test {
protected:
    Mesic() : mzdy(firma.mzdy()) { zaloz_vyplatni_listinu(mzdy, 3, 1); }
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {}, int mesic = 3)
    {
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        // There is no column part here, so module 87 gives 8700. The tests on this fixture tell
        // rows apart by module, value and note.
        r.Mod_sl = modul * 100;
        pripojRadek(mzdy, mesic, r);
    }
    // Must stay declared before mzdy: the database is built from firma.mzdy(), and members are
    // destroyed in reverse order, so the company outlives the database opened on it.
    pt::Firma26 firma;
    db::Database mzdy;
};

TEST_F(Mesic, LeviesByInsurerTaxesAndDiscounts)
{
    // Rows 1 and 2 share the number 11 but not the name. They have to end up in one insurer,
    // grouped by the number, with the trailing blanks and the tab cut from the name.
    radek(1, 87, 20000.10, QStringLiteral("11   VZP ČR  \t"));
    radek(2, 87, 10000, QStringLiteral("11   jiný název"));
    radek(3, 87, 5000, QStringLiteral("07   Vojenská"));
    // Somebody taxed under another employee's number is one insured person, not two. This row
    // takes employee 3 out of the count of insurer 7, while the 5000 stays in its base.
    radek(3, 63, 0, QStringLiteral("zdaňuje pracovník číslo 1"));
    radek(1, 9, 3000, QStringLiteral("záloha"));
    radek(2, 9, 500, QStringLiteral("Zálohová"));
    // The only module 61 row, hence one insured person and one discount further down. The expected
    // 1950 is 6.5 % of 30000.
    radek(1, 61, 30000, QStringLiteral("5"));
    TForm172 f;
    f.mmesic = 3;
    f.procSocZamestnance = 7.1;
    f.procSoc2 = 24.8;
    f.spocitej(mzdy);

    EXPECT_DOUBLE_EQ(f.mdan_zalohova, 3500);
    EXPECT_EQ(f.mdan_zalohova_pocet, 2) << "\"z…\" and \"Z…\" both count";
    EXPECT_DOUBLE_EQ(f.mdan_srazkova, 0);
    EXPECT_EQ(f.mdan_srazkova_pocet, 0);

    ASSERT_EQ(f.odvody_zp.size(), 2u);
    // Insurers come out by number, not in the order of the rows: 7 precedes 11 although the rows
    // of 11 were written first.
    const PojistovnaOdvodu &voj = f.odvody_zp[0];
    EXPECT_EQ(voj.cislo, 7);
    EXPECT_EQ(voj.pocet, 0) << "taxed under another number: base, no count";
    EXPECT_EQ(voj.zaklad, 5000);
    const PojistovnaOdvodu &vzp = f.odvody_zp[1];
    EXPECT_EQ(vzp.cislo, 11);
    EXPECT_EQ(vzp.nazev, QStringLiteral("VZP ČR"));
    EXPECT_EQ(vzp.pocet, 2);
    // Written as a sum per employee: 20000.10 is rounded up to 20001. The levy is 13.5 % of that,
    // 2700.135, rounded up to 2701. The employee bears a third rounded up, 901, and the employer
    // the remaining 1800. For 10000 the figures are 1350, 450 and 900.
    EXPECT_EQ(vzp.zaklad, 20001 + 10000);
    EXPECT_EQ(vzp.celkem, 2701 + 1350);
    EXPECT_EQ(vzp.zamestnanec, 901 + 450);
    EXPECT_EQ(vzp.zamestnavatel, 1800 + 900);

    ASSERT_EQ(f.narok_na_slevu.size(), 1u);
    EXPECT_EQ(f.narok_na_slevu[0].sleva_zamce, 1950);
    EXPECT_EQ(f.soc.pojistencu, 1);
    EXPECT_EQ(f.slevaZamestnancu.pocet, 1);
}

TEST_F(Mesic, OneInsurerRowGivesTheExactRoundedFigures)
{
    // The number runs straight on to a third digit, so a reader that took digits up to the first
    // blank would get 111 instead of 11. No rates are set in this test; the figures rest on those
    // the form brings along.
    radek(1, 87, 20000.10, QStringLiteral("111  Pojišťovna"));
    TForm172 f;
    f.mmesic = 3;
    f.nacti_zdravotni_pojisteni(mzdy);
    ASSERT_EQ(f.odvody_zp.size(), 1u);
    EXPECT_EQ(f.odvody_zp[0].cislo, 11) << "the first two characters";
    EXPECT_EQ(f.odvody_zp[0].zaklad, 20001);
    EXPECT_EQ(f.odvody_zp[0].celkem, 2701);
    EXPECT_EQ(f.odvody_zp[0].zamestnanec, 901);
    EXPECT_EQ(f.odvody_zp[0].zamestnavatel, 1800);
}

// Who counts among an insurer's insured, by the card's kind of health insurance and the base the
// month gave: a row of the insurer is written for any income, insured or not.
TEST_F(Mesic, InsuredAreThoseTheInsurerGetsABaseFromOrAreInsuredAnyway)
{
    // Only the cards inserted below may decide, and employee 8 must really have none.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    // Kinds 1 and 2 count even with a zero base, kinds 3 and 4 only when the month gave a base,
    // and kind 5 with a zero base does not count. A missing card must not drop the employee from
    // the count.
    const struct {
        int cislo, druh;
        double zaklad;
        bool pojisten;
    } pripady[] = {
        {1, 1, 30000, true},  // an employment
        {2, 2, 0, true},      // the minimum base, sick for the whole month: still insured
        {3, 3, 0, false},     // a small-scale employment under its limit
        {4, 3, 4500, true},   // ... over it
        {5, 4, 0, false},     // an agreement under its limit
        {6, 4, 12000, true},  // ... at it
        {7, 5, 0, false},     // insured elsewhere
        {8, 1, 0, true},      // no card of this number: counted as before
    };
    for (const auto &p : pripady) {
        if (p.cislo != 8) {
            OsobniKarta k = pt::osoba(p.cislo);
            k.Jake_zdravotni = p.druh;
            osobniKarty().insert(mzdy, k);
        }
        // Each employee gets an insurer of the same number, padded to two digits because the
        // number is read from the first two characters: employee 3 writes "03   Pojišťovna 03". As
        // insurers are sorted by number, odvody_zp[i] then belongs to pripady[i].
        radek(p.cislo, 87, p.zaklad, QStringLiteral("%1   Pojišťovna %1").arg(p.cislo, 2, 10, QLatin1Char('0')));
    }
    TForm172 f;
    f.mmesic = 3;
    f.nacti_zdravotni_pojisteni(mzdy);
    // Five of the eight rows have a zero base, and their insurers must be listed all the same.
    ASSERT_EQ(f.odvody_zp.size(), std::size(pripady));
    for (size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(pripady[i].cislo);
        EXPECT_EQ(f.odvody_zp[i].cislo, pripady[i].cislo);
        EXPECT_EQ(f.odvody_zp[i].pocet, pripady[i].pojisten ? 1 : 0);
        EXPECT_EQ(f.odvody_zp[i].zaklad, qint64(pripady[i].zaklad));
    }
}

// The golden March: the agreement worker under the limit (11 999) is nobody's insured.
TEST(OdvodyBrezna, TheUninsuredAgreementWorkerIsNotAmongTheInsured)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    const VstupVypoctu vstup = pt::vstupBrezna(firma.kontext(3), zt::sourcePath(QStringLiteral("templates/Sablony")));
    pt::pripravBrezen(mzdy);
    pt::zapisZlatyBrezen(mzdy);
    // The levies are read from the payroll list, so the computation has to have written it first;
    // without the assertion a failed computation would show up only as wrong sums.
    ASSERT_TRUE(pt::vypoctiBrezen(mzdy, vstup).listinaZapsana);
    TForm172 f;
    f.mmesic = 3;
    f.procZdrav = 4.5;
    f.procZdrav2 = 9;
    f.nacti_zdravotni_pojisteni(mzdy);
    // Summed over the insurers, so the result does not depend on who is insured where.
    int pocet = 0;
    qint64 zaklad = 0;
    for (const PojistovnaOdvodu &p : f.odvody_zp) {
        pocet += p.pocet;
        zaklad += p.zaklad;
    }
    EXPECT_EQ(pocet, 3) << "employees 1, 2 and 4";
    EXPECT_EQ(zaklad, 30000 + 150000 + 12000);
}

// Fixture for the minimum levy test in June 2026. The company's own cards are deleted, so only
// employees added by karta() can be listed.
class TestZP : public Mesic {
protected:
    TestZP()
    {
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        // June 2026 has 30 days.
        zaloz_vyplatni_listinu(mzdy, 6, 1);
    }
    void karta(int cislo, QDate od, bool duchodce = false)
    {
        OsobniKarta k = pt::osoba(cislo);
        k.pomer_od = od;
        k.Duchodce = duchodce;
        osobniKarty().insert(mzdy, k);
    }
    struct Radek {
        int cislo, dny;
        double zaMesic, zaklad;
    };
    // Runs the test into a work table of its own and returns the listed employees in the order
    // they were written. The rows are copied out before the table goes out of scope; q is declared
    // after t and is therefore destroyed first. The result of the run is handed over only when
    // hotovo is given.
    std::vector<Radek> spust(const Prubeh &prubeh = {}, bool *hotovo = nullptr)
    {
        db::WorkTable t(mzdy, QStringLiteral("ZP"), pole_testu_zp());
        ZadaniTestuZP z;
        z.mesic = 6;
        z.rok = 2026;
        z.minimalniMzda = 22400;
        const bool ok = test_minimalniho_odvodu(mzdy, t.name(), z, prubeh);
        if (hotovo)
            *hotovo = ok;
        std::vector<Radek> r;
        db::Query q = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Kal_dny_prac_pom, Min_platba_za_mesic, Zaklad FROM %1 ORDER BY Pocitadlo")
                                     .arg(t.name()));
        while (q.next())
            r.push_back({int(q.integer(0)), int(q.integer(1)), q.number(2), q.number(3)});
        return r;
    }
};

TEST_F(TestZP, WhoFallsUnderTheMinimumLevy)
{
    // An employee is listed when the minimum for his days exceeds the base, or falls short of it
    // by less than 10. From 16 June there are 15 of 30 days and a minimum of 11201: a base of
    // 11210 gives -9 and is listed, 11211 gives -10 and is not.
    const struct {
        int cislo;
        QDate od;
        bool duchodce;
        double dny5152;
        double zaklad;
        bool listed;
    } pripady[] = {
        {1, QDate(2020, 1, 1), false, 21, 22000, true},   // whole month: the minimum wage
        {2, QDate(2026, 6, 16), false, 11, 11210, true},  // 15 days: 11201, difference -9
        {3, QDate(2026, 6, 16), false, 11, 11211, false}, // 10 above
        {4, QDate(2026, 6, 16), false, 11, 11210.40, true},
        {5, QDate(2020, 1, 1), true, 21, 100, false},     // a pensioner
        {6, QDate(2020, 1, 1), false, 0.01, 100, false},  // days 51 + 52 at most 0.01
        {7, QDate(2026, 7, 1), false, 21, 100, false},    // not employed in June
    };
    // The days are split evenly between modules 51 and 52, so the limit can be met only by their
    // sum: 0.01 is written as 0.005 and 0.005. The base goes to module 62.
    for (const auto &p : pripady) {
        karta(p.cislo, p.od, p.duchodce);
        radek(p.cislo, 51, p.dny5152 / 2, {}, 6);
        radek(p.cislo, 52, p.dny5152 / 2, {}, 6);
        radek(p.cislo, 62, p.zaklad, {}, 6);
    }
    const auto r = spust();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].cislo, 1);
    EXPECT_EQ(r[0].dny, 30);
    EXPECT_DOUBLE_EQ(r[0].zaMesic, 22400);
    EXPECT_EQ(r[1].cislo, 2);
    EXPECT_EQ(r[1].dny, 15);
    EXPECT_DOUBLE_EQ(r[1].zaMesic, 11201);
    EXPECT_DOUBLE_EQ(r[1].zaklad, 11210);
    EXPECT_EQ(r[2].cislo, 4);
    // The base 11210.40 is reported without its fraction, unlike the insurer bases above, which
    // round up.
    EXPECT_DOUBLE_EQ(r[2].zaklad, 11210);
}

TEST_F(TestZP, AStopLeavesNoWorkTable)
{
    for (int c = 1; c <= 30; ++c)
        karta(c, QDate(2020, 1, 1));
    // Starts as true, so the false expected below can come only from the stopped run.
    bool hotovo = true;
    spust([](int, int) { return false; }, &hotovo);
    EXPECT_FALSE(hotovo);
    // Searched by prefix, because the real name of the work table is known only inside spust().
    for (const QString &t : mzdy.tables())
        EXPECT_FALSE(t.startsWith(QStringLiteral("ZP"), Qt::CaseInsensitive)) << t.toStdString();
}

TEST_F(Mesic, HolidayUsageGivesDaysAndHoursApart)
{
    // Module 71 holds days and module 72 hours. They stay two records of employee 1, each with
    // zero in the other column.
    radek(1, 71, 3);
    radek(1, 72, 24);
    radek(2, 71, 1);
    radek(9, 71, 5); // outside the range
    Meze m;
    m.cislo_do = 5;
    const DotazCerpani d = dotaz_cerpani_dovolene(3, m);
    db::Query q = mzdy.query(d.sql);
    q.bindAll(d.params);
    std::vector<std::tuple<int, double, double>> r;
    while (q.next())
        r.emplace_back(int(q.integer(q.column(QStringLiteral("CISLO_PRACOVNIKA")))), q.number(q.column(QStringLiteral("M71"))),
                       q.number(q.column(QStringLiteral("M72"))));
    const std::vector<std::tuple<int, double, double>> cekano{{1, 0, 24}, {1, 3, 0}, {2, 1, 0}};
    // Sorted before comparing, so the test does not prescribe the order of the query. Tuples
    // compare from the left, which puts {1, 0, 24} before {1, 3, 0}.
    auto serazeno = r;
    std::sort(serazeno.begin(), serazeno.end());
    EXPECT_EQ(serazeno, cekano);
}

TEST(PrehledPlatu, GrantedAmountsSlotsAndTotals)
{
    // The granted amount is the number between two asterisks, wherever they stand in the note.
    // Text that is no number, or a missing closing asterisk, gives 0.
    EXPECT_DOUBLE_EQ(priznana_castka(QStringLiteral("ST PLAT 01 001  plat        *25000*")), 25000);
    EXPECT_DOUBLE_EQ(priznana_castka(QStringLiteral("ST PLAT *abc*")), 0);
    EXPECT_DOUBLE_EQ(priznana_castka(QStringLiteral("ST PLAT *25000")), 0);
    EXPECT_EQ(slot_platu(QStringLiteral("st plat")), 0);
    // Contains "ST PLAT" as well, so the personal evaluation has to be recognised before the plain
    // fixed salary, or this would land in slot 0.
    EXPECT_EQ(slot_platu(QStringLiteral("ST PLAT OS OH 2")), 2);
    EXPECT_EQ(slot_platu(QStringLiteral("jiný")), -1);

    const auto radek = [](int cislo, double hodnota, const QString &poznamka) {
        RadekListiny r;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("P%1").arg(cislo);
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        return r;
    };
    //                                     1234567890123456789012345678901234567
    const std::vector<RadekListiny> radky{radek(1, 20000, QStringLiteral("ST PLAT 01 001  plat                *25000*")),
                                          radek(1, 3000, QStringLiteral("OS OH 2         výkonnost           *4000*")),
                                          radek(1, 99, QStringLiteral("něco jiného")),
                                          radek(2, 0, QStringLiteral("ST PLAT"))};
    // Names of the five personal evaluations. Slot 0 is the fixed salary, so they are shifted by
    // one: "o1" belongs to slot 1. The name in a row's note replaces the default, here "o2" in
    // slot 2.
    std::array<QString, 5> nazvy{QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("o3"), QStringLiteral("o4"),
                                 QStringLiteral("o5")};
    const PrehledPlatu p = prehled_stalych_platu(radky, nazvy);
    ASSERT_EQ(p.pracovnici.size(), 1u) << "employee 2 has only zeros";
    // Granted and paid come from different places: 25000 from the note, 20000 from the row's
    // value.
    EXPECT_DOUBLE_EQ(p.pracovnici[0].sloty[0].priznano, 25000);
    EXPECT_DOUBLE_EQ(p.pracovnici[0].sloty[0].vyplaceno, 20000);
    EXPECT_DOUBLE_EQ(p.pracovnici[0].sloty[2].priznano, 4000);
    EXPECT_EQ(p.pracovnici[0].nazvy[2], QStringLiteral("výkonnost"));
    EXPECT_EQ(p.nazvy[2], QStringLiteral("výkonnost"));
    EXPECT_EQ(p.nazvy[1], QStringLiteral("o1"));
    // The row of 99 has a note that fits no slot, so it adds nothing here.
    EXPECT_DOUBLE_EQ(p.celkem[0].vyplaceno, 20000);
    EXPECT_DOUBLE_EQ(p.celkem[3].priznano, 0);
}

} // namespace
