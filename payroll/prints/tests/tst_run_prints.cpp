/*
 * Checks the monthly runs' prints in three stages: the figures computed from the wage rows, the
 * text of the laid-out report, and the runs window that starts the prints. The database tests put
 * rows into the month tables, call a calculating function, and hand its result to the matching
 * print function, whose layout text they search. The tax protocol, the calendar lines and the note
 * parsing are pure functions and are tested without a database. The window tests reuse the same
 * database fixture, add the window's state and a preview handler that collects the printed text,
 * then call the button handlers. Rows have to be in the tables before the calculation or click
 * that reads them.
 */
#include "payroll/prints/run_prints.h"
#include "payroll/prints/runs_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "platform/report/template.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// The database fixture. Its helpers only store and load rows, so a test chooses the moment of
// calculation and can add rows between two calculations to compare the results.
class Tisky : public ::testing::Test {
protected:
    Tisky() : mzdy(firma.mzdy())
    {
        // The month tables are set up first because hruba and listina append to them. February
        // gets only gross wages, which the worked-time test fills.
        zaloz_hrube_mzdy(mzdy, 3);
        zaloz_vyplatni_listinu(mzdy, 3, 1);
        zaloz_hrube_mzdy(mzdy, 2);
    }
    // The month goes both into the row and into the choice of table, so the two cannot disagree.
    // It defaults to March; days and hours default to zero, which leaves a row without an hourly
    // average.
    void hruba(int cislo, int modul, int sloupec, double kc, const QString &datum = {}, double dny = 0, double hod = 0,
               int mesic = 3)
    {
        RadekHrubych r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Kc_cel = kc;
        r.Datum = datum;
        r.Dny_od = dny;
        r.Hod_od = hod;
        pripojRadek(mzdy, mesic, r);
    }
    // Writes to March. The last argument lands in Volit_3, the value that the cash breakdown
    // groups by when its dimension is 3.
    void listina(int cislo, int modul, int sloupec, double hodnota, const QString &poznamka = {}, int v3 = 0)
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        r.Volit_3 = v3;
        // Module and column joined into one number: module 14, column 18 gives 1418.
        r.Mod_sl = modul * 100 + sloupec;
        pripojRadek(mzdy, 3, r);
    }
    // Loads March into a temporary work table and returns its rows ordered by employee number. The
    // rows are copied into the vector before hm goes out of scope, so the result does not depend
    // on the table.
    std::vector<RadekHM> nactiHM(const Meze &meze = {})
    {
        db::WorkTable hm(mzdy, QStringLiteral("HM"), radkyHM().tableDef().fields, indexyHM());
        const auto r = nacti_hrube_mzdy(mzdy, hm.name(), 3, meze);
        // The result has two levels: no value means an error, and a value of false means the load
        // was stopped. Only true is a full load.
        EXPECT_TRUE(r && *r);
        return radky_hm(mzdy, hm.name(), Trideni::Cislem);
    }
    static QString text(report::Report &r) { return r.layout().allText(); }
    HlavickaTisku h(const QString &nadpis) const { return {nadpis, {}, 3, 2026, {}}; }

    // Must stay declared before mzdy: members are initialised in declaration order, and the
    // constructor takes mzdy from firma. On destruction the database handle goes first.
    pt::Firma26 firma;
    db::Database mzdy;
};

// Made-up column names, so that the expected texts do not depend on the names kept in the tables.
const NazevSloupce nazvy = [](int s) { return QStringLiteral("sloupec %1").arg(s); };

// ---------------------------------------------------------------- gross-wage overview

TEST_F(Tisky, OverviewRoundsColumnTotalsAndCountsTheFixedSalaryAsGrossWage)
{
    hruba(1, 1, 1, 100.40);
    hruba(1, 1, 2, 100.00);
    hruba(1, 3, 4, 100.001);
    // The fixed salary as the payslip writes it: centre 01, performance 001, 21 days, 168 hours.
    listina(1, 1, 1, 30000, QStringLiteral("ST PLAT: 01 001     21,00    168,00"));
    const PrehledHrubych p = prehled_hrubych(mzdy, nactiHM(), 3, false, {});
    ASSERT_EQ(p.pracovnici.size(), 1u);
    const auto &s = p.pracovnici[0].sloupce;
    ASSERT_EQ(s.size(), 3u) << "the salary joins column 1";
    // Column 1 holds 100.40 + 30000 = 30100.40. Rounding adds 0.499 and takes the nearest whole
    // number, so 30100.899 becomes 30101, while column 2's exact 100.00 becomes 100.499 and stays
    // at 100.
    EXPECT_DOUBLE_EQ(s[0].zaokr, 30101);
    EXPECT_DOUBLE_EQ(s[1].zaokr, 100);
    EXPECT_DOUBLE_EQ(s[2].zaokr, 100) << "100.001 + 0.499 is a half, rounded to even";
    // The total adds the rounded columns, 30101 + 100, not the exact amounts. Module 3's 100 is
    // kept apart as payment in kind.
    EXPECT_DOUBLE_EQ(p.celkem.hruba, 30201) << "module 101 is gross wage";
    EXPECT_DOUBLE_EQ(p.celkem.naturalni, 100);
    // Index 2 holds the hours. The gross-wage row has none, so all 168 come from the salary's
    // note.
    EXPECT_DOUBLE_EQ(p.pracovnici[0].dnyHodiny[2], 168);

    // Employee 2 has no fixed salary, so his column 1 is 100.40 + 0.499 = 100.899 and prints as
    // 101.00.
    hruba(2, 1, 1, 100.40);
    const PrehledHrubych q = prehled_hrubych(mzdy, nactiHM(), 3, false, {});
    const QString t = text(*tisk_prehledu_hrubych(q, h(QStringLiteral("PŘEHLED  HRUBÝCH  MEZD  za období březen 2026")),
                                                  false, {}, nazvy));
    EXPECT_TRUE(t.contains(QStringLiteral("101.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("stálý plat")));
    EXPECT_TRUE(t.contains(QStringLiteral("zde  rozstřihněte")));
}

TEST_F(Tisky, OverviewHeadersTotalsAndTheDetailedBreakdown)
{
    // Set before the overview is calculated, because the breakdown of column 2 takes its caption
    // from here.
    mzdy.exec(QStringLiteral("UPDATE Ridici SET nadpis_2 = 'prémie' WHERE Sloupec = 2"));
    // Built by hand because hruba does not fill Kc2, the partial amount that the breakdown text
    // shows.
    RadekHrubych r;
    r.Cislo_pracovnika = 1;
    r.Modul = 1;
    r.Sloupec = 2;
    r.Kc2 = 500;
    r.Kc_cel = 500;
    pripojRadek(mzdy, 3, r);
    // 3000 over 20 hours gives the hourly average of 150.00; the other rows have no hours to
    // divide by.
    hruba(1, 1, 1, 3000, {}, 0, 20);
    hruba(1, 1, 3, 200, {}, 0, 0);
    hruba(2, 1, 1, 700);
    listina(1, 2, 7, 3700);
    listina(2, 2, 7, 700);
    Meze jen1;
    jen1.cislo_do = 1;
    const PrehledHrubych p = prehled_hrubych(mzdy, nactiHM(jen1), 3, true, {});
    EXPECT_EQ(p.pracovnici[0].sloupce[1].radky[0].rozpis, QStringLiteral(" , 500.00  prémie"));
    // The selection holds employee 1 alone: 3000 + 500 + 200 = 3700. The control total ignores the
    // selection and adds employee 2's 700, giving 4400.
    EXPECT_DOUBLE_EQ(p.celkem.hruba, 3700);
    EXPECT_DOUBLE_EQ(p.kontrola.hruba, 4400) << "the control total reads every employee";

    // Lays out the same model anew on each call, so a difference between the texts can come only
    // from the flags.
    const auto uloz = [&](bool podrobny, ZahlaviPrehledu z) {
        return text(*tisk_prehledu_hrubych(p, h(QStringLiteral("X")), podrobny, z, nazvy));
    };
    const QString podrobny = uloz(true, {});
    EXPECT_TRUE(podrobny.contains(QStringLiteral(" , 500.00  prémie")));
    EXPECT_TRUE(podrobny.contains(QStringLiteral("hodinový průměr: 150.00 Kč")));
    EXPECT_EQ(podrobny.count(QStringLiteral("hodinový průměr")), 1) << "no average without hours";
    EXPECT_TRUE(podrobny.contains(QStringLiteral("CELKEM:  3700.00  Kč")));
    EXPECT_TRUE(podrobny.contains(QStringLiteral("CELKEM:  4400.00 Kč")));
    // With both header flags off the column captions disappear, and the second flag alone brings
    // them back. The two closing totals are printed without the header too.
    const QString bez = uloz(false, {false, false});
    EXPECT_FALSE(bez.contains(QStringLiteral("slou-")));
    EXPECT_TRUE(uloz(false, {false, true}).contains(QStringLiteral("slou-")));
    EXPECT_TRUE(bez.contains(QStringLiteral("CELKOVÝ  SOUČET:")));
    EXPECT_TRUE(bez.contains(QStringLiteral("KONTROLNÍ  SOUČET:")));
}

TEST_F(Tisky, OverviewWorkRowsKeepHoursHellersAndCorrectionsAndRefuseABadDate)
{
    hruba(1, 1, 1, 1234.56, QStringLiteral("05.03."), 1, 7.5);
    hruba(1, 1, 2, -200);
    const std::vector<RadekHM> w = nactiHM();
    report::ListSource sada = sada_hrube(w, nazvy);
    ASSERT_EQ(sada.count(), 2);
    QVariantList radek;
    // The source is a cursor: each next call fills the row and moves on, so reading starts with a
    // rewind and the second call below gets the second row.
    sada.rewind();
    ASSERT_TRUE(sada.next(radek));
    // Cells are looked up by field name so that the checks survive a change in field order. A
    // missing name gives index -1, which is outside the row.
    const QStringList pole = sada.fieldNames();
    EXPECT_DOUBLE_EQ(radek[pole.indexOf(QStringLiteral("Hod_od"))].toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(radek[pole.indexOf(QStringLiteral("Kc_cel"))].toDouble(), 1234.56);
    EXPECT_EQ(radek[pole.indexOf(QStringLiteral("Den"))].toInt(), 5);
    EXPECT_EQ(radek[pole.indexOf(QStringLiteral("Sloupec_slovy"))].toString(), QStringLiteral("sloupec 1"));
    ASSERT_TRUE(sada.next(radek));
    EXPECT_DOUBLE_EQ(radek[pole.indexOf(QStringLiteral("Kc_cel"))].toDouble(), -200);

    firma.tree().startAs(QStringLiteral("Wagix8"));
    // The source has already been read to its end above, yet the print must hold both rows, so
    // prepare has to begin again at the first one.
    report::TemplateReport sablona;
    sablona.setDataSet(QStringLiteral("Hrube"), sada);
    sablona.setVariable(QStringLiteral("mes"), 3);
    ASSERT_TRUE(sablona.loadFromFile(framework::globals().DirSablony + QStringLiteral("/mz_rozpis_hrubych_mezd.fr3")).ok());
    const QString vytisk = sablona.prepare().value().allText();
    for (const char *c : {"ROZPIS  HRUBÝCH  MEZD", "7,5", "1 234,56", "-200,00", "Novák1"})
        EXPECT_TRUE(vytisk.contains(QString::fromUtf8(c))) << c << vytisk.toStdString();

    // A date whose day is not a number fails the whole load instead of dropping the row, and the
    // error names the employee so that a clerk can find it.
    hruba(3, 1, 1, 10, QStringLiteral("x5.03."));
    db::WorkTable hm(mzdy, QStringLiteral("HM"), radkyHM().tableDef().fields, indexyHM());
    const auto chyba = nacti_hrube_mzdy(mzdy, hm.name(), 3, {});
    ASSERT_FALSE(chyba);
    EXPECT_TRUE(chyba.error().contains(QStringLiteral("pracovníka 3")));
    int kroku = 0;
    // The callback answers false on its first call, as 1 < 1 does not hold. A stop is not an
    // error: the result has a value, and that value is false. The stop comes before the bad date
    // is reported, and the work table is left empty.
    const auto stop = nacti_hrube_mzdy(mzdy, hm.name(), 3, {}, [&](int, int) { return ++kroku < 1; });
    ASSERT_TRUE(stop);
    EXPECT_FALSE(*stop);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("select count(*) from ") + hm.name()).toInt(), 0);
}

// The parser has three outcomes: a filled value for a recognised note, an empty one for any other
// text, and an error for a note that starts like a salary but has an unreadable number. Callers
// must test both levels before reading the fields.
TEST(Poznamky, FixedSalaryAndEvaluationNotes)
{
    const auto plat = je_to_staly_plat(QStringLiteral("ST PLAT: 04 012      7,50     60,00"));
    ASSERT_TRUE(plat && *plat);
    EXPECT_EQ((*plat)->modul, 101);
    EXPECT_EQ((*plat)->stredisko, 4);
    EXPECT_EQ((*plat)->vykon, 12);
    EXPECT_DOUBLE_EQ((*plat)->dny, 7.5);
    EXPECT_DOUBLE_EQ((*plat)->hodiny, 60);
    // An evaluation note gets module 102 instead of 101 and carries a name after the two codes.
    const auto oh = je_to_staly_plat(QStringLiteral("OS OH 1: 02 003 výkonnost"));
    ASSERT_TRUE(oh && *oh);
    EXPECT_EQ((*oh)->modul, 102);
    EXPECT_EQ((*oh)->nazev, QStringLiteral("výkonnost"));
    const auto jiny = je_to_staly_plat(QStringLiteral("něco jiného"));
    ASSERT_TRUE(jiny);
    EXPECT_FALSE(*jiny);
    EXPECT_FALSE(je_to_staly_plat(QStringLiteral("ST PLAT: xx 001     21,00    168,00")));
}

// ---------------------------------------------------------------- tax protocol

RadekListiny rl(int cislo, int modul, double hodnota, const QString &poznamka = {})
{
    // Fields not set here keep their defaults. The rows go to danovy_protokol as a plain vector,
    // so no month table is needed.
    RadekListiny r;
    r.Cislo_pracovnika = cislo;
    r.Prijmeni = QStringLiteral("P%1").arg(cislo);
    r.Modul = modul;
    r.Hodnota = hodnota;
    r.Poznamka = poznamka;
    return r;
}

// Note items share the list with the employees' lines and are skipped here. The pointer leads into
// p and is good only while p lives; null means the employee has no line.
const RadekProtokolu *radekPracovnika(const DanovyProtokol &p, int cislo)
{
    for (const PolozkaProtokolu &x : p.polozky)
        if (!x.poznamka && x.radek.cislo == cislo)
            return &x.radek;
    return nullptr;
}

TEST(DanovyProtokol, CellsTotalsAndTheSelection)
{
    // The birth number follows 60 filler characters in the note, and the protocol prints it
    // without its hyphen.
    const QString rc = QString(60, QLatin1Char(' ')) + QStringLiteral("800101-1234");
    const std::vector<RadekListiny> radky{
        rl(1, 2, 20000), rl(1, 61, 20000, QStringLiteral("1")), rl(1, 62, 20000), rl(1, 63, 200000, QStringLiteral("1")),
        rl(1, 64, 3000), rl(1, 9, -500, QStringLiteral("zálohová")), rl(1, 89, 0, rc),
        rl(2, 2, 10000), rl(2, 9, 0, QStringLiteral("zálohová")),
        rl(3, 2, 5000), rl(3, 64, 750), rl(3, 9, 750, QStringLiteral("srážková daň")),
        rl(4, 2, 0.4), rl(4, 7, 650), rl(4, 63, 0, QStringLiteral("  zdaňuje pracovník 9"))};
    const DanovyProtokol p = danovy_protokol(radky, 2019, false);
    const RadekProtokolu *a = radekPracovnika(p, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->solZaklad, QStringLiteral("(18457)"));
    EXPECT_EQ(a->solDan, QStringLiteral("(1292)"));
    EXPECT_EQ(a->popisek, QStringLiteral("bonus"));
    EXPECT_EQ(a->dan, QStringLiteral("-500"));
    EXPECT_EQ(a->kod, QStringLiteral("Interní kód: 1.1"));
    EXPECT_EQ(a->rc, QStringLiteral("RČ 8001011234"));
    // Relief is the tax before relief less the resulting tax: 3000 - (-500) = 3500. The negative
    // tax is what makes the line a bonus.
    EXPECT_EQ(a->sleva, QStringLiteral("3500"));
    const RadekProtokolu *b = radekPracovnika(p, 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->dan, QStringLiteral("0"));
    EXPECT_TRUE(b->popisek.isEmpty());
    // Employee 2 has no rows of modules 61 and 63, whose notes give employee 1 his code 1.1, so
    // only the caption remains.
    EXPECT_EQ(b->kod, QStringLiteral("kód:"));
    const RadekProtokolu *c = radekPracovnika(p, 3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->popisek, QStringLiteral("srážková"));
    EXPECT_EQ(c->druh, QStringLiteral("srážková"));
    EXPECT_FALSE(radekPracovnika(p, 4)) << "0.4 rounds to no taxed value";
    EXPECT_EQ(p.soucet.socKc, 650) << "his rows still count";
    EXPECT_EQ(p.soucet.bonusy, -500);
    EXPECT_EQ(p.soucet.srazkova, 750);
    // Tax before relief adds the advance and the withholding employees together: 3000 + 750.
    // Bonuses and withholding tax keep sums of their own.
    EXPECT_EQ(p.soucet.predSlevou, 3750);
    ASSERT_FALSE(p.polozky.empty());
    EXPECT_EQ(std::count_if(p.polozky.begin(), p.polozky.end(), [](const auto &x) { return x.poznamka; }), 1);
    // With the last argument true, employee 4 gets a line despite his 0.4. The temporary protocol
    // is gone after this statement, so the pointer may only be tested here, not kept.
    EXPECT_TRUE(radekPracovnika(danovy_protokol(radky, 2019, true), 4)) << "Všichni pracovníci z VL";

    const QString t = tisk_protokolu(p, {QStringLiteral("DAŇOVÝ  PROTOKOL  -  březen 2019"), {}, 3, 2019, {}})
                          ->layout()
                          .allText();
    for (const char *s : {"(18457)", "(1292)", "bonus", "RČ 8001011234", "Interní kód: 1.1", "Daň srážková", "+750",
                          "+3000", "-500", "zdaňuje pracovník 9", "CELKOVÝ"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // An amount too small to show prints as a bare 0 without a sign; other positive amounts get a
    // plus and a decimal comma.
    EXPECT_EQ(Plus_minus(0.0005), QStringLiteral("0"));
    EXPECT_EQ(Plus_minus(12.5), QStringLiteral("+12,5"));
}

// ---------------------------------------------------------------- cash

TEST(Vycetka, BreakingAmountsIntoNotesAndCoins)
{
    struct Pripad {
        double castka;
        int limit;
        bool bez2000;
        Kusy kusy;
    };
    // Counts run from the 5000 note down to the 1 crown coin. One of each makes 8888, so the half
    // crown of 8888.50 gets no coin. Without 2000 notes, 4000 takes four of 1000. With the 12000
    // limit, 15000 takes one 5000 and the remaining 10000 goes into five of 2000, where three of
    // 5000 would otherwise do. Zero and negative amounts give no pieces.
    const Pripad pripady[] = {
        {8888.50, 0, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {4000, 0, true, {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {15000, 12000, false, {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-300, 0, false, {}},
        {0, 0, false, {}},
    };
    for (const Pripad &p : pripady) {
        NastaveniVycetky n;
        n.limit5000 = p.limit;
        n.bez2000 = p.bez2000;
        EXPECT_EQ(rozloz_castku(p.castka, n), p.kusy) << p.castka;
    }
    // An empty field is valid and means no dimension, value 0. A typed 0 is refused, as is 11: the
    // range is 1 to 10.
    EXPECT_EQ(hledisko_vycetky(QString()).value(), 0);
    EXPECT_FALSE(hledisko_vycetky(QStringLiteral("11")));
    EXPECT_FALSE(hledisko_vycetky(QStringLiteral("0")));
}

TEST_F(Tisky, BreakdownByDimensionAndTheCashLists)
{
    listina(1, 14, 18, 1000, {}, 2);
    listina(2, 14, 18, 500, {}, 1);
    listina(3, 14, 18, 200, {}, 2);
    NastaveniVycetky n;
    n.hledisko = 3;
    n.nazevHlediska = QStringLiteral("Středisko");
    const Vycetka v = vycetka_platidel(mzdy, 3, {}, n);
    // Groups follow Volit_3 in rising order: group 1 is employee 2's 500, group 2 is 1000 + 200.
    // The totals therefore hold one 1000 note and one 500 note.
    ASSERT_EQ(v.skupiny.size(), 2u);
    EXPECT_EQ(v.skupiny[0].podtitul, QStringLiteral("Středisko  1"));
    EXPECT_EQ(v.skupiny[1].kusy[2], 1);
    EXPECT_EQ(v.celkem[2], 1);
    EXPECT_EQ(v.celkem[3], 1);
    const QString t = tisk_vycetky(v, h(QStringLiteral("V Ý Č E T K A  -  březen 2026")))->layout().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("VÝČETKA  PLATIDEL  -  sumář")));
    // One heading for each of the two groups and one for the summary.
    EXPECT_EQ(t.count(QStringLiteral("VÝČETKA  PLATIDEL")), 3);
    const Vycetka jedna = vycetka_platidel(mzdy, 3, {}, {});
    ASSERT_EQ(jedna.skupiny.size(), 1u);
    EXPECT_EQ(jedna.skupiny[0].podtitul, QStringLiteral("sumář"));
    EXPECT_FALSE(jedna.souhrn);

    // Advances: employee 1 has two rows of the advance column (the last counts), 2 none.
    mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (1, 17, 3000), (1, 17, 4000), "
                             "(2, 16, 900), (3, 17, 0)"));
    const ListinaPrevzeti z = seznam_zaloh(mzdy, {}, Trideni::Cislem, 17);
    // Employee 1 counts with 4000, not 7000. Employee 2's amount is in column 16, and employee 3's
    // zero keeps him off the list.
    ASSERT_EQ(z.radky.size(), 1u);
    EXPECT_EQ(z.radky[0].cislo, 1);
    EXPECT_DOUBLE_EQ(z.celkem, 4000);
    const ListinaPrevzeti k = seznam_k_vyplate(mzdy, 3, {}, Trideni::Cislem);
    EXPECT_EQ(k.radky.size(), 3u);
    const QString lt = tisk_prevzeti(k, h(QStringLiteral("LISTINA  K  PŘEVZETÍ  VÝPLATY  -  březen 2026")), false)
                           ->layout()
                           .allText();
    for (const char *s : {"p o d p i s", "CELKOVÝ  SOUČET:", "1700", "konec stránky: "})
        EXPECT_TRUE(lt.contains(QString::fromUtf8(s))) << s;
}

// ---------------------------------------------------------------- worked time

TEST(Kalendar, WeeklyAndWideCalendarLines)
{
    // Weeks start on Monday, so a Sunday first leaves six empty cells. 6 + 31 = 37 cells exceed
    // five weeks, which makes six, and day 31 sits at index 36. February 2021 starts on a Monday
    // with 28 days and fills exactly four.
    EXPECT_EQ(posun_mesice(3, 2026), 6) << "1 March 2026 is a Sunday";
    EXPECT_EQ(tydnu_mesice(3, 2026), 6);
    EXPECT_EQ(bunky_tydnu(3, 2026)[36], 31) << "day 31 in cell 37";
    EXPECT_EQ(tydnu_mesice(2, 2021), 4);
    // Each cell is eight characters wide, whether whole, fractional or empty, so the days stay
    // under each other.
    EXPECT_EQ(bunka_tydne(8), QStringLiteral("  8     "));
    EXPECT_EQ(bunka_tydne(7.5), QStringLiteral("  7.50  "));
    EXPECT_EQ(bunka_tydne(0), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(radek_tydne(bunky_tydnu(3, 2026), 0), QStringLiteral(" ") + QString(48, QLatin1Char(' ')) + QStringLiteral("01.     "));

    const QStringList z = zahlavi_siroke(2, 2024);
    ASSERT_EQ(z.size(), 4);
    // Bars separate the weeks and may touch a number, so they are turned into spaces before the
    // numbers are counted.
    const auto dnu = [](QString radek) { return radek.replace(QLatin1Char('|'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); };
    EXPECT_EQ(dnu(z[0]), 15);
    EXPECT_EQ(dnu(z[1]), 14);
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("   Čt Pá So Ne |Po")));

    std::array<double, 31> h{};
    h[0] = 8;  // Thursday 1 February 2024
    h[4] = 7.5; // Monday the 5th
    // The 1st and the 5th are both odd days, so both values belong to this line. A day without
    // hours shows a dot.
    const QString liche = hodnoty_siroke(2, 2024, h, true);
    EXPECT_TRUE(liche.startsWith(QStringLiteral("     8    . ")));
    EXPECT_TRUE(liche.contains(QStringLiteral("    7,5")));

    // A single shared day is enough: starting on the 31st or ending on the 1st counts. An invalid
    // date stands for an open end.
    EXPECT_TRUE(trva_v_mesici(QDate(2026, 3, 31), {}, 3, 2026));
    EXPECT_FALSE(trva_v_mesici(QDate(2020, 1, 1), QDate(2026, 2, 28), 3, 2026));
    EXPECT_TRUE(trva_v_mesici({}, QDate(2026, 3, 1), 3, 2026));
    EXPECT_FALSE(trva_v_mesici(QDate(2026, 4, 1), {}, 3, 2026));
    EXPECT_EQ(dny_tydne_rastru(3, 2026, 1, 3), QStringLiteral("NE   PO   ÚT"));
    EXPECT_EQ(cisla_rastru(21, 22), QStringLiteral("21   22"));
}

TEST_F(Tisky, WorkedTimeByKindOfDateAndTheSelection)
{
    zaloz_hrube_mzdy(mzdy, 2);
    // The amount is zero because only the date, days and hours matter here.
    const auto unor = [&](int cislo, const QString &datum, double dny, double hod) { hruba(cislo, 1, 1, 0, datum, dny, hod, 2); };
    unor(1, QStringLiteral("03.02."), 1, 8);    // Saturday 3 February 2024
    unor(1, QStringLiteral("05.02."), 1, 7.5);  // Monday
    unor(1, QStringLiteral("31.02."), 1, 4);
    unor(1, QStringLiteral("00.02."), 1, 2);
    unor(1, QStringLiteral("10.01."), 1, 1);
    unor(1, QString(), 0.5, 3);
    unor(2, QStringLiteral("06.02."), 1, 6);
    DruhyData vse{true, true, true};
    const auto d = odpracovana_doba(mzdy, 2, 2024, {}, Trideni::Cislem, vse);
    ASSERT_EQ(d.size(), 2u);
    // The 3rd and 5th give 8 + 7.5 = 15.5, which also splits into weekend 8 and working days 7.5.
    // The other dates give 4 + 2 + 1 = 7 and the undated row 3, together 25.5. A date that does
    // not exist in the month is thus kept, not lost.
    EXPECT_DOUBLE_EQ(d[0].kalendar.hodiny, 15.5);
    EXPECT_DOUBLE_EQ(d[0].jine.hodiny, 7) << "31.02., 00.02. and January";
    EXPECT_DOUBLE_EQ(d[0].nezadane.hodiny, 3);
    EXPECT_DOUBLE_EQ(d[0].vikend.hodiny, 8);
    EXPECT_DOUBLE_EQ(d[0].pracovni.hodiny, 7.5);
    EXPECT_DOUBLE_EQ(d[0].celkem().hodiny, 25.5);
    // The flags stand for calendar, other and undated rows, in that order. An employee with no row
    // of a chosen kind drops out of the result.
    const auto jine = odpracovana_doba(mzdy, 2, 2024, {}, Trideni::Cislem, {false, true, false});
    ASSERT_EQ(jine.size(), 1u);
    EXPECT_EQ(jine[0].cislo, 1);
    const auto kal = odpracovana_doba(mzdy, 2, 2024, {}, Trideni::Cislem, {false, false, true});
    ASSERT_EQ(kal.size(), 1u) << "employee 2 has no undated row";
    // Employee 1 left out: employee 2's grid is his own.
    unor(3, QStringLiteral("07.02."), 1, 5);
    // Employee 3's only row has a calendar date, so the choice of other dates still finds just
    // employee 1.
    const auto dva = odpracovana_doba(mzdy, 2, 2024, {}, Trideni::Cislem, {false, true, false});
    ASSERT_EQ(dva.size(), 1u);

    HlavickaTisku hl{QStringLiteral("DENNÍ  ODPRACOVANÁ  DOBA  -  únor 2024"), {}, 2, 2024, {}};
    const QString t = tisk_doby_tydne(d, hl)->layout().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("REKAPITULACE")));
    EXPECT_TRUE(t.contains(QStringLiteral("7.50")));
    const QString s = tisk_doby_siroke(d, hl)->layout().allText();
    // Days before hours: three rows of one day each, and 4 + 2 + 1 hours.
    EXPECT_TRUE(s.contains(QStringLiteral("jiné datum: 3 / 7")));
    EXPECT_TRUE(s.contains(QStringLiteral("So, Ne: 1 / 8")));
}

// ---------------------------------------------------------------- the window

class Okno : public Tisky {
protected:
    // The state is filled completely before the window opens on it. The clock is fixed so that the
    // run does not depend on today's date.
    Okno()
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        stav.mesic_mezd = 3;
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        // The handler is shared by all reports and captures this fixture, so the former one is
        // kept for the destructor. Printed text is collected in order instead of being shown.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout().allText()); });
        okno.otevri(stav);
    }
    // The shared handler and clock are put back here, while the members still exist; otherwise
    // later tests would call into a destroyed fixture or see a fixed date.
    ~Okno() override
    {
        report::Report::setPreviewHandler(puvodni);
        io::Clock::reset();
    }
    // Counts the HM work tables still in the database. Zero after a run shows that the run removed
    // its own, whether it finished or was stopped.
    int pracovnichTabulek()
    {
        return mzdy.scalar(QStringLiteral("select count(*) from sqlite_master where type='table' and name like 'HM%'")).toInt();
    }
    StavMezd stav;
    TForm22 okno;
    QStringList tisky;
    report::Report::PreviewHandler puvodni;
};

TEST_F(Okno, OverviewPrintsAndAStopPrintsNothing)
{
    hruba(1, 1, 1, 1000);
    listina(1, 2, 7, 1000);
    okno.Button4Click();
    ASSERT_EQ(tisky.size(), 1);
    EXPECT_TRUE(tisky[0].contains(QStringLiteral("PŘEHLED  HRUBÝCH  MEZD  za období březen 2026")));
    EXPECT_EQ(pracovnichTabulek(), 0);
    // "Přerušit" heard while the rows load.
    QTimer::singleShot(0, okno.btPrerusit, &QPushButton::click);
    // The zero timer fires only when events are processed, so the click arrives inside this call
    // while it loads. The count of prints stays at one.
    okno.Button5Click();
    EXPECT_EQ(tisky.size(), 1);
    EXPECT_EQ(pracovnichTabulek(), 0);
}

TEST_F(Okno, StartChecksOfTheCashAndWorkedTimePrints)
{
    zt::Boxes boxy;
    // With the kind of date switched off, the first click only reports that nothing was chosen.
    // The next one refuses dimension 11, and neither prints.
    okno.CheckBox4->setChecked(false);
    okno.Button12Click();
    okno.Edit32->setText(QStringLiteral("11"));
    okno.Button11Click();
    EXPECT_EQ(boxy.texts(), (QStringList{QStringLiteral("Nezadali jste žádnou volbu - není co zpracovat."),
                                         QStringLiteral("Pokud zadáváte volitelné hledisko, pak musí být v intervalu "
                                                        "\"1\" až \"10\".")}));
    EXPECT_TRUE(tisky.isEmpty());
    okno.CheckBox4->setChecked(true);
    hruba(1, 1, 1, 0, QStringLiteral("02.03."), 1, 8);
    okno.Button18Click();
    okno.Edit32->clear();
    // Gives the cash breakdown an amount to pay out; the dimension field was cleared above, so the
    // run passes its check.
    listina(1, 14, 18, 1000);
    okno.Button11Click();
    ASSERT_EQ(tisky.size(), 2);
    EXPECT_TRUE(tisky[0].contains(QStringLiteral("DENNÍ  ODPRACOVANÁ  DOBA  -  březen 2026")));
    EXPECT_TRUE(tisky[1].contains(QStringLiteral("VÝČETKA  PLATIDEL")));
}

TEST_F(Okno, AttendanceGridOfWhoIsEmployedInTheMonth)
{
    // The two edges of employment in March: employee 2 joins on its last day, and employee 7 left
    // on the day before it began.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_od = '2026-03-31' WHERE Cislo = 2"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = '2026-02-28' WHERE Cislo = 7"));
    okno.Button21Click();
    ASSERT_EQ(tisky.size(), 1);
    EXPECT_TRUE(tisky[0].contains(QStringLiteral("RASTR  PRO  DOCHÁZKU  březen 2026")));
    EXPECT_TRUE(tisky[0].contains(QStringLiteral("NOVOTNÁ")));
    EXPECT_FALSE(tisky[0].contains(QStringLiteral("Králová")));
    EXPECT_TRUE(tisky[0].contains(QStringLiteral(".22.")));
}

} // namespace
