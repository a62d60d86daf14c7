// The month's figures where the law decides them: every row is one employee's month in 2026, its
// expected figures worked out by hand from the act and section its name gives.
#include "payroll/payslip/pay_run.h"

#include "framework/testing/fixture.h"
#include "payroll/bankorders/levies.h"
#include "payroll/grosswages/compensation.h"
#include "payroll/registers/calendars.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace payroll;

namespace {

namespace P = veta_ridici_mzdy;

// NaN marks a row that must be absent, which differs from a row holding 0: the fee of 11 000
// expects no 6400 but a 912 of 0. NaN equals nothing, itself included, so it has to be tested with
// isnan.
const double Zadny = std::nan(""); // no row

// Payslip structure 1..18 as the golden March has it (module 1 columns 1-2 with the salary in 1,
// module 5 columns 7-8, module 14 column 18), 7.1 % and 4.5 + 9 % health, the law of 2026, and the
// basic 8:00 calendar of 2026. A compensation of sickness lies in column 7.
class ZakonTest : public ::testing::Test {
public:
    ZakonTest() : mzdy(firma.mzdy())
    {
        vstup.ridici = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        for (int i = 0; i < 18; ++i)
            vstup.ridici.setModul(i, i + 1);
        vstup.ridici.zaznam().setU8(P::staly_plat_sl, 1);
        vstup.ridici.setProcSoc(0, 7.1);
        vstup.ridici.setProcZdrav(0, 4.5);
        vstup.ridici.setProcZdrav(1, 9);
        // Kept unchanged as the master copy; the cases get it through vstup.legislativa, which the
        // loop sets afresh.
        zakon = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026)->hodnoty;
        if (!mzdy.tableExists(QStringLiteral("Rpd")))
            mzdy.createTable(tabulky::rpd());
        kalendar = zakladni_kalendar(2026, QStringLiteral("8:00"));
        // The returned key goes to k.Id_rpd in the cases whose salary is shared by this calendar.
        idKalendare = uloz_kalendar(mzdy, kalendar);
        tabulky::zaloz_nahrady(mzdy);
        // Column 7 is also where nemoc() puts its rows and where the Fixni case puts its 5 000, so
        // the three must agree.
        io::IniFile(firma.mzdy() + QStringLiteral("/Nastaveni.ini"))
            .writeInteger(QStringLiteral("Legislativa2009"), QStringLiteral("NahradaNemocSloupec"), 7);
    }

    // The defaults put the wage in module 1, column 2, beside the fixed salary in column 1. The
    // row goes to the table of the current mesic, so that has to be set beforehand.
    void hruba(double kc, int modul = 1, int sloupec = 2)
    {
        RadekHrubych h;
        h.Mesic = mesic;
        h.Cislo_pracovnika = 1;
        h.Modul = modul;
        h.Sloupec = sloupec;
        h.Kc_cel = kc;
        pripojRadek(mzdy, mesic, h);
    }
    // A sickness compensation as the gross-wage entry writes it: the row and its record.
    void nemoc(const QDate &od, const QDate &do_, double kc, int pracovnich = 0, double hodin = 0)
    {
        RadekHrubych r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = 1;
        r.Modul = 5;
        r.Sloupec = 7;
        r.Kc_cel = kc;
        // Zero in the cases that give calendar dates alone; the July case passes 5 days and 40
        // hours, which take the salary down to 144 of 184 hours.
        r.Dny_neod = pracovnich;
        r.Hod_neod = hodin;
        ZaznamNahrady z;
        z.Cislo_pracovnika = 1;
        z.Mesic = mesic;
        z.Typ_nahrady = 0;
        z.Trvani_od = od;
        z.Trvani_do = do_;
        z.Celkova_nahrada = kc;
        // Calendar days with both ends counted: 2.3. to 11.3. is 9 + 1 = 10. These days reduce the
        // minimum health base.
        z.Vyloucene_dny = int(od.daysTo(do_)) + 1;
        zapis_vetu_nahrady(mzdy, mesic, r, z);
    }

    pt::Firma26 firma;
    db::Database mzdy;
    VstupVypoctu vstup;
    Legislativa zakon;
    Kalendar kalendar;
    qint64 idKalendare = 0;
    int mesic = 3;
};

struct Pripad {
    const char *pravidlo; // what the law says, with its act and section
    int mesic;
    // Runs before the card is written, so it may change the card as well as the tables and vstup.
    std::function<void(ZakonTest &, OsobniKarta &)> priprav;
    std::map<int, double> cekam; // Mod_sl -> amount
    double zdravotniOrganizace;  // the employer's health of the result panel and of the levies
};

} // namespace

TEST_F(ZakonTest, PripadyPodleZakona)
{
    const std::vector<Pripad> pripady = {
        {"Labour Code § 192(1), § 115(3): salary 45 000 in July (23 weekdays, 184 h), sick from Monday 6.7., "
         "a holiday at 0:00, to 10.7.: five shifts (40 h) at 140.40 = 5 616.00 compensated; the salary pays "
         "144 h, 45 000 x 144 / 184 = 35 217; income tax base 35 217 + 5 616 = 40 833 -> 40 900 (Income Tax "
         "Act § 6, § 38h), advance 6 135; insurance only from the salary: 7.1 % -> 2 501, 4.5 % -> 1 585",
         7,
         [](ZakonTest &t, OsobniKarta &k) {
             // The net is 35 217 + 5 616 - 2 501 - 1 585 - 6 135 = 30 612. The employer's health
             // is 13.5 % of 35 217 rounded up, 4 755, less the employee's 1 585.
             k.Staly_plat = 45000;
             k.Id_rpd = int(t.idKalendare);
             // The compensation page's figures: the funds of the calendar, an average of 260 Kč an hour
             // reduced to 90 % (below the first limit) and paid at 60 %.
             const FondyNahrady f = fondy_z_kalendare(t.kalendar, Kalendar{}, QDate(2026, 7, 6), QDate(2026, 7, 10), 0, 14);
             // The fund is counted in minutes; it is divided by 60 where the row needs hours.
             EXPECT_EQ(f.b, 40 * 60);
             EXPECT_EQ(f.pracovnich, 5);
             SazbyNahrady s;
             s.l1 = t.zakon.redukcni_hranice_hod_1;
             s.l2 = t.zakon.redukcni_hranice_hod_2;
             s.l3 = t.zakon.redukcni_hranice_hod_3;
             s.sazba = t.zakon.sazba_nahrady_mzdy;
             // 260 x 0.9 = 234 and 234 x 0.6 = 140.40 an hour; times 40 hours that is 5 616.
             const double hodinova = hodinova_nahrada(spocitej_redukovany_vydelek(260, s), sazba_pasma_B(0, s));
             EXPECT_DOUBLE_EQ(hodinova, 140.40);
             const double kc = celkova_nahrada(0, nahrada_pasma(f.b, hodinova));
             t.nemoc(QDate(2026, 7, 6), QDate(2026, 7, 10), kc, f.pracovnich, f.b / 60.0);
         },
         {{101, 35217}, {507, 5616}, {203, 35217}, {609, 40833}, {5100, 18}, {5200, 5}, {5300, 144}, {5400, 40},
          {6100, 35217}, {710, 2501}, {6200, 35217}, {811, 1585}, {6300, 40833}, {9100, 40900}, {6400, 6135},
          {9300, 6135}, {912, 6135}, {1418, 30612}},
         4755 - 1585},
        {"Labour Code § 115(3): a leaver on 15.5. with the salary prorated by the calendar: the holidays 1.5. "
         "and 8.5. are days of the salary, 45 000 x 88 h / 168 h = 23 571 (not 72 / 152)",
         5,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Staly_plat = 45000;
             k.KratitPlat = true;
             k.Id_rpd = int(t.idKalendare);
             // 11 weekdays fall between 1.5. and 15.5., holidays included, which makes the 88
             // hours. Leaving both holidays out would give 45 000 x 72 / 152 = 21 316 instead of
             // 23 571.
             k.pomer_do = QDate(2026, 5, 15);
         },
         {{101, 23571}, {5100, 11}, {5300, 88}, {6100, 23571}, {710, 1674}, {811, 1061}, {6400, 3540}, {1418, 17296}},
         3183 - 1061},
        {"Act 592/1992 § 3(5), § 8(1): health kind 2 on 15 000: the premium of the minimum base 22 400 is 3 024, "
         "the employer pays that of the earnings, 2 025 - 675 = 1 350, the employee the rest, 1 674",
         3, [](ZakonTest &t, OsobniKarta &k) { k.Jake_zdravotni = 2; t.hruba(15000); },
         {{203, 15000}, {6200, 22400}, {811, 1674}, {710, 1065}, {6400, 2250}, {1418, 10011}}, 1350},
        {"Act 592/1992 § 3(5): the same employee sick the whole month has no minimum base: 4.5 % of 15 000 = 675; "
         "the sick pay 4 000 is taxed (Income Tax Act § 6): 19 000 -> 2 850",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jake_zdravotni = 2;
             t.hruba(15000);
             // The whole 31 days are excluded, so no day is left to carry a minimum. Net: 15 000 +
             // 4 000 - 1 065 - 675 - 2 850 = 14 410.
             t.nemoc(QDate(2026, 3, 1), QDate(2026, 3, 31), 4000);
         },
         {{6200, 15000}, {811, 675}, {507, 4000}, {6100, 15000}, {710, 1065}, {6300, 19000}, {6400, 2850}, {1418, 14410}},
         1350},
        {"Act 592/1992 § 3(5): sick ten days of March: the minimum base 22 400 x 21 / 31 = 15 174.19 -> 15 175, "
         "premium 2 049 less the employer's 1 350 = 699",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jake_zdravotni = 2;
             t.hruba(15000);
             // 13.5 % of 15 175 is 2 048.63, rounded up to 2 049. The sick pay of 3 000 joins the
             // tax base alone: 18 000 x 15 % = 2 700.
             t.nemoc(QDate(2026, 3, 2), QDate(2026, 3, 11), 3000);
         },
         {{6200, 15175}, {811, 699}, {6300, 18000}, {6400, 2700}, {1418, 13536}}, 1350},
        {"Act 592/1992 § 3(5): kind 2, a newcomer from 10.3.: nine days outside the employment, 22 400 x 22 / 31 "
         "-> 15 897, premium 2 147 less 1 350 = 797",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jake_zdravotni = 2;
             // The days from 1.3. to 9.3. shorten the minimum as sick days do: 15 896.77 is
             // rounded up to 15 897, and 13.5 % of it, 2 146.10, to 2 147.
             k.pomer_od = QDate(2026, 3, 10);
             t.hruba(15000);
         },
         {{6200, 15897}, {811, 797}, {1418, 15000 - 1065 - 797 - 2250}}, 1350},
        {"Income Tax Act § 6, § 38h(2): sick pay 5 000.50 beside a wage of 25 000 is taxed, not insured: "
         "30 000.50 -> 30 100, advance 4 515; insurance bases 25 000",
         3,
         [](ZakonTest &t, OsobniKarta &) {
             t.hruba(25000);
             // The half crown exercises two roundings: the tax base goes up to 30 100, and the net
             // of 22 585.50 becomes 22 586, which is also the even neighbour.
             t.nemoc(QDate(2026, 3, 2), QDate(2026, 3, 6), 5000.50);
         },
         {{6100, 25000}, {6200, 25000}, {710, 1775}, {811, 1125}, {9100, 30100}, {6400, 4515}, {912, 4515},
          {1418, 22586}},
         3375 - 1125},
        {"Income Tax Act § 6(1)(a): sickness compensation of 5 000 entered as a fixed item in the settings' "
         "compensation column is taxed as the compensation page's is: 40 000 + 5 000 = 45 000, 15 % = 6 750 less "
         "the taxpayer's credit 2 570 = 4 180; insurance only from the wage 40 000",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             t.hruba(40000);
             // Written straight to Fixni with no record in Nahrady, so the column number is what
             // makes it a compensation.
             t.mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (1, 7, 5000)"));
         },
         {{507, 5000}, {6100, 40000}, {6200, 40000}, {710, 2840}, {811, 1800}, {6300, 45000}, {9100, 45000},
          {6400, 6750}, {6600, 2570}, {912, 4180}, {1418, 45000 - 2840 - 1800 - 4180}},
         5400 - 1800},
        {"Income Tax Act § 38h(1): the advance is rounded up as one figure and its parts add up to it; with the "
         "2023 threshold 161 296 a base of 161 350 -> 161 400 gives 24 194.40 + 23.92 -> 24 219 = 24 194 + 25",
         3,
         [](ZakonTest &t, OsobniKarta &) {
             // Changes the run's copy; zakon stays as read. 161 296 x 15 % = 24 194.40 and 104 x
             // 23 % = 23.92 make 24 218.32, rounded up to 24 219. The second part takes the
             // remainder, 24 219 - 24 194 = 25.
             t.vstup.legislativa.hranice_23_mesicni = 161296;
             t.hruba(161350);
         },
         {{9100, 161296}, {9200, 104}, {9300, 24194}, {9400, 25}, {6400, 24219}}, 21783 - 7261},
        {"Income Tax Act § 7(6): an author's fee of 9 000 from one payer is within the 10 000 limit: 15 % "
         "withheld, 1 350",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             // With these three codes the fee bears tax but no insurance: 9 000 - 1 350 = 7 650
             // net.
             k.Jaka_dan = 3;
             k.Jake_socialni = 4;
             k.Jake_zdravotni = 5;
             t.hruba(9000);
         },
         {{6400, 1350}, {912, 1350}, {1418, 7650}}, 0},
        {"Income Tax Act § 7(6): 11 000 is above the limit: nothing withheld, the author declares it",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jaka_dan = 3;
             k.Jake_socialni = 4;
             k.Jake_zdravotni = 5;
             t.hruba(11000);
         },
         {{6400, Zadny}, {912, 0}, {1418, 11000}}, 0},
        {"Income Tax Act § 7(6), § 36(2), § 35ba: an author's fee is no income from employment, so a signed "
         "declaration changes nothing: 9 000 is withheld 1 350 and no credit lowers a tax withheld",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jaka_dan = 3;
             k.Jake_socialni = 4;
             k.Jake_zdravotni = 5;
             // If the credit applied, 1 350 - 2 570 would bring the tax to 0; the expected 1 350
             // shows it does not.
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             t.hruba(9000);
         },
         {{6400, 1350}, {6600, Zadny}, {912, 1350}, {1418, 7650}}, 0},
        {"Income Tax Act § 7(6), § 35c: the author of 11 000 with a declaration and a child: nothing withheld and "
         "no bonus paid, the author's own return settles both",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jaka_dan = 3;
             k.Jake_socialni = 4;
             k.Jake_zdravotni = 5;
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             // Were the fee taxed as employment, this child's 1 267 could turn into a bonus; the
             // expected net is the bare 11 000.
             t.mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Odpocitatelna_dan) "
                                        "VALUES (1, 'Dítě', 'Adam', '1401010006', 1267)"));
             t.hruba(11000);
         },
         {{6400, Zadny}, {6500, Zadny}, {6600, Zadny}, {8800, Zadny}, {912, 0}, {1418, 11000}}, 0},
        {"Income Tax Act § 35ba(1)(a), § 38k: a newcomer from 10.3. with a signed declaration gets the "
         "taxpayer's credit in full: 4 500 - 2 570 = 1 930",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             // A month begun on the 10th raises the question about credits. Nobody answers it
             // here, so the expected 2 570 rests on the default being to grant.
             k.pomer_od = QDate(2026, 3, 10);
             k.Odp_poplatnik = 2570;
             k.Podepsal_prohlaseni = true;
             t.hruba(30000);
         },
         {{6400, 4500}, {6600, 2570}, {912, 1930}, {1418, 24590}}, 4050 - 1350},
        {"Income Tax Act § 38k(4): a credit on the card without a signed declaration is not granted: the "
         "advance 4 500 stays",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             // The credit alone is set; Podepsal_prohlaseni stays as pt::osoba gives it. Net: 30
             // 000 - 2 130 - 1 350 - 4 500 = 22 020.
             k.Odp_poplatnik = 2570;
             t.hruba(30000);
         },
         {{6400, 4500}, {6600, Zadny}, {912, 4500}, {1418, 22020}}, 4050 - 1350},
        {"Income Tax Act § 6(4)(a), § 36(2)(k): an agreement to perform work of 8 000 without a declaration "
         "is taxed finally by withholding, 15 % = 1 200, without credits",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jaka_dan = 2;
             // Codes 3 and 4 bring no premiums for this agreement, so the net is 8 000 - 1 200 = 6
             // 800 and the employer's health is 0.
             k.Jake_socialni = 3;
             k.Jake_zdravotni = 4;
             k.Odp_poplatnik = 2570;
             t.hruba(8000);
         },
         {{6400, 1200}, {6600, Zadny}, {912, 1200}, {1418, 6800}}, 0},
        {"Income Tax Act § 6(4), § 38k: the same agreement with a signed declaration pays the advance 1 200, "
         "cancelled by the taxpayer's credit",
         3,
         [](ZakonTest &t, OsobniKarta &k) {
             k.Jaka_dan = 2;
             k.Jake_socialni = 3;
             k.Jake_zdravotni = 4;
             k.Odp_poplatnik = 2570;
             // The declaration alone separates this from the case above. The credit stops at the
             // tax: 1 200 - 2 570 gives 0, not a payment to the employee.
             k.Podepsal_prohlaseni = true;
             t.hruba(8000);
         },
         {{6400, 1200}, {6600, 2570}, {912, 0}, {1418, 8000}}, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.pravidlo);
        // hruba() and nemoc() read mesic, so it is set before the case is prepared.
        mesic = p.mesic;
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        mzdy.exec(QStringLiteral("DELETE FROM Deti"));
        // A compensation record left behind would shorten the next case's minimum health base.
        mzdy.exec(QStringLiteral("DELETE FROM Nahrady"));
        mzdy.exec(QStringLiteral("DELETE FROM Fixni"));
        mzdy.dropTable(hrube(mesic));
        zaloz_hrube_mzdy(mzdy, mesic);
        vstup.kontext = firma.kontext(mesic);
        // Undoes the 2023 threshold one case sets. vstup.ridici is not restored here, so a case
        // that changed it would affect those after it.
        vstup.legislativa = zakon;
        OsobniKarta k = pt::osoba(1);
        p.priprav(*this, k);
        db::Inserter<OsobniKarta>(osobniKarty(), mzdy).insert(k);

        // No answerer: every question takes its default answer.
        const VysledekVypoctu v = proved_vypocet_vyplat(mzdy, vstup, RizeniVypoctu{});
        ASSERT_TRUE(v.chyby.isEmpty()) << v.chyby.join(QLatin1Char('\n')).toStdString();
        std::map<int, double> radky;
        for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Mod_sl, Hodnota FROM %1 WHERE Cislo_pracovnika = 1")
                                                   .arg(listina(mesic))))
            radky[r.value(0).toInt()] = r.value(1).toDouble();
        for (const auto &[modSl, castka] : p.cekam) {
            if (std::isnan(castka))
                EXPECT_EQ(radky.count(modSl), 0u) << modSl;
            else if (!radky.count(modSl))
                ADD_FAILURE() << "no row " << modSl;
            else
                EXPECT_DOUBLE_EQ(radky.at(modSl), castka) << modSl;
        }
        // The advance's parts add up to the tax before credits.
        if (radky[9100] > 0) {
            // Applies where an advance has a base; reading a missing 9100 with [] gives 0 and
            // skips the check.
            EXPECT_DOUBLE_EQ(radky[9300] + radky[9400], radky[6400]);
        }

        // The result panel and the levies read one employer's health.
        EXPECT_DOUBLE_EQ(v.souhrn.zdravotniOrganizace, p.zdravotniOrganizace);
        VstupOdvodu o;
        o.mesic = mesic;
        o.rok = 2026;
        o.procSoc2 = zakon.proc_soc2;
        o.procZdrav = 4.5;
        o.procZdrav2 = 9;
        // The levies are computed from the database, the panel figure comes with the run's result;
        // in the first case both must come to 4 755 - 1 585 = 3 170.
        EXPECT_DOUBLE_EQ(spocitej_odvody(mzdy, o).zdravOrganizace, p.zdravotniOrganizace);
    }
}
