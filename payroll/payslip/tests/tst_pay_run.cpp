/*
 * Runs proved_vypocet_vyplat on a company database and compares the payslips, errors, questions
 * and totals it leaves with expected figures. A test writes employee cards through karta(), gross
 * wages through hruba() and children through dite(), adjusts the settings in vstup, and then calls
 * spust(). The result comes back as a value, while the payslip rows are read from the month's
 * table by radky(), keyed by Mod_sl, the module times 100 plus the column. The current month lives
 * in mesic, in the context and in the gross-wage table, so naMesic() has to change it before wages
 * are entered.
 */
#include "payroll/payslip/pay_run.h"

#include "framework/testing/fixture.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace payroll;

namespace {

namespace P = veta_ridici_mzdy;

using pt::osoba;

// The value stays a QVariant so that a null can be told from a 0; the golden payslip needs this
// for row 8700.
struct Radek {
    QVariant hodnota;
    QString poznamka;
};

// A March 2026 payroll: structure 1..18 (module 1 is columns 1-2, module 2 column 3, ... module 14
// column 18), salary in column 1, 7.1 % and 4.5 % from the employee, union dues 1 %.
class VypocetTest : public ::testing::Test {
public:
    VypocetTest() : mzdy(firma.mzdy())
    {
        // The fixture company comes with its own people; removing them leaves the run with the
        // cards a test inserts.
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        mzdy.exec(QStringLiteral("DELETE FROM Deti"));
        zaloz_hrube_mzdy(mzdy, 3);
        vstup.kontext = firma.kontext(3);
        vstup.ridici = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        for (int i = 0; i < 18; ++i)
            vstup.ridici.setModul(i, i + 1);
        io::BinRecord &r = vstup.ridici.zaznam();
        r.setU8(P::staly_plat_sl, 1);
        vstup.ridici.setProcSoc(0, 7.1);
        vstup.ridici.setProcZdrav(0, 4.5);
        vstup.ridici.setProcZdrav(1, 9);
        // A fraction, unlike the insurance rates above, which are percentages: 0.01 is 1 %.
        r.setF64(P::sazba_OS1, 0.01);
        const auto radek = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
        vstup.legislativa = radek->hodnoty;
    }

    // Stores the card as it is now; a change to k after this call has no effect on the run.
    void karta(const OsobniKarta &k) { db::Inserter<OsobniKarta>(osobniKarty(), mzdy).insert(k); }
    // Moves together the three things that depend on the month: where hruba() writes, what the run
    // computes and which gross-wage table exists.
    void naMesic(int m)
    {
        mesic = m;
        vstup.kontext.aktivniMesic = m;
        zaloz_hrube_mzdy(mzdy, m);
    }
    // hodinNeodpracovano are hours off, which shorten a fixed salary even when the row pays
    // nothing.
    void hruba(int cislo, double kc, int modul = 1, int sloupec = 2, double hodinNeodpracovano = 0)
    {
        RadekHrubych h;
        h.Mesic = mesic;
        h.Cislo_pracovnika = cislo;
        h.Modul = modul;
        h.Sloupec = sloupec;
        h.Kc_cel = kc;
        h.Hod_neod = hodinNeodpracovano;
        pripojRadek(mzdy, mesic, h);
    }
    void dite(int cislo, int sleva)
    {
        mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Odpocitatelna_dan) "
                                 "VALUES (:c, 'Dítě', 'Adam', '1401010006', :s)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("s"), sleva}});
    }
    VysledekVypoctu spust()
    {
        RizeniVypoctu r;
        // Questions are collected and answered with odpoved, No unless a test changes it, so the
        // credits of a part month are refused by default here.
        r.dotaz = [this](const QString &otazka) {
            otazky << otazka;
            return odpoved;
        };
        // Returning false asks the run to stop. With zastavNa at -1 it goes through;
        // PreruseniAChybaDatabaze sets 3.
        r.prubeh = [this](QChar, int, int pozice, int) { return pozice != zastavNa; };
        return proved_vypocet_vyplat(mzdy, vstup, r);
    }
    // The employee's rows by Mod_sl (the last one of a Mod_sl).
    std::map<int, Radek> radky(int cislo, QString tabulka = {})
    {
        // The default depends on mesic, so it is filled in here; another name is passed to read
        // Zaporna, which has the same columns.
        if (tabulka.isEmpty())
            tabulka = listina(mesic);
        std::map<int, Radek> out;
        for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Mod_sl, Hodnota, Poznamka FROM %1 WHERE Cislo_pracovnika = :c "
                                                              "ORDER BY Mod_sl, Pocitadlo")
                                                   .arg(tabulka),
                                               {{QStringLiteral("c"), cislo}}))
            out[r.value(0).toInt()] = {r.value(1), r.value(2).toString()};
        return out;
    }
    // A missing row reads as 0 too, because [] adds an empty entry. Where a row's presence or
    // absence matters, the tests ask radky() for its count.
    double hodnota(int cislo, int modSl) { return radky(cislo)[modSl].hodnota.toDouble(); }

    pt::Firma26 firma;
    db::Database mzdy;
    VstupVypoctu vstup;
    int mesic = 3;
    QStringList otazky;
    bool odpoved = false;
    int zastavNa = -1;
};

} // namespace

TEST_F(VypocetTest, ZlataBreznovaVyplata)
{
    // Tax 4500 - 2570 - 1267 = 663; dues are 1 % of 30000 - 1350 - 2130 - 663 = 25857, rounded
    // down to 258; net 30000 - 2130 - 1350 - 663 - 258 = 25599, and 1216 holds the 4401 deducted.
    OsobniKarta k1 = osoba(1, 30000);
    k1.Odp_poplatnik = 2570;
    k1.Podepsal_prohlaseni = true;
    k1.Clenstvi_OS = true;
    k1.Titul = QStringLiteral("Ing.");
    karta(k1);
    dite(1, 1267);
    OsobniKarta k2 = osoba(2);
    k2.Odp_poplatnik = 2570;
    k2.Podepsal_prohlaseni = true;
    karta(k2);
    // Above the 146901 threshold the rest is taxed at 23 %: 22035.15 + 712.77 is rounded up as one
    // sum to 22748, stored as 22035 + 713. Less the credit of 2570 this leaves 20178.
    hruba(2, 150000);
    OsobniKarta k3 = osoba(3);
    k3.Jake_socialni = 3;
    k3.Jake_zdravotni = 4;
    k3.Jaka_dan = 2;
    karta(k3);
    // One crown under the 12000 limit, so the tax is withheld for good: 1799.85 is cut to 1799,
    // and with no premiums the net is 10200.
    hruba(3, 11999);
    OsobniKarta k4 = osoba(4);
    k4.Odp_poplatnik = 2570;
    k4.Podepsal_prohlaseni = true;
    karta(k4);
    dite(4, 1267);
    // The advance of 1800 is covered by the credit of 2570, and the child's 1267 is paid out as a
    // bonus, hence the negative 912: 12000 - 852 - 540 + 1267 = 11875.
    hruba(4, 12000);

    const VysledekVypoctu v = spust();
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(v.listinaZapsana);
    EXPECT_TRUE(otazky.isEmpty());

    // Employee 1: every row of the payslip, in Mod_sl order.
    const auto r1 = radky(1);
    std::vector<int> modSl;
    for (const auto &[m, r] : r1)
        modSl.push_back(m);
    EXPECT_EQ(modSl, (std::vector<int>{101, 203, 609, 710, 811, 912, 1115, 1216, 1418, 5100, 5300, 6100, 6200, 6300,
                                       6400, 6500, 6600, 8700, 8800, 8900, 9100, 9200, 9300, 9400}));
    struct Hodnota {
        int cislo, modSl;
        double castka;
    };
    const Hodnota hodnoty[] = {
        {1, 101, 30000},  {1, 203, 30000},  {1, 710, 2130},    {1, 811, 1350},  {1, 6400, 4500}, {1, 6500, 1267},
        {1, 912, 663},    {1, 1115, 258},   {1, 1216, 4401},   {1, 1418, 25599}, {1, 5100, 22},  {1, 5300, 176},
        {1, 6600, 2570},  {1, 609, 30000},  {2, 710, 10650},   {2, 811, 6750},  {2, 9200, 3099}, {2, 9300, 22035},
        {2, 9400, 713},   {2, 9100, 146901}, {2, 6400, 22748}, {2, 912, 20178}, {2, 1418, 112422},
        {3, 912, 1799},   {3, 1418, 10200}, {3, 8700, 0},      {4, 710, 852},   {4, 811, 540},   {4, 912, -1267},
        {4, 1418, 11875},
    };
    for (const Hodnota &h : hodnoty)
        EXPECT_DOUBLE_EQ(hodnota(h.cislo, h.modSl), h.castka) << h.cislo << " / " << h.modSl;
    const auto r3 = radky(3);
    for (int chybi : {6100, 710, 6200, 811})
        EXPECT_EQ(r3.count(chybi), 0u) << chybi;
    // hodnota() turned this into 0 in the list above; here the row must exist with a null value.
    EXPECT_TRUE(r3.at(8700).hodnota.isNull());
    EXPECT_TRUE(r3.at(912).poznamka.startsWith(QStringLiteral("srážková")));
    EXPECT_TRUE(radky(4).at(912).poznamka.startsWith(QStringLiteral("zálohová")));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Co_je_to FROM Listin03 WHERE Cislo_pracovnika = 4 AND Modul = 9")).toString(),
              QStringLiteral("daň - bonus"));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin03 WHERE Cislo_pracovnika = 1 AND Modul = 1")).toString(),
              QStringLiteral("Jan, Ing."));
    EXPECT_EQ(r1.at(101).poznamka, QStringLiteral("ST PLAT: 01 001     22,00    176,00 *30000*"));
    EXPECT_EQ(r1.at(8900).poznamka.size(), 99);
    EXPECT_EQ(r1.at(8900).poznamka.mid(73, 16), QStringLiteral("0000010100001000"));

    EXPECT_DOUBLE_EQ(v.souhrn.hrube, 30000 + 150000 + 11999 + 12000);
    // Employee 3 has no insurance base: 30000 + 150000 + 12000 = 192000, of which 24.8 % is 47616
    // and 9 % for health is 17280.
    EXPECT_DOUBLE_EQ(v.souhrn.socialniOrganizace, 47616);
    EXPECT_DOUBLE_EQ(v.souhrn.zdravotniOrganizace, 17280);
}

// One employee's figure under one change of the card, the month or the tables.
TEST_F(VypocetTest, PripadyJednohoPracovnika)
{
    // priprav changes the card, the tables or vstup; hruba is then entered in module 1, column 2.
    // Rows left out of cekam are not compared, and a null poznamka skips the note check.
    struct Pripad {
        const char *nazev;
        std::function<void(VypocetTest &t, OsobniKarta &k)> priprav;
        double hruba;
        std::map<int, double> cekam; // Mod_sl -> amount; NAN: no row
        int modSlPoznamky = 0;
        const char *poznamka = nullptr;
    };
    const double Zadny = std::nan("");
    const std::vector<Pripad> pripady = {
        {"social kind 2 below the limit", [](VypocetTest &, OsobniKarta &k) { k.Jake_socialni = 2; }, 4499, {{6100, Zadny}, {710, Zadny}}},
        {"social kind 2 at the limit", [](VypocetTest &, OsobniKarta &k) { k.Jake_socialni = 2; }, 4500, {{6100, 4500}, {710, 320}}},
        {"working pensioner", [](VypocetTest &, OsobniKarta &k) { k.Jake_socialni = 5; }, 20000, {{710, 120}}},
        {"premiums round up", [](VypocetTest &, OsobniKarta &) {}, 20001, {{710, 1421}, {811, 901}}},
        // Act 592/1992 § 3(5), § 8: 3024 of the minimum base less the employer's 2025 - 675.
        {"health minimum base", [](VypocetTest &, OsobniKarta &k) { k.Jake_zdravotni = 2; }, 15000, {{6200, 22400}, {811, 1674}}},
        {"annual maximum reached in the month",
         [](VypocetTest &t, OsobniKarta &) {
             // January already carries a base of 2340416. Of March's 20000 just 10000 fits under
             // the yearly limit, which puts that limit at 2350416, and 7.1 % of 10000 is 710.
             zaloz_vyplatni_listinu(t.mzdy, 1, 1);
             RadekListiny r;
             r.Cislo_pracovnika = 1;
             r.Modul = 61;
             r.Hodnota = 2340416;
             pripojRadek(t.mzdy, 1, r);
         },
         20000, {{6100, 10000}, {710, 710}}},
        {"advance on a base rounded up", [](VypocetTest &, OsobniKarta &) {}, 30050, {{6300, 30050}, {6400, 4515}, {912, 4515}}},
        {"agreement under the limit", [](VypocetTest &, OsobniKarta &k) { k.Jaka_dan = 2; }, 11999, {{912, 1799}}},
        {"agreement at the limit", [](VypocetTest &, OsobniKarta &k) { k.Jaka_dan = 2; }, 12000, {{912, 1800}, {9100, 12000}}},
        {"author above the limit",
         [](VypocetTest &t, OsobniKarta &k) {
             k.Jaka_dan = 3;
             // The comparison with the 10000 limit sees 10000.50, although the stored 6300 reads
             // 10000; the next case, at exactly 10000, is withheld 1500.
             t.hruba(1, 0.5, 3, 4); // in-kind wage enters the income for tax unrounded
         },
         10000, {{912, 0}, {6400, Zadny}, {6300, 10000}}},
        {"author at the limit", [](VypocetTest &, OsobniKarta &k) { k.Jaka_dan = 3; }, 10000, {{912, 1500}}},
        {"bonus under 50 is not paid", [](VypocetTest &t, OsobniKarta &k) { k.Podepsal_prohlaseni = true; t.dite(1, 1840); }, 12000, {{6500, 1840}, {912, 0}}},
        {"bonus of 50 is paid", [](VypocetTest &t, OsobniKarta &k) { k.Podepsal_prohlaseni = true; t.dite(1, 1850); }, 12000, {{912, -50}}},
        {"a declaration for other months gives no credit",
         [](VypocetTest &, OsobniKarta &k) {
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             k.PROHLASENI_MESICE = QStringLiteral("4-12");
         },
         30000, {{6600, Zadny}, {912, 4500}}},
        {"a declaration listing the month gives the credit",
         [](VypocetTest &, OsobniKarta &k) {
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             // Ranges and single months may be mixed, separated by commas; 1-3 covers March.
             k.PROHLASENI_MESICE = QStringLiteral("1-3, 6");
         },
         30000, {{6600, 2570}, {912, 1930}}},
        {"an agreement whose declaration misses the month is taxed finally",
         [](VypocetTest &, OsobniKarta &k) {
             k.Jaka_dan = 2;
             k.Podepsal_prohlaseni = true;
             // 1799 tells the two taxes apart: withholding cuts 11999 x 15 % = 1799.85, whereas an
             // advance would round the base up to 12000 and give 1800.
             k.PROHLASENI_MESICE = QStringLiteral("4-12");
         },
         11999, {{912, 1799}, {9100, 0}}, 912, nullptr},
        {"no bonus under half the minimum wage", [](VypocetTest &t, OsobniKarta &k) { k.Podepsal_prohlaseni = true; t.dite(1, 2000); }, 11000, {{912, 0}}},
        {"blocked social insurance",
         [](VypocetTest &t, OsobniKarta &) {
             zaloz_soubor_pro_blokovani(t.mzdy, 3);
             // The absolute amount replaces the computed 2130 and the difference is added: 1500 -
             // 200 = 1300. The base of 30000 is left alone.
             t.mzdy.exec(QStringLiteral("INSERT INTO Blok03 (Cislo_pracovnika, socialni_abs, socialni_dif) VALUES (1, 1500, -200)"));
         },
         30000, {{710, 1300}, {6100, 30000}}, 710, "1 blok"},
        {"a column kept out of social insurance", [](VypocetTest &t, OsobniKarta &) { t.vstup.nejde[0][3] = 2; }, 30000,
         {{6100, Zadny}, {710, Zadny}, {6200, 30000}, {811, 1350}, {6300, 30000}}},
        {"personal evaluation",
         [](VypocetTest &t, OsobniKarta &k) {
             k.Os_oh_1 = 3000;
             // The evaluation goes to column 2, where the gross wage of 1000 is entered too; 203
             // adds both to 4000.
             t.vstup.ridici.zaznam().setU8(P::os_oh_sl, 2);
         },
         1000, {{102, 3000}, {203, 4000}}, 102, "OS OH 1: 01 001 nezadáno 1           *3000*"},
        {"whole pay saved", [](VypocetTest &, OsobniKarta &k) { k.Cely_plat_sporit = 14; }, 30000,
         {{1418, 0}, {1014, 22020}, {1216, 30000}}},
        {"leave days of the watched column",
         [](VypocetTest &t, OsobniKarta &) {
             t.vstup.ridici.zaznam().setI16(P::sledovany_sloupec, 1);
             RadekHrubych h;
             h.Mesic = 3;
             h.Cislo_pracovnika = 1;
             h.Modul = 1;
             h.Sloupec = 1;
             // Three days off worth 4200 in the watched column are counted in 7100; with the 25800
             // entered afterwards the gross total is 30000.
             h.Dny_neod = 3;
             h.Kc_cel = 4200;
             pripojRadek(t.mzdy, 3, h);
         },
         25800, {{7100, 3}, {5200, 3}, {101, 4200}, {203, 30000}}},
        {"leave days and hours of one column watched for both",
         [](VypocetTest &t, OsobniKarta &) {
             t.vstup.ridici.zaznam().setI16(P::sledovany_sloupec, 1);
             // The second 16-bit field, two bytes on, watches hours. One row then feeds both
             // counters: 2 days to 7100 and 16 hours to 7200.
             t.vstup.ridici.zaznam().setI16(P::sledovany_sloupec + 2, 1);
             RadekHrubych h;
             h.Mesic = 3;
             h.Cislo_pracovnika = 1;
             h.Modul = 1;
             h.Sloupec = 1;
             h.Dny_neod = 2;
             h.Hod_neod = 16;
             h.Kc_cel = 4000;
             pripojRadek(t.mzdy, 3, h);
         },
         26000, {{7100, 2}, {7200, 16}, {101, 4000}}},
        {"employer's discount base", [](VypocetTest &, OsobniKarta &k) { k.TYP_SLEVY_SOC = QStringLiteral("c"); }, 30000,
         {{7000, 30000}}, 7000, "c "},
        {"pension contribution",
         [](VypocetTest &t, OsobniKarta &k) {
             k.Cislo_penz_fondu = 60;
             k.penz_fond_podnik_sazba = 0.05;
             io::BinRecord &r = t.vstup.ridici.zaznam();
             r.setI16(P::PF_podnik, 8);
             // The contribution of 5 %, 1500, is posted as income in column 8 and taken off again
             // in column 14, so the net equals that of an employee without it: 30000 - 2130 - 1350
             // - 4500 = 22020.
             r.setI16(P::PF_podnik + 2, 14);
         },
         30000, {{508, 1500}, {1014, 1500}, {1418, 22020}}},
        // (30000 - 1350 - 2130 - 4500) x 1 %
        {"union dues", [](VypocetTest &, OsobniKarta &k) { k.Clenstvi_OS = true; }, 30000, {{1115, 220}, {1418, 21800}}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        VypocetTest &t = *this;
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        mzdy.exec(QStringLiteral("DELETE FROM Deti"));
        mzdy.exec(QStringLiteral("DELETE FROM Hrube03"));
        // The January base and the block table come from single cases; left in place they would
        // change the premiums of the cases after them.
        mzdy.dropTable(listina(1));
        mzdy.dropTable(blok(3));
        // Settings outlive a case, so what a priprav above may have set is put back by hand. A new
        // case that touches another field needs its reset added here.
        vstup.ridici.zaznam().setI16(P::PF_podnik, 0);
        vstup.ridici.zaznam().setU8(P::os_oh_sl, 0);
        vstup.ridici.zaznam().setI16(P::sledovany_sloupec, 0);
        vstup.ridici.zaznam().setI16(P::sledovany_sloupec + 2, 0);
        vstup.nejde = {};
        vstup.ridici.zaznam().setI16(P::PF_podnik + 2, 0);
        OsobniKarta k = osoba(1);
        // Order matters: the case edits k before karta() stores it, and the plain wage comes after
        // the rows a case adds itself.
        p.priprav(t, k);
        karta(k);
        hruba(1, p.hruba);
        const VysledekVypoctu v = spust();
        ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(QLatin1Char('\n')).toStdString();
        const auto r = radky(1);
        for (const auto &[modSl, castka] : p.cekam) {
            if (std::isnan(castka))
                EXPECT_EQ(r.count(modSl), 0u) << modSl;
            else if (!r.count(modSl))
                ADD_FAILURE() << "no row " << modSl;
            else
                EXPECT_DOUBLE_EQ(r.at(modSl).hodnota.toDouble(), castka) << modSl;
        }
        if (p.poznamka) {
            EXPECT_EQ(r.count(p.modSlPoznamky) ? r.at(p.modSlPoznamky).poznamka : QString(), QString::fromUtf8(p.poznamka));
        }
    }
}

// The employer's social premium of the bases rounded up as one sum, as the levies and the report take it.
TEST_F(VypocetTest, TheEmployersSocialPremiumIsRoundedUpAsOneSum)
{
    karta(osoba(1));
    hruba(1, 20001);
    karta(osoba(2));
    hruba(2, 22181);
    const VysledekVypoctu v = spust();
    ASSERT_TRUE(v.listinaZapsana);
    EXPECT_DOUBLE_EQ(v.souhrn.socialniZaklady, 42182);
    EXPECT_DOUBLE_EQ(v.souhrn.socialniOrganizace, 10462); // 10 461.136
}

// Salary shares by the month's hour fund and by the work calendar.
TEST_F(VypocetTest, StalyPlatPodleFondu)
{
    mzdy.createTable(tabulky::rpd());
    QStringList brezen;
    // 20 days of 8 hours and 11 free ones: a fund of 160 hours, unlike the 176 of March's 22
    // weekdays.
    for (int d = 1; d <= 31; ++d)
        brezen << (d <= 20 ? QStringLiteral("8:00") : QStringLiteral("0:00"));
    // One entry per day, joined by semicolons, in the column of month 3. Key 7 is what idRpd
    // refers to; the 8 in the last case has no record.
    mzdy.exec(QStringLiteral("INSERT INTO Rpd (Pocitadlo, Rok, Typ, Nazev, Fond3) VALUES (7, 2026, 1, 'Dvacet dní', :f)"),
              {{QStringLiteral("f"), brezen.join(QLatin1Char(';'))}});
    struct Pripad {
        const char *nazev;
        int mesic, idRpd;
        bool kratit;
        double hodinVolna;
        double plat, dny, hodiny; // NAN: no row
    };
    const double Zadny = std::nan("");
    // The salary is shared by hours: May gives 30000 x 160 / 168 = 28571.43, the calendar row
    // 30000 x 152 / 160 = 28500. A calendar that is not found yields no salary rows and no error.
    const Pripad pripady[] = {
        {"May: 21 weekdays, 8 hours off", 5, 0, false, 8, 28571, 20, 160},
        {"March: 22 weekdays, full", 3, 0, false, 0, 30000, 22, 176},
        {"by a 160-hour calendar, 8 hours off", 3, 7, true, 8, 28500, 20, 152},
        {"no calendar row for the year", 3, 8, true, 0, Zadny, Zadny, Zadny},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        // Uses the month of the previous pass, so it must come before naMesic() changes it.
        mzdy.dropTable(hrube(mesic));
        naMesic(p.mesic);
        OsobniKarta k = osoba(1, 30000);
        k.Id_rpd = p.idRpd;
        k.KratitPlat = p.kratit;
        karta(k);
        if (p.hodinVolna > 0)
            hruba(1, 0, 1, 2, p.hodinVolna);
        const VysledekVypoctu v = spust();
        ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(QLatin1Char('\n')).toStdString();
        const auto r = radky(1);
        const std::pair<int, double> cekam[] = {{101, p.plat}, {5100, p.dny}, {5300, p.hodiny}};
        for (const auto &[modSl, castka] : cekam) {
            if (std::isnan(castka))
                EXPECT_EQ(r.count(modSl), 0u) << modSl;
            else
                EXPECT_DOUBLE_EQ(r.count(modSl) ? r.at(modSl).hodnota.toDouble() : -1, castka) << modSl;
        }
    }
    // Without weekly hours the salary cannot be shared: the run reports it and keeps no payslips.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    naMesic(3);
    OsobniKarta k = osoba(9, 30000);
    k.tpd = 0;
    karta(k);
    const VysledekVypoctu v = spust();
    EXPECT_EQ(v.chyby, QStringList{QStringLiteral("Pracovník 9 : týdenní pracovní doba je 0.")});
    EXPECT_FALSE(mzdy.tableExists(listina(3)));
}

// A second contract taxed under another employee number: its partial base is handed over.
TEST_F(VypocetTest, ZdaneniPodJinymCislem)
{
    OsobniKarta k5 = osoba(5);
    // Employee 12 answers for the tax of 5: 5000 + 20000 = 25000, taxed at 15 % with 3750.
    // Employee 5 keeps a 6300 row but gets no 912.
    k5.Kdo_plati_dan = 12;
    karta(k5);
    hruba(5, 5000);
    OsobniKarta k12 = osoba(12);
    karta(k12);
    hruba(12, 20000);
    const VysledekVypoctu v = spust();
    ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(QLatin1Char('\n')).toStdString();
    const auto r12 = radky(12);
    EXPECT_DOUBLE_EQ(r12.at(6300).hodnota.toDouble(), 25000);
    EXPECT_TRUE(r12.at(6300).poznamka.contains(QStringLiteral("  (od pracovníka 000005        5000,00  Kč)")))
        << r12.at(6300).poznamka.toStdString();
    EXPECT_DOUBLE_EQ(r12.at(6400).hodnota.toDouble(), 3750);
    const auto r5 = radky(5);
    EXPECT_DOUBLE_EQ(r5.at(6300).hodnota.toDouble(), 5000);
    EXPECT_EQ(r5.count(912), 0u);
    EXPECT_EQ(r5.at(6300).poznamka, QStringLiteral("zdaňuje pracovník číslo 12 "));

    // Employee 5 now points to a number without a card, and that one bad pair leaves the whole
    // month without payslips.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty WHERE Cislo = 12"));
    const VysledekVypoctu bez = spust();
    EXPECT_EQ(bez.chyby, (QStringList{QStringLiteral("Chybná kombinace pro zdanění:"), QStringLiteral("     000005 - 000012")}));
    EXPECT_FALSE(mzdy.tableExists(listina(3)));
}

TEST_F(VypocetTest, ZapornaVyplata)
{
    karta(osoba(1, 30000));
    karta(osoba(5));
    hruba(5, 99.5, 4, 6); // a social benefit
    // Column 13 belongs to module 10, so the row turns up as 1013, and the pay is 99.5 - 220 =
    // -120.5.
    mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (5, 13, 220)"));

    const VysledekVypoctu v = spust();
    EXPECT_EQ(v.chyby, QStringList{QStringLiteral("Pracovník  č.  5:   -120,5  Kč")});
    EXPECT_EQ(v.zaporne, QStringList{QStringLiteral("000005")});
    EXPECT_TRUE(v.zapornaVytvorena);
    EXPECT_FALSE(mzdy.tableExists(listina(3)));
    ASSERT_TRUE(mzdy.tableExists(QStringLiteral("Zaporna")));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Zaporna WHERE Cislo_pracovnika <> 5")).toInt(), 0);
    EXPECT_DOUBLE_EQ(radky(5, QStringLiteral("Zaporna")).at(1013).hodnota.toDouble(), 220);
    // Only negative pay among the errors: closing keeps Zaporna.
    po_zavreni_vypoctu(mzdy, 3, v);
    EXPECT_TRUE(mzdy.tableExists(QStringLiteral("Zaporna")));

    // Allowed negative pay: no error, the net pay rounds ties to even, Zaporna of the last run goes.
    vstup.zaporneDovoleny = true;
    const VysledekVypoctu dovoleno = spust();
    EXPECT_TRUE(dovoleno.chyby.isEmpty());
    EXPECT_FALSE(mzdy.tableExists(QStringLiteral("Zaporna")));
    // -120.5 lies halfway between -121 and -120; the even one is taken.
    EXPECT_DOUBLE_EQ(hodnota(5, 1418), -120);
}

// "Přerušit" in the first pass and a failing write both leave the month without payslips.
TEST_F(VypocetTest, PreruseniAChybaDatabaze)
{
    // Forty people give more than 500 payslip rows, as the last check confirms, so the trigger
    // below fires in the middle of the writing.
    for (int c = 1; c <= 40; ++c)
        karta(osoba(c, 20000 + c));
    zastavNa = 3;
    const VysledekVypoctu v = spust();
    EXPECT_TRUE(v.prerusen);
    EXPECT_FALSE(mzdy.tableExists(listina(3)));

    zastavNa = -1;
    // The trigger needs a table to hang on. It can fire only if the run fills this table without
    // dropping it first.
    zaloz_vyplatni_listinu(mzdy, 3, 1);
    mzdy.exec(QStringLiteral("CREATE TRIGGER padni BEFORE INSERT ON Listin03 WHEN (SELECT COUNT(*) FROM Listin03) >= 500 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_ANY_THROW(spust());
    // Dropping the table takes its trigger with it, so the next run can write its rows.
    EXPECT_FALSE(mzdy.tableExists(listina(3)));

    // The same company computes whole once nothing fails.
    const VysledekVypoctu ok = spust();
    EXPECT_TRUE(ok.listinaZapsana);
    EXPECT_GT(mzdy.rowCount(listina(3)), 500);
}

TEST_F(VypocetTest, SlevyPriNeuplnemMesici)
{
    OsobniKarta k = osoba(4);
    k.pomer_od = QDate(2026, 3, 10);
    k.Odp_poplatnik = 2570;
    k.Podepsal_prohlaseni = true;
    karta(k);
    dite(4, 1267);
    hruba(4, 30000);
    for (bool ano : {false, true}) {
        SCOPED_TRACE(ano);
        // Both passes use the same data; the list is emptied so that the count of one question
        // holds for each.
        otazky.clear();
        odpoved = ano;
        ASSERT_TRUE(spust().chyby.isEmpty());
        ASSERT_EQ(otazky.size(), 1);
        EXPECT_TRUE(otazky[0].startsWith(QStringLiteral("Pracovník č. 4 - Pracovník4 Jan\r\npracovní poměr netrvá celý měsíc")));
        EXPECT_TRUE(otazky[0].contains(QStringLiteral("\r\n-  2570  Kč  na poplatníka\r\n-  1267  Kč  na děti")));
        const auto r = radky(4);
        for (int m : {6600, 6500, 8800})
            EXPECT_EQ(r.count(m), ano ? 1u : 0u) << m;
        // Refused credits leave no rows and the full 4500; granted ones give 4500 - 2570 - 1267 =
        // 663.
        EXPECT_DOUBLE_EQ(r.at(912).hodnota.toDouble(), ano ? 4500 - 2570 - 1267 : 4500);
    }
}
