/*
 * Checks the recompute pass of a monthly employer report by running it on a small payroll database
 * built for the test. A test adds a report with its relations, pension records and summaries,
 * appends payslip, gross-wage, compensation or mapping rows, runs the pass through prepocitej, and
 * compares the stored columns. The settings in n are shared state: SetUp derives them from the
 * company and the law of 2025, and a test may change them before or between passes. Rows must be
 * in place before the pass runs, and marker values go in after podani, which creates the rows they
 * are written to.
 */
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "payroll/app/company_opening.h"
#include "payroll/control/settings_fields.h"
#include "payroll/employer_report/recompute.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/jmhz/employer_settings.h"
#include "payroll/legislation/legislation.h"
#include "payroll/registers/calendars.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;
using payroll::OsobniKarta;

// One relation of a report as podani will store it: the employee's card plus the values that go
// straight into the relation or its pension record.
struct Pracovnik {
    OsobniKarta karta;
    // Written into the card's row by podani after the insert, so this field, not karta, decides
    // the kind the pass finds in the table.
    QString druh = QStringLiteral("1");
    bool a372 = false;
    QString a240;           // typed by the user before the pass
    bool bezKarty = false;  // the relation's employee has no card
};

// Every test gets a fresh instance, so the database, stav and n start from the state SetUp leaves
// and a change made in one test does not reach the next.
class Prepocet : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA25")};
    // Declared after tree because its initialiser calls tree.agenda; members are built in
    // declaration order and destroyed in reverse, so the database also goes before the folder tree
    // does.
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    payroll::StavMezd stav;
    // Passed to each pass by prepocitej as it stands at that moment, so a change between two
    // passes takes effect in the second.
    h::NastaveniPrepoctu n;

    void SetUp() override
    {
        // The report's own tables come first, then the card, schedule, mapping and compensation
        // tables that the helpers below insert into.
        rt::zalozTabulky(mzdy);
        for (const db::TableDef &d : {payroll::osobniKarty().tableDef(), t::karty(), t::vyzivuje(), t::atributy2(),
                                      t::nahrady(), t::rpd()})
            mzdy.createTable(d);
        // Payslip and gross-wage rows live in tables per month. March is the default of the
        // helpers; April and June are needed by the declaration test, which builds reports for
        // those months.
        for (int m : {3, 4, 6}) {
            payroll::zaloz_vyplatni_listinu(mzdy, m, 1);
            payroll::zaloz_hrube_mzdy(mzdy, m);
        }
        // The variable symbol has to be in the company's settings before n is derived at the end
        // of SetUp, or n.a221 would not carry it into the header's A221.
        payroll::jmhz::NastaveniZamestnavatele z;
        z.a221 = QStringLiteral("1234567890");
        ASSERT_TRUE(payroll::jmhz::zapisNastaveni(payroll::jmhz::dataIni(tree.companyDir()), z));
        stav.firma.rok = 2025;
        stav.firma.slozka = tree.companyDir();
        // The rates and limits are read from the template folder's legislation for 2025, so the
        // expected amounts in the tests follow that year's figures: 24.8 % and 7.1 % for social
        // insurance, for example.
        const auto zakon = payroll::radek_legislativy(
            payroll::souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2025);
        // A fatal failure here leaves SetUp and gtest then skips the test body, so the dereference
        // below is reached only with a found row.
        ASSERT_TRUE(zakon);
        stav.legislativa = zakon->hodnoty;
        // The parameters are read, changed and stored back whole, so those not named here keep
        // their values. The 9 is the share that the health test expects in A482, and column 20 is
        // the overtime column that A269 sums.
        payroll::ParametryMezd p = payroll::parametry_mezd(stav.rid_mzdy);
        p.proc_zdrav_prac = 4.5;
        p.proc_zdrav_pod = 9;
        p.prescasy = {20, 2};
        payroll::nastav_parametry_mezd(stav.rid_mzdy, p);
        // Must stay last: it takes its values from the year, folder, law and wage parameters set
        // above.
        n = h::nastaveniPrepoctu(stav);
    }

    // A card with a fixed birth date, which the leaver test reads back from A056. Tests adjust the
    // returned copy before handing it to podani.
    static Pracovnik pracovnik(int cislo, const QString &druh = QStringLiteral("1"))
    {
        Pracovnik p;
        p.karta = pt::osoba(cislo);
        p.druh = druh;
        p.karta.narozen = QDate(1960, 5, 1);
        return p;
    }

    // A regular report of the month with a relation, its pension record and its summary per employee.
    QString podani(const std::vector<Pracovnik> &lide, int mesic = 3)
    {
        // The report and all its rows are committed together, after the last relation is in.
        db::Transaction tx(mzdy);
        const QString id = h::vlozRadek(mzdy, h::Podani,
                                        {{QStringLiteral("A007"), QStringLiteral("R")},
                                         {QStringLiteral("A010"), mesic},
                                         {QStringLiteral("A011"), 2025},
                                         {QStringLiteral("StavPodani"), false}});
        for (const Pracovnik &p : lide) {
            // Without a card the relation is still written, which is how a test provokes the pass
            // to fail at that employee.
            if (!p.bezKarty) {
                payroll::osobniKarty().insert(mzdy, p.karta);
                // Has to follow the insert, since it overwrites the kind in the row just created.
                mzdy.exec(QStringLiteral("UPDATE Os_karty SET Cssz_druh_cinnosti = :d, CSSZ107 = 'CZ' WHERE Cislo = :c"),
                          {{QStringLiteral("d"), p.druh}, {QStringLiteral("c"), p.karta.Cislo}});
            }
            const QString pomer = h::vlozRadek(mzdy, h::Pomery,
                                               {{QStringLiteral("IDPodani"), id},
                                                {QStringLiteral("RelCislo"), p.karta.Cislo},
                                                {QStringLiteral("A016"), QStringLiteral("R")},
                                                {QStringLiteral("A372"), p.a372},
                                                {QStringLiteral("A495"), true}});
            // The pension record and the summary hang on both the report and the relation, so the
            // relation's new ID must be known before they are inserted.
            const QVariantMap klice{{QStringLiteral("IDPodani"), id}, {QStringLiteral("IDPomery"), pomer}};
            QVariantMap eldp = klice;
            eldp.insert(QStringLiteral("A240"), p.a240);
            h::vlozRadek(mzdy, h::PEldp, eldp);
            h::vlozRadek(mzdy, h::Souhrny, klice);
        }
        tx.commit();
        return id;
    }

    // Appends one payslip row. The month both selects the table and is stored in the row, so it
    // has to be one of those SetUp created: 3, 4 or 6.
    void polozka(int cislo, int modul, int sloupec, double hodnota, const QString &poznamka = {}, int mesic = 3)
    {
        payroll::RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(mzdy, mesic, r);
    }
    // Appends one gross-wage row for March. Which field holds the hours depends on the column
    // under test: overtime reads kc2, leave and mapped columns read hodNeod, and the leave's
    // amount is in kcCel.
    void hruba(int cislo, int sloupec, double kc2, double hodNeod, double kcCel = 0)
    {
        payroll::RadekHrubych r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Sloupec = sloupec;
        r.Kc2 = kc2;
        r.Hod_neod = hodNeod;
        r.Kc_cel = kcCel;
        payroll::pripojRadek(mzdy, 3, r);
    }
    // Adds a compensation record for March. A date left out is stored as NULL, not as an invalid
    // date, and the record then has only its day count to go by.
    void nahrada(int cislo, int typ, int dny, double castka = 0, const QDate &od = {}, const QDate &do_ = {})
    {
        mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Typ_nahrady, Vyloucene_dny, Celkova_nahrada, "
                                 "Trvani_od, Trvani_do) VALUES (:c, 3, :t, :d, :k, :od, :do)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("t"), typ}, {QStringLiteral("d"), dny}, {QStringLiteral("k"), castka},
                   {QStringLiteral("od"), od.isValid() ? QVariant(od) : QVariant()},
                   {QStringLiteral("do"), do_.isValid() ? QVariant(do_) : QVariant()}});
    }
    // The attribute's code serves as the row's ID too, so one code can be mapped only once per
    // test if the ID is unique. The column list is stored as typed, stray commas and spaces
    // included.
    void mapuj(const QString &atribut, const QString &sloupce)
    {
        mzdy.exec(QStringLiteral("INSERT INTO Atributy2 (ID, Atribut, Sloupce, Modul) VALUES (:i, :a, :s, 1)"),
                  {{QStringLiteral("i"), atribut}, {QStringLiteral("a"), atribut}, {QStringLiteral("s"), sloupce}});
    }
    // A March calendar of the day funds given by weekday, "0:00" at weekends, with one day's own.
    qint64 kalendar(const QString &vsedni, int den = 0, const QString &fondDne = {})
    {
        // Both indexes of fondy count from zero: [2] is March and [d - 1] the day, so 31 March is
        // fondy[2][30].
        payroll::Kalendar k = payroll::novy_kalendar(2025);
        k.nazev = QStringLiteral("Vlastní");
        for (int d = 1; d <= 31; ++d)
            k.fondy[2][d - 1] = QDate(2025, 3, d).dayOfWeek() <= 5 ? vsedni : QStringLiteral("0:00");
        // Applied after the weekday loop so that it wins over it; den 0 means no exception. With
        // den 31 and 7:45, the fund of that Monday drops from 8 to 7.75 hours.
        if (den > 0)
            k.fondy[2][den - 1] = fondDne;
        return payroll::uloz_kalendar(mzdy, k);
    }

    // Runs the pass over one report. The texts announcing each employee are collected in texty
    // when it is given, and dale decides after each whether to go on; without dale the pass is
    // never stopped.
    io::Result<h::KonecPrepoctu> prepocitej(const QString &id, QStringList *texty = nullptr,
                                            const std::function<bool(const QString &)> &dale = {})
    {
        // The text is recorded before dale is asked, so the list also holds the announcement at
        // which a pass was stopped.
        return h::prepocitejPodani(mzdy, id, n, [&](const QString &text) {
            if (texty)
                *texty << text;
            return dale ? dale(text) : true;
        });
    }

    // Fetches an employee's row from a report table; the pension record and the summary are
    // reached through their relation. It expects exactly one match over all reports, so a test
    // that keeps two reports with the same employee has to select by IDPodani instead. A wrong
    // count fails the test but lets it run on with an empty record or the first row.
    db::Record radek(const QString &tabulka, int cislo)
    {
        const QString sql = tabulka == h::Pomery
                                ? QStringLiteral("SELECT * FROM Pomery WHERE RelCislo = :c")
                                : QStringLiteral("SELECT x.* FROM %1 x JOIN Pomery p ON p.ID = x.IDPomery WHERE p.RelCislo = :c").arg(tabulka);
        const auto r = mzdy.select(sql, {{QStringLiteral("c"), cislo}});
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? db::Record() : r.front();
    }
    QVariant pomer(int cislo, const char *sloupec) { return radek(h::Pomery, cislo).value(QLatin1String(sloupec)); }
    QVariant eldp(int cislo, const char *sloupec) { return radek(h::PEldp, cislo).value(QLatin1String(sloupec)); }
    QVariant souhrn(int cislo, const char *sloupec) { return radek(h::Souhrny, cislo).value(QLatin1String(sloupec)); }
    // The id must be one podani or vlozRadek returned, because the looked-up row is dereferenced
    // without a check.
    QVariant hlavicka(const QString &id, const char *sloupec)
    {
        return h::radekPodleId(mzdy, h::Podani, id)->value(QLatin1String(sloupec));
    }
};

// Two relations cover the two ways a base is used. Employee 2's 200000 is over one twelfth of the
// yearly maximum, 2234736 / 12 = 186228: A477 and the employee's premium A370 take the capped
// figure, while A478 and the employer's premium A481 keep the full one.
TEST_F(Prepocet, PremiumsOfAPensionerAndOfABaseOverTheCapAndTheReportTotals)
{
    EXPECT_EQ(n.maxVzSoc, 2234736);
    EXPECT_EQ(n.a221, QStringLiteral("1234567890"));
    Pracovnik duchodce = pracovnik(1);
    Pracovnik vysoky = pracovnik(2);
    vysoky.a372 = true;
    const QString id = podani({duchodce, vysoky});
    // The leading 5 of the note marks the pensioner; it is what sets A490 to 1 and fills A491. The
    // half crown is there to show that the base is cut to 31234, not rounded.
    polozka(1, 61, 0, 31234.50, QStringLiteral("5 pracující důchodce"));
    polozka(2, 61, 0, 200000);
    // This is process-wide state, so it is given a value here to show that the pass clears it.
    framework::globals().FXmlSoubor = QStringLiteral("/tmp/JMHZ_2025_3_Typ_R.xml");

    QStringList texty;
    const auto r = prepocitej(id, &texty);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(*r, h::KonecPrepoctu::Hotovo);
    // One announcement per relation, in the order the relations were added.
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Přepočítávám pracovníka 1"), QStringLiteral("Přepočítávám pracovníka 2")}));
    EXPECT_TRUE(framework::globals().FXmlSoubor.isEmpty());

    // Premiums are rounded up to whole crowns. For employee 1, 31234 x 24.8 % = 7746.03 gives
    // 7747, 7.1 % = 2217.61 gives 2218 and 6.5 % = 2030.21 gives 2031. For employee 2, 200000 x
    // 24.8 % = 49600 exactly and 186228 x 7.1 % = 13222.19 gives 13223.
    const struct {
        int cislo;
        const char *sloupec;
        qint64 hodnota;
    } cases[] = {
        {1, "A477", 31234}, {1, "A478", 31234}, {1, "A481", 7747}, {1, "A370", 2218}, {1, "A490", 1}, {1, "A491", 2031},
        {2, "A477", 186228}, {2, "A478", 200000}, {2, "A481", 49600}, {2, "A370", 13223}, {2, "A490", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.sloupec) + " of " + std::to_string(c.cislo));
        EXPECT_EQ(pomer(c.cislo, c.sloupec).toLongLong(), c.hodnota);
    }
    // Without the pensioner's mark the column stays NULL, not zero, though A490 of the same
    // relation is written as 0.
    EXPECT_TRUE(pomer(2, "A491").isNull());
    EXPECT_EQ(eldp(1, "A245"), 31234);
    EXPECT_EQ(eldp(2, "A245"), 200000);

    // Totals add the already rounded figures of the relations: 31234 + 200000 = 231234, 7747 +
    // 49600 = 57347, 2218 + 13223 = 15441, and A029 is 57347 + 15441 = 72788. A030 counts the one
    // pensioner.
    const struct {
        const char *sloupec;
        qint64 hodnota;
    } celkem[] = {{"A023", 231234}, {"A024", 57347}, {"A027", 57347}, {"A028", 15441},
                  {"A029", 72788},  {"A030", 1},     {"A033", 72788}};
    for (const auto &c : celkem) {
        SCOPED_TRACE(c.sloupec);
        EXPECT_EQ(hlavicka(id, c.sloupec).toLongLong(), c.hodnota);
    }
    EXPECT_EQ(hlavicka(id, "A221").toString(), QStringLiteral("1234567890"));
}

// Rounding up must not add a crown to a product that is already whole, which binary fractions such
// as 0.065 can cause. The second half shows that rates and relief amounts come from n.
TEST_F(Prepocet, ExactProductsStayWholeAndTheRatesComeFromTheYearsLaw)
{
    Pracovnik p = pracovnik(1);
    const QString id = podani({p});
    polozka(1, 61, 0, 20000, QStringLiteral("5"));
    // An amount of 300 equals no relief in the law of 2025, so A300 is 0 in the first pass; it is
    // recognised once the settings name 300 as the relief.
    polozka(1, 67, 0, 300);
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(pomer(1, "A491").toInt(), 1300); // 20 000 x 6.5 %, not 1301
    EXPECT_EQ(pomer(1, "A481").toInt(), 4960);
    EXPECT_EQ(pomer(1, "A370").toInt(), 1420);
    EXPECT_EQ(souhrn(1, "A300").toInt(), 0);

    // Another year's law: other rates and relief amounts, no other code.
    n.procSocZamestnavatel = 25;
    // The second pass works on the same rows: 20000 at 25 % is 5000, at 6.5 % it is 1300 and at 6
    // % it is 1200. The header is rewritten too, since A024 follows to 5000.
    n.procSocZamestnanec = 6.5;
    n.procSocDuchodce = 6;
    n.slevaCastecnaInvalidita = 300;
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(pomer(1, "A481").toInt(), 5000);
    EXPECT_EQ(pomer(1, "A370").toInt(), 1300);
    EXPECT_EQ(pomer(1, "A491").toInt(), 1200);
    EXPECT_EQ(souhrn(1, "A300").toInt(), 300);
    EXPECT_EQ(hlavicka(id, "A024").toInt(), 5000);
}

// March 2025 has 21 weekdays, so a full month of eight hours is 168. From Monday 10 March there
// are 16 weekdays, or 128 hours, and 22 calendar days. A259 keeps the 128 while A260 follows the
// schedule's own 7:45 on the 31st and comes to 127.75.
TEST_F(Prepocet, HoursFundAndDaysFollowTheKindTheScheduleAndTheCardsPeriod)
{
    const qint64 osm = kalendar(QStringLiteral("8:00"));
    const qint64 ctvrt = kalendar(QStringLiteral("8:00"), 31, QStringLiteral("7:45"));
    const struct {
        const char *name;
        QString druh;
        qint64 rpd;
        QDate od, do_;
        double a259, a260;
        int a265;
    } cases[] = {
        {"kind K: no hours, its days", QStringLiteral("K"), osm, {}, {}, 0, 0, 31},
        {"kind A: hours, no days", QStringLiteral("A"), 0, {}, {}, 168, 168, 0},
        {"no schedule: the agreed fund is the set one", QStringLiteral("1"), 0, {}, {}, 168, 168, 31},
        {"schedule from the start on 10.3.", QStringLiteral("1"), osm, {2025, 3, 10}, {}, 128, 128, 22},
        {"a day 7:45 counts 7.75 h", QStringLiteral("1"), ctvrt, {2025, 3, 10}, {}, 128, 127.75, 22},
        {"a two-character kind in neither list", QStringLiteral("12"), 0, {}, {}, 168, 168, 31},
        {"an agreement of the eighth kind", QStringLiteral("ZA"), 0, {}, {}, 168, 168, 0},
        {"an empty kind", QString(), 0, {}, {}, 168, 168, 31},
    };
    std::vector<Pracovnik> lide;
    int cislo = 0;
    for (const auto &c : cases) {
        Pracovnik p = pracovnik(++cislo, c.druh);
        // Zero stands for a card without a schedule; the calendars saved above supply the other
        // values.
        p.karta.Id_rpd = int(c.rpd);
        // Cases without a start keep the one from pracovnik, which lies before March, so their
        // whole month counts.
        if (c.od.isValid())
            p.karta.pomer_od = c.od;
        lide.push_back(p);
    }
    const QString id = podani(lide);
    ASSERT_TRUE(prepocitej(id));
    cislo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Employees were numbered from 1 in the order of the cases, so counting again finds each
        // case's relation. Later tests rely on the same scheme.
        ++cislo;
        EXPECT_DOUBLE_EQ(pomer(cislo, "A259").toDouble(), c.a259);
        EXPECT_DOUBLE_EQ(pomer(cislo, "A260").toDouble(), c.a260);
        EXPECT_EQ(pomer(cislo, "A265").toInt(), c.a265);
        EXPECT_DOUBLE_EQ(pomer(cislo, "A261").toDouble(), 40);
        EXPECT_EQ(pomer(cislo, "A239").toString(), c.druh);
    }
}

// The relation's end is empty before the pass and is filled from the card. The same pass must
// already use it for the period, days and hours; otherwise the figures would be right only after a
// second run.
TEST_F(Prepocet, ALeaverInTheFirstPassIsInsuredToTheCardsEnd)
{
    Pracovnik p = pracovnik(7);
    p.karta.pomer_do = QDate(2025, 3, 14);
    const QString id = podani({p});
    ASSERT_TRUE(pomer(7, "A224").isNull());
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(pomer(7, "A224").toDate(), QDate(2025, 3, 14));
    EXPECT_EQ(pomer(7, "A223").toDate(), QDate(2020, 1, 1));
    // The insured period is cut to the month: the card starts in 2020, but A354 is 1 March. Up to
    // the 14th that makes 14 calendar days and ten weekdays, 10 x 8 = 80 hours.
    EXPECT_EQ(pomer(7, "A354").toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(pomer(7, "A355").toDate(), QDate(2025, 3, 14));
    EXPECT_EQ(pomer(7, "A265").toInt(), 14);
    EXPECT_DOUBLE_EQ(pomer(7, "A259").toDouble(), 80);
    EXPECT_EQ(eldp(7, "A356").toInt(), 14);
    EXPECT_EQ(eldp(7, "A242").toDate(), QDate(2025, 3, 14));
    EXPECT_EQ(pomer(7, "A056").toDate(), QDate(1960, 5, 1));
}

// The reliefs in module 67 are told apart by their exact amount: 210 goes to A300 and 1345 to
// A302, while 630, which matches no single relief, fills none of the three. Of the health premium
// only the 9 % share is expected in A482: 20000 x 9 % = 1800.
TEST_F(Prepocet, SummaryTaxReliefsHealthAndDeclaration)
{
    const struct {
        const char *name;
        std::vector<std::tuple<int, double, QString>> polozky; // module, value, note
        // A negative tax is a bonus: -300 gives A305 0 and A306 300, and the 1267 in module 65
        // splits into 300 paid out and 967 in A304. In the net income case, 30000.9 - 2130 - 1350
        // is cut to 26520, so the -100 of tax is not added to A344.
        std::vector<std::pair<const char *, int>> ocekavane;
    } cases[] = {
        {"health base 20 000 at 4.5 + 9", {{62, 20000, {}}}, {{"A482", 1800}}},
        {"a bonus instead of an advance",
         {{9, -300, QStringLiteral("zálohová daň")}, {65, 1267, {}}},
         {{"A305", 0}, {"A306", 300}, {"A303", 1267}, {"A304", 967}}},
        {"an advance", {{9, 1500, QStringLiteral("zálohová daň")}, {65, 200, {}}}, {{"A305", 1500}, {"A306", 0}, {"A304", 200}}},
        {"both disability reliefs", {{67, 630, {}}}, {{"A300", 0}, {"A301", 0}, {"A302", 0}}},
        {"first degree", {{67, 210, {}}}, {{"A300", 210}, {"A301", 0}, {"A302", 0}}},
        {"ZTP/P", {{67, 1345, {}}}, {{"A300", 0}, {"A302", 1345}}},
        {"advance base and special rate",
         {{63, 30000.7, QStringLiteral("1 základ")}, {9, 1945, QStringLiteral("zálohová")}, {64, 4515, {}}, {66, 2570, {}}},
         {{"A297", 30100}, {"A307", 0}, {"A298", 4515}, {"A309", 0}, {"A299", 2570}}},
        {"withholding",
         {{63, 8000, QStringLiteral("2 srážková")}, {9, 1200, QStringLiteral("srážková")}, {64, 1200, {}}},
         {{"A307", 8000}, {"A297", 0}, {"A298", 0}, {"A309", 1200}}},
        {"net income", {{6, 30000.9, {}}, {7, 2130, {}}, {8, 1350, {}}, {9, -100, QStringLiteral("zálohová")}},
         {{"A286", 30000}, {"A344", 26520}, {"A371", 1350}}},
    };
    std::vector<Pracovnik> lide;
    // One employee per case, so the rows of a case cannot mix with another's while a single pass
    // covers them all.
    for (size_t i = 0; i < std::size(cases); ++i)
        lide.push_back(pracovnik(int(i) + 1));
    const QString id = podani(lide);
    int cislo = 0;
    for (const auto &c : cases) {
        ++cislo;
        for (const auto &[modul, hodnota, poznamka] : c.polozky)
            polozka(cislo, modul, 0, hodnota, poznamka);
    }
    ASSERT_TRUE(prepocitej(id));
    cislo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++cislo;
        for (const auto &[sloupec, hodnota] : c.ocekavane)
            EXPECT_EQ(souhrn(cislo, sloupec).toInt(), hodnota) << sloupec;
    }
}

// A419 needs both the signature and the month. With the list 1-3, 6, June is covered and April is
// not; an unsigned card gives false even for a listed month.
TEST_F(Prepocet, TheDeclarationCoversTheListedMonthsOfASignedCard)
{
    const struct {
        int mesic;
        bool podepsal;
        const char *mesice;
        bool a419;
    } cases[] = {{6, true, "1-3, 6", true},
                 {4, true, "1-3, 6", false},
                 {6, false, "1-3, 6", false},
                 {4, true, "", true}, // signed for the tax period without a month list: the pay run's credits
                 {4, false, "", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mesic) + " " + c.mesice);
        // Every case inserts card number 1 again, so the former card has to go first. The reports
        // stay, which is why the result is selected by IDPodani and not through souhrn.
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        Pracovnik p = pracovnik(1);
        p.karta.Podepsal_prohlaseni = c.podepsal;
        p.karta.PROHLASENI_MESICE = QString::fromUtf8(c.mesice);
        const QString id = podani({p}, c.mesic);
        ASSERT_TRUE(prepocitej(id));
        const auto r = mzdy.select(QStringLiteral("SELECT A419 FROM Souhrny WHERE IDPodani = :i"), {{QStringLiteral("i"), id}});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r.front().value(0).toBool(), c.a419);
    }
    EXPECT_TRUE(h::mesicVSeznamu(QStringLiteral(" 1 - 3 ,6"), 2));
    EXPECT_FALSE(h::mesicVSeznamu(QStringLiteral("1-3, 6"), 5));
    // The list test itself says false for an empty list. The signed card with no list still gets a
    // true A419 above, so the pass treats an empty list apart from this function.
    EXPECT_FALSE(h::mesicVSeznamu(QString(), 1));
}

// The code is the kind, then D for a pensioner, filled up with plus signs: 1 with Jake_socialni 5
// gives 1D+, and ZA gives ZA++. Relation 3 has no kind to build a code from, so the typed one
// remains.
TEST_F(Prepocet, PensionRecordCodeAndExcludedDays)
{
    Pracovnik duchodce = pracovnik(1);
    duchodce.karta.Jake_socialni = 5;
    Pracovnik dohoda = pracovnik(2, QStringLiteral("ZA"));
    Pracovnik bezDruhu = pracovnik(3, QString());
    bezDruhu.a240 = QStringLiteral("1D+");
    const QString id = podani({duchodce, dohoda, bezDruhu});
    // The types separate the days: 0 and 1 go to A358 (3 + 2 = 5), 2 to A360 and 3 to A359. A357
    // is the sum of all, 3 + 1 + 2 + 4 = 10. These records have no dates, so A474 takes the full 5
    // days.
    nahrada(1, 0, 3, 1200.5);
    nahrada(1, 2, 1);
    nahrada(1, 1, 2, 300);
    nahrada(1, 3, 4);
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(eldp(1, "A240").toString(), QStringLiteral("1D+"));
    EXPECT_EQ(eldp(2, "A240").toString(), QStringLiteral("ZA++"));
    EXPECT_EQ(eldp(3, "A240").toString(), QStringLiteral("1D+")); // what the user typed stays
    const struct {
        const char *sloupec;
        int hodnota;
    } dny[] = {{"A357", 10}, {"A358", 5}, {"A360", 1}, {"A359", 4}, {"A356", 31}, {"A474", 5}, {"A366", 5}};
    // Quarantine is counted with the incapacity, maternity alone is 10359, and the wage
    // compensation of both sickness and quarantine is 10342.
    for (const auto &c : dny)
        EXPECT_EQ(eldp(1, c.sloupec).toInt(), c.hodnota) << c.sloupec;
    // No payslip rows exist here, so the amount comes from the compensation records themselves:
    // 1200.5 + 300 = 1500.5, stored as 1501.
    EXPECT_EQ(pomer(1, "A342").toInt(), 1501);
    EXPECT_EQ(eldp(2, "A357").toInt(), 0);
    EXPECT_EQ(h::kodEldp(QStringLiteral("T"), 1), QStringLiteral("T++"));
}

// Where modules 91 and 92 are present, A297 is their sum, as in 146901 + 3099 = 150000. Otherwise
// the base in module 63 is rounded: up to 100 Kč to the next crown (99.2 gives 100), above it to
// the next hundred (100.5 gives 200).
TEST_F(Prepocet, TheAdvancesBaseIsTheRoundedOneItsAdvanceWasComputedFrom)
{
    using Polozky = std::vector<std::tuple<int, double, QString>>; // module, value, note
    const QString zaloha = QStringLiteral("zálohová");
    // A298 is module 64, the tax before reliefs, not the 20178 left in module 9. The 2 at the
    // start of the base's note does not settle the tax by itself: it appears both with an advance
    // and with withholding. A base noted as taxed by another employee yields zeros in all four
    // columns.
    const struct {
        const char *name;
        Polozky polozky;
        qint64 a297, a307, a298, a309;
    } cases[] = {
        {"the pay run's split bases", {{63, 150000, QStringLiteral("1")}, {91, 146901, {}}, {92, 3099, {}}, {9, 20178, zaloha}, {64, 22748, {}}},
         150000, 0, 22748, 0},
        {"a base from before the split bases is rounded up to hundreds", {{63, 30000.7, QStringLiteral("1")}, {9, 4515, zaloha}, {64, 4515, {}}},
         30100, 0, 4515, 0},
        {"up to 100 Kč whole crowns", {{63, 99.2, QStringLiteral("1")}, {9, 15, zaloha}, {64, 15, {}}}, 100, 0, 15, 0},
        {"just above 100 Kč whole hundreds", {{63, 100.5, QStringLiteral("1")}, {9, 30, zaloha}, {64, 30, {}}}, 200, 0, 30, 0},
        {"an agreement with a declaration pays an advance", {{63, 15000, QStringLiteral("2")}, {91, 15000, {}}, {92, 0, {}}, {9, 2250, zaloha}, {64, 2250, {}}},
         15000, 0, 2250, 0},
        {"an agreement without one is taxed finally", {{63, 8000, QStringLiteral("2")}, {9, 1200, QStringLiteral("srážková")}, {64, 1200, {}}},
         0, 8000, 0, 1200},
        {"a base another employee taxes", {{63, 5000, QStringLiteral("zdaňuje pracovník číslo 1")}}, 0, 0, 0, 0},
    };
    std::vector<Pracovnik> lide;
    for (size_t i = 0; i < std::size(cases); ++i)
        lide.push_back(pracovnik(int(i) + 1));
    const QString id = podani(lide);
    int cislo = 0;
    for (const auto &c : cases) {
        ++cislo;
        for (const auto &[modul, hodnota, poznamka] : c.polozky)
            polozka(cislo, modul, 0, hodnota, poznamka);
    }
    ASSERT_TRUE(prepocitej(id));
    cislo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++cislo;
        EXPECT_EQ(souhrn(cislo, "A297").toLongLong(), c.a297);
        EXPECT_EQ(souhrn(cislo, "A307").toLongLong(), c.a307);
        EXPECT_EQ(souhrn(cislo, "A298").toLongLong(), c.a298);
        EXPECT_EQ(souhrn(cislo, "A309").toLongLong(), c.a309);
    }
}

// A034 adds the positive advances of the summaries, 1500 + 700 = 2200, and A035 the bonuses as a
// positive number, 300. The two do not offset each other.
TEST_F(Prepocet, TheTaxTotalsAreTheSummariesAdvancesAndBonuses)
{
    const QString id = podani({pracovnik(1), pracovnik(2), pracovnik(3), pracovnik(4)});
    polozka(1, 9, 0, 1500, QStringLiteral("zálohová daň"));
    polozka(2, 9, 0, -300, QStringLiteral("zálohová daň - bonus"));
    polozka(3, 9, 0, 700, QStringLiteral("zálohová daň"));
    polozka(3, 9, 0, 1200, QStringLiteral("srážková daň")); // withholding is no advance
    // A secondary relation has no summary: its payslip's tax is reported with the primary one.
    polozka(4, 9, 0, 999, QStringLiteral("zálohová daň"));
    // Removing the summary makes relation 4 a secondary one; its 999 must then be missing from
    // A034.
    mzdy.exec(QStringLiteral("DELETE FROM Souhrny WHERE IDPomery = (SELECT ID FROM Pomery WHERE RelCislo = 4)"));
    // Stale totals are planted so that a pass which skipped these columns, or added to them, would
    // show.
    mzdy.exec(QStringLiteral("UPDATE Podani SET A034 = 5, A035 = 5"));
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(hlavicka(id, "A034").toLongLong(), 2200);
    EXPECT_EQ(hlavicka(id, "A035").toLongLong(), 300);
}

// Whether the month is insured depends on Jake_socialni together with the base, not on the base
// alone: 2, 3 and 4 with no base have no period, 3 with 12500 has one, and 1 keeps the full 31
// days with no base at all.
TEST_F(Prepocet, AMonthOutsidePensionInsuranceHasNoPensionPeriod)
{
    const struct {
        const char *name;
        QString druh;
        int jakeSocialni;
        double zaklad; // module 61
        QString a240;
        int a356;
        qint64 a476;
    } cases[] = {
        {"agreement below the limit", QStringLiteral("T"), 3, 0, {}, 0, 8000},
        {"agreement above the limit", QStringLiteral("T"), 3, 12500, QStringLiteral("T++"), 31, 0},
        {"small extent below the limit", QStringLiteral("1"), 2, 0, {}, 0, 8000},
        {"a kind that never pays", QStringLiteral("A"), 4, 0, {}, 0, 8000},
        {"an employee sick all month", QStringLiteral("1"), 1, 0, QStringLiteral("1++"), 31, 0},
        {"a working pensioner", QStringLiteral("1"), 5, 30000, QStringLiteral("1D+"), 31, 0},
    };
    std::vector<Pracovnik> lide;
    int cislo = 0;
    for (const auto &c : cases) {
        Pracovnik p = pracovnik(++cislo, c.druh);
        p.karta.Jake_socialni = c.jakeSocialni;
        p.a240 = QStringLiteral("1++"); // a code typed before stays only where there is a period
        lide.push_back(p);
    }
    const QString id = podani(lide);
    // A476 gets its amount from payslip column 12 through this mapping. Every relation has 8000
    // there, but only those without a pension period may report it.
    mapuj(QStringLiteral("10476"), QStringLiteral("12"));
    cislo = 0;
    for (const auto &c : cases) {
        ++cislo;
        polozka(cislo, 1, 12, 8000);
        if (c.zaklad > 0)
            polozka(cislo, 61, 0, c.zaklad, QString::number(c.jakeSocialni));
    }
    ASSERT_TRUE(prepocitej(id));
    cislo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++cislo;
        // With no period the typed 1++ is cleared, and so are the start date and the days. With a
        // period, the code built from the card is expected in its place: T++ for kind T and 1D+
        // for the pensioner.
        EXPECT_EQ(eldp(cislo, "A240").toString(), c.a240);
        EXPECT_EQ(eldp(cislo, "A356").toInt(), c.a356);
        EXPECT_EQ(eldp(cislo, "A241").isNull(), c.a356 == 0);
        EXPECT_EQ(pomer(cislo, "A476").toLongLong(), c.a476);
    }
}

// The card's average has priority. If it is 0, the leave rows are added up before dividing: (2000
// + 1001) / (8 + 4) = 250.0833, kept to three decimals as 250.083. No leave rows means 0, with no
// division by zero hours.
TEST_F(Prepocet, WithoutTheQuartersAverageTheAverageHourlyEarningsAreTheLeavesRate)
{
    // Tells the pass which gross-wage column is leave, so the row in column 4 must not count.
    n.sloupecDovolene = 3;
    const struct {
        const char *name;
        double naKarte; // the card's average of the quarter before
        std::vector<std::tuple<int, double, double>> radky; // column, hours, amount
        double a345;
    } cases[] = {
        {"the card's average stands", 231.30, {{3, 16, 4000}}, 231.30},
        {"a new employee's leave", 0, {{3, 16, 4000}}, 250},
        {"two leave rows", 0, {{3, 8, 2000}, {3, 4, 1001}}, 250.083},
        {"no leave", 0, {}, 0},
        {"hours in another column", 0, {{4, 16, 4000}}, 0},
    };
    std::vector<Pracovnik> lide;
    int cislo = 0;
    for (const auto &c : cases) {
        Pracovnik p = pracovnik(++cislo);
        p.karta.PdovH4min = c.naKarte;
        lide.push_back(p);
    }
    const QString id = podani(lide);
    cislo = 0;
    for (const auto &c : cases) {
        ++cislo;
        for (const auto &[sloupec, hodin, kc] : c.radky)
            hruba(cislo, sloupec, 0, hodin, kc);
    }
    ASSERT_TRUE(prepocitej(id));
    cislo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(pomer(++cislo, "A345").toDouble(), c.a345);
    }
}

// Mapped codes such as 10328 feed the column of the same last digits, here A328. Amounts come from
// payslip rows and are cut to whole crowns, 1000 + 234.6 = 1234, while A471 takes the hours of
// gross-wage rows.
TEST_F(Prepocet, MappedColumnsSumOnlyTheirColumns)
{
    EXPECT_EQ(h::sloupceMapovani(QStringLiteral(" ,12,14, ")), (QList<int>{12, 14}));
    // An entry that is not a whole number is dropped entirely: 12;DROP does not yield 12. Since
    // the result is a list of integers, no text from the mapping can get through it.
    EXPECT_EQ(h::sloupceMapovani(QStringLiteral("12;DROP,x, 7")), (QList<int>{7}));
    EXPECT_TRUE(h::sloupceMapovani(QString()).isEmpty());

    const QString id = podani({pracovnik(1)});
    mapuj(QStringLiteral("10328"), QStringLiteral(" ,12,14, "));
    mapuj(QStringLiteral("10329"), QString());
    mapuj(QStringLiteral("10292"), QStringLiteral("31"));
    mapuj(QStringLiteral("10471"), QStringLiteral("12"));
    polozka(1, 1, 12, 1000);
    polozka(1, 1, 14, 234.6);
    // Column 13 is in no mapping, so its large amount would stand out at once if the pass summed
    // too much.
    polozka(1, 1, 13, 50000);
    // The row counts in A292 although it is in module 5 and mapuj stores module 1 in the mapping.
    polozka(1, 5, 31, 500);
    polozka(1, 53, 0, 120.5);
    hruba(1, 12, 0, 6.5);
    hruba(1, 13, 0, 100);
    hruba(1, 20, 3.25, 0);
    hruba(1, 20, 1.5, 0);
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(pomer(1, "A328").toInt(), 1234);
    EXPECT_EQ(pomer(1, "A329").toInt(), 0); // empty list
    EXPECT_EQ(pomer(1, "A330").toInt(), 0); // no row
    EXPECT_EQ(souhrn(1, "A292").toInt(), 500);
    EXPECT_DOUBLE_EQ(pomer(1, "A471").toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(pomer(1, "A268").toDouble(), 120.5);
    EXPECT_DOUBLE_EQ(pomer(1, "A269").toDouble(), 4.75); // overtime column 20, hours in Kc2
}

// Relations are saved one by one: those finished before the failure or stop keep their new values,
// and the header is written only after the last one.
TEST_F(Prepocet, AFailureOrAStopKeepsTheRelationsBeforeItAndWritesNoTotals)
{
    // Prepares five relations with a base of 10000 each, the third without a card if asked. The
    // markers 777 and 999 are written after podani, and they tell an untouched column from a
    // recomputed one.
    const auto pripravene = [&](bool bezKarty3) {
        std::vector<Pracovnik> lide;
        for (int c = 1; c <= 5; ++c) {
            Pracovnik p = pracovnik(c);
            p.bezKarty = bezKarty3 && c == 3;
            lide.push_back(p);
            polozka(c, 61, 0, 10000);
        }
        const QString id = podani(lide);
        mzdy.exec(QStringLiteral("UPDATE Pomery SET A478 = 777"));
        mzdy.exec(QStringLiteral("UPDATE Podani SET A023 = 999"));
        return id;
    };
    const auto ocekavej = [&](const QString &id) {
        // Relations 1 and 2 are recomputed. The third still holds 777, so nothing of the relation
        // at which the pass ended was kept, and the fourth and fifth were not reached.
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(pomer(c, "A478").toInt(), c < 3 ? 10000 : 777) << c;
        EXPECT_EQ(hlavicka(id, "A023").toInt(), 999);
        EXPECT_TRUE(hlavicka(id, "A221").toString().isEmpty());
    };
    {
        SCOPED_TRACE("failure");
        const QString id = pripravene(true);
        const auto r = prepocitej(id);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), QStringLiteral("Přepočet pracovníka 3 se nezdařil: Pracovník 3 nemá osobní kartu. "
                                            "Celkové údaje podání nebyly přepočteny."));
        ocekavej(id);
    }
    // The second half reuses employees 1 to 5, so the old relations and cards must go, or the
    // single-row check in radek would fail. Old payslip rows would also double the base beside the
    // new ones.
    mzdy.exec(QStringLiteral("DELETE FROM Pomery"));
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    mzdy.exec(QStringLiteral("DELETE FROM Listin03"));
    {
        SCOPED_TRACE("stop");
        const QString id = pripravene(false);
        // Returning false at the third announcement stops the pass before that relation is
        // recomputed. Unlike the missing card, this is a successful result with its own end state.
        const auto r = prepocitej(id, nullptr, [](const QString &text) { return text != QStringLiteral("Přepočítávám pracovníka 3"); });
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, h::KonecPrepoctu::Preruseno);
        ocekavej(id);
    }
}

// A missing table must come back as an error naming the employee and the table, and it says that
// the totals were not recomputed.
TEST_F(Prepocet, AMissingPayslipTableNamesTheEmployee)
{
    // Dropped before the pass, because SetUp creates the March table for every test.
    mzdy.dropTable(payroll::listina(3));
    const QString id = podani({pracovnik(4)});
    const auto r = prepocitej(id);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Přepočet pracovníka 4 se nezdařil: Tabulka Listin03 neexistuje. "
                                        "Celkové údaje podání nebyly přepočteny."));
}

// With no relation to sum, the totals must still be written as zeros over the old values, and the
// variable symbol is filled in. An empty report is therefore a success, not an error.
TEST_F(Prepocet, AReportWithoutRelationsGetsZeroTotalsAndTheVariableSymbol)
{
    const QString id = podani({});
    mzdy.exec(QStringLiteral("UPDATE Podani SET A023 = 5, A029 = 5, A030 = 2"));
    ASSERT_TRUE(prepocitej(id));
    for (const char *s : {"A023", "A024", "A027", "A028", "A029", "A030", "A033"})
        EXPECT_EQ(hlavicka(id, s).toInt(), 0) << s;
    EXPECT_EQ(hlavicka(id, "A221").toString(), QStringLiteral("1234567890"));
}

// 10474 counts the days of sickness and quarantine in the month that the wage compensation is
// paid for: the first 14 calendar days from the period's start, even one begun the month before.
TEST_F(Prepocet, TheCompensationDaysAreTheEmployersFourteenDaysInTheMonth)
{
    const QString id = podani({pracovnik(1), pracovnik(2)});
    // Fourteen days from 25 February are four in February and ten in March, so this record adds 10
    // days, though its 20 excluded days count in full in A358.
    nahrada(1, 0, 20, 5000, QDate(2025, 2, 25), QDate(2025, 3, 20)); // 1.3 to 10.3
    // All 8 days fall within the first fourteen, so A474 is 10 + 8 = 18, and A358 is 20 + 8 = 28.
    nahrada(1, 1, 8, 900, QDate(2025, 3, 24), QDate(2025, 3, 31));
    nahrada(1, 2, 3, 0, QDate(2025, 3, 3), QDate(2025, 3, 5)); // care: no compensation
    // A366 is the sum of A473, A474 and A475, here 2 + 18 + 0 = 20; the planted 99 must be
    // replaced.
    mzdy.exec(QStringLiteral("UPDATE PEldp SET A473 = 2, A475 = 0, A366 = 99"));
    // Sick for the whole month: A474 ends at the fourteenth day while A358 keeps all 31.
    nahrada(2, 0, 31, 2000, QDate(2025, 3, 1), QDate(2025, 3, 31));
    ASSERT_TRUE(prepocitej(id));
    EXPECT_EQ(eldp(1, "A474").toInt(), 18);
    EXPECT_EQ(eldp(1, "A366").toInt(), 20); // with the 2 days typed by hand
    EXPECT_EQ(eldp(1, "A358").toInt(), 28);
    EXPECT_EQ(eldp(2, "A474").toInt(), 14);
    EXPECT_EQ(eldp(2, "A358").toInt(), 31);
}

// The compensation of sickness and quarantine in the report: its amount is what their columns
// paid, a record's or a fixed item's, and its hours those the employer paid it for.
TEST_F(Prepocet, TheSicknessCompensationIsWhatItsColumnsPaidAndItsHoursThePaidBands)
{
    constexpr int kSloupec = 14;
    // Names the columns whose payslip amounts make up A342. The row typed in by hand has no record
    // behind it but is counted through its column.
    n.sloupceNahrady = {kSloupec};
    const QString id = podani({pracovnik(1), pracovnik(2), pracovnik(3)});
    // A record made by the compensation page: its gross-wage row, its payslip row and itself.
    const auto zaznam = [&](int cislo, int typ, const char *fondB, double nahradaB, const char *fondC, double hodin) {
        payroll::RadekHrubych r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = 5;
        r.Sloupec = kSloupec;
        r.Kc_cel = nahradaB;
        r.Hod_neod = hodin;
        const qint64 radek = payroll::pripojRadek(mzdy, 3, r);
        // The payslip row carries the ID of the gross-wage row in its note, and the compensation
        // record stores the same ID in Id_hrube, so the three rows belong together.
        polozka(cislo, 5, kSloupec, nahradaB, QString::number(radek));
        mzdy.exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Id_hrube, Mesic, Typ_nahrady, Fond_A, Fond_B, Fond_C, "
                                 "Nahrada_A, Nahrada_B, Celkova_nahrada) VALUES (:c, :r, 3, :t, '0:00', :b, :fc, 0, :nb, :nb)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("r"), radek}, {QStringLiteral("t"), typ},
                   {QStringLiteral("b"), QLatin1String(fondB)}, {QStringLiteral("fc"), QLatin1String(fondC)},
                   {QStringLiteral("nb"), nahradaB}});
    };
    zaznam(1, 0, "80:00", 11340, "0:00", 80);   // sick 9.-20.3.: ten working days, all compensated
    polozka(2, 5, kSloupec, 4000);               // typed as a fixed item in the sickness column
    zaznam(3, 1, "16:00", 2000, "24:00", 40);    // quarantine past the employer's days
    ASSERT_TRUE(prepocitej(id));
    // A278 is the Fond_B of the record: employee 3 has 16 hours there, and neither the 24 of
    // Fond_C nor the 40 on the gross-wage row may get in. Employee 2 has no record and so no
    // hours, only the amount.
    const struct {
        int cislo;
        qint64 a342;
        double a278;
    } cekam[] = {{1, 11340, 80}, {2, 4000, 0}, {3, 2000, 16}};
    for (const auto &c : cekam) {
        SCOPED_TRACE(c.cislo);
        EXPECT_EQ(pomer(c.cislo, "A342").toLongLong(), c.a342);
        EXPECT_DOUBLE_EQ(pomer(c.cislo, "A278").toDouble(), c.a278);
    }
}

// The municipality of work: the card's contract place, else the relation's earlier month, else
// the row as typed; a card with the code alone takes the name a source with that code gives.
TEST_F(Prepocet, TheMunicipalityOfWorkComesFromTheCardOrTheRelationsEarlierMonth)
{
    // A February report supplies the earlier month. Relations 2, 4 and 5 appear in it; the others
    // have nothing to inherit.
    const QString unor = h::vlozRadek(mzdy, h::Podani,
                                      {{QStringLiteral("A007"), QStringLiteral("R")},
                                       {QStringLiteral("A010"), 2},
                                       {QStringLiteral("A011"), 2025},
                                       {QStringLiteral("StavPodani"), false}});
    const struct {
        int cislo;
        QString obec, kod;
    } unorove[] = {{2, QStringLiteral("Brno"), QStringLiteral("582786")}, {4, QStringLiteral("Lhota"), QStringLiteral("532070")},
                   {5, QStringLiteral("Brno"), QStringLiteral("582786")}};
    for (const auto &u : unorove)
        h::vlozRadek(mzdy, h::Pomery,
                     {{QStringLiteral("IDPodani"), unor}, {QStringLiteral("RelCislo"), u.cislo},
                      {QStringLiteral("A229"), u.obec}, {QStringLiteral("A230"), u.kod}});
    const QString id = podani({pracovnik(1), pracovnik(2), pracovnik(3), pracovnik(4), pracovnik(5), pracovnik(6), pracovnik(7)});
    const auto atribut = [&](int cislo, const char *kod, const char *hodnota) {
        mzdy.exec(QStringLiteral("INSERT INTO karty (cislo, id, hodnota) VALUES (:c, :i, :h)"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("i"), QLatin1String(kod)}, {QStringLiteral("h"), QString::fromUtf8(hodnota)}});
    };
    // Relation 1 has both name and code on the card and 4 only a code, which equals its February
    // one and so brings the name Lhota along. The card of 5 says Praha and wins over February's
    // Brno.
    atribut(1, "10528", "Lhota");
    atribut(1, "10529", "532070");
    atribut(4, "10529", "532070");
    atribut(5, "10528", "Praha");
    atribut(5, "10529", "554782");
    // Limited to the new report. Relation 3 has no other source and keeps these values; for 6 and
    // 7 the card's code replaces them, and the typed name must not remain beside a different code.
    mzdy.exec(QStringLiteral("UPDATE Pomery SET A229 = 'Olomouc', A230 = '500496' WHERE RelCislo IN (3, 6, 7) AND IDPodani = :p"),
              {{QStringLiteral("p"), id}});
    // A code alone takes the name of the code list the report's dialog reads, or none.
    atribut(6, "10529", "554782");
    // This code is in no source, so the name is expected to be empty instead of one that belongs
    // to another code.
    atribut(7, "10529", "999999");
    // The list is a text file of code;name lines. Its Brno entry is worded differently from
    // February's, so relation 2 shows that an inherited name is kept and not looked up again.
    QFile obce(tree.templates() + QStringLiteral("/obce.cis"));
    ASSERT_TRUE(obce.open(QIODevice::WriteOnly));
    obce.write("582786;Brno-m\xC4\x9Bsto\r\n554782;Praha\r\n");
    // Closing writes out the buffered lines before the pass opens the file.
    obce.close();
    n.dirSablony = tree.templates();
    ASSERT_TRUE(prepocitej(id));
    ASSERT_TRUE(prepocitej(id)); // a second pass keeps it
    const struct {
        int cislo;
        const char *obec, *kod;
    } cekam[] = {{1, "Lhota", "532070"}, {2, "Brno", "582786"}, {3, "Olomouc", "500496"},
                 {4, "Lhota", "532070"}, {5, "Praha", "554782"}, {6, "Praha", "554782"}, {7, "", "999999"}};
    // Selected by report, because relations 2, 4 and 5 also have a row in February and pomer would
    // find two.
    for (const auto &c : cekam) {
        const auto r = mzdy.select(QStringLiteral("SELECT A229, A230 FROM Pomery WHERE RelCislo = :c AND IDPodani = :p"),
                                   {{QStringLiteral("c"), c.cislo}, {QStringLiteral("p"), id}});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r.front().value(0).toString().trimmed(), QString::fromUtf8(c.obec)) << c.cislo;
        EXPECT_EQ(r.front().value(1).toString().trimmed(), QString::fromUtf8(c.kod)) << c.cislo;
    }
}

} // namespace
