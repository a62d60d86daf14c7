#include "payroll/posting/payroll_posting.h"

#include "payroll/testing/golden_march.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "payroll/bankorders/levies.h"
#include "payroll/payslip/pay_run.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace payroll;
using namespace payroll::zuctovani_mezd;

namespace {

namespace P = veta_ridici_mzdy;

struct Sumy {
    double md = 0, dal = 0;
    bool operator==(const Sumy &) const = default;
};
std::ostream &operator<<(std::ostream &o, const Sumy &s) { return o << "{" << s.md << ", " << s.dal << "}"; }

// FIRMA26 in March 2026 with the golden month's control record and prescriptions.
class Prostredi {
public:
    Prostredi() : mzdy(firma.mzdy()), ucet(firma.ucet())
    {
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(10, 30)));
        vstup = pt::vstupBrezna(firma.kontext(3), zt::sourcePath(QStringLiteral("templates/Sablony")));
        EXPECT_TRUE(vstup.ridici.uloz(souborRidiciMzdy(firma.mzdy())).ok());
        pt::pripravBrezen(mzdy);
    }
    ~Prostredi() { io::Clock::reset(); }

    void hruba(int cislo, double kc, int sloupec = 2) { pt::hruba(mzdy, cislo, kc, sloupec); }
    void breznovaVyplata()
    {
        pt::zapisZlatyBrezen(mzdy);
        vypocti();
    }
    void vypocti()
    {
        const VysledekVypoctu v = pt::vypoctiBrezen(mzdy, vstup);
        ASSERT_TRUE(v.listinaZapsana) << v.chyby.join(QLatin1Char('\n')).toStdString();
    }
    Zadani zadani()
    {
        Zadani z;
        z.mesic = 3;
        z.rok = 2026;
        z.doklad = 7;
        z.dirMzdy = firma.mzdy();
        z.dirUcet = z.dirUcetnictvi = firma.ucet();
        z.ridici = vstup.ridici;
        z.procSoc2 = 24.8;
        z.nastaveni = nastaveni;
        return z;
    }
    // Debit and credit sums of a batch by origin code.
    std::map<int, Sumy> davka(int d)
    {
        std::map<int, Sumy> out;
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT Puvod, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano WHERE Davka = :d "
                                                              "GROUP BY Puvod"),
                                               {{QStringLiteral("d"), d}}))
            out[r.value(0).toString().mid(5).toInt()] = {r.value(1).toDouble(), r.value(2).toDouble()};
        return out;
    }
    int radku() { return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano")).toInt(); }
    QString datumZuctovani()
    {
        VetaRidiciMzdy v;
        EXPECT_TRUE(v.nacti(souborRidiciMzdy(firma.mzdy())).ok());
        return v.datumZuctovani(3);
    }

    pt::Firma26 firma;
    db::Database mzdy;
    db::Database ucet;
    VstupVypoctu vstup;
    NastaveniFirmy nastaveni;
};

class ZuctovaniTest : public ::testing::Test, public Prostredi {};

} // namespace

// The result panel, the levies and the posting show one employer's health (Act 592/1992 § 3, § 8):
// the golden March's 2700 + 13500 + 0 + 1080, and with an employee on the minimum base the
// employer's share of the earnings only (15 000: 2025 - 675), whatever the employee pays above it.
TEST(Zuctovani, JednoZdravotniPojisteniOrganizace)
{
    for (const bool minimum : {false, true}) {
        SCOPED_TRACE(minimum);
        Prostredi p; // a fresh company each time: the month is posted once
        pt::zapisZlatyBrezen(p.mzdy);
        if (minimum) {
            OsobniKarta k = pt::osoba(5);
            k.Jake_zdravotni = 2;
            db::Inserter<OsobniKarta>(osobniKarty(), p.mzdy).insert(k);
            p.hruba(5, 15000);
        }
        const VysledekVypoctu v = pt::vypoctiBrezen(p.mzdy, p.vstup);
        ASSERT_TRUE(v.listinaZapsana) << v.chyby.join(QLatin1Char('\n')).toStdString();
        const double cekam = minimum ? 17280 + 1350 : 17280;
        EXPECT_DOUBLE_EQ(v.souhrn.zdravotniOrganizace, cekam);

        VstupOdvodu o;
        o.mesic = 3;
        o.rok = 2026;
        o.procSoc2 = 24.8;
        o.procZdrav = p.vstup.ridici.procZdrav(0);
        o.procZdrav2 = p.vstup.ridici.procZdrav(1);
        EXPECT_DOUBLE_EQ(spocitej_odvody(p.mzdy, o).zdravOrganizace, cekam);

        auto r = zuctuj(p.zadani());
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(p.davka(r->davka).at(501), (Sumy{cekam, 0}));
    }
}

TEST_F(ZuctovaniTest, ZlataBreznovaVyplataAOprava)
{
    breznovaVyplata();
    ledger::RidUcet rid = ledger::cti_ridici_soubor(firma.ucet()).value();
    rid.ucty_dodavatelu[0] = 336;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(firma.ucet(), rid).ok());

    auto r = zuctuj(zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->konec, Konec::Zapsano);
    EXPECT_EQ(r->davka, 1);
    EXPECT_EQ(r->posledniPred, 0);
    EXPECT_EQ(qsizetype(r->pocitadla.size()), radku());
    const double md = ucet.scalar(QStringLiteral("SELECT SUM(Kcs_MD) FROM Uctovano")).toDouble();
    const double dal = ucet.scalar(QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano")).toDouble();
    EXPECT_DOUBLE_EQ(md, 472894);
    EXPECT_DOUBLE_EQ(dal, 472894);
    const auto d1 = davka(1);
    EXPECT_EQ(d1.at(101), (Sumy{203999, 203999}));
    EXPECT_EQ(d1.at(402), (Sumy{0, 47616}));
    EXPECT_EQ(d1.at(401), (Sumy{47616, 0}));
    EXPECT_EQ(d1.at(502), (Sumy{0, 17280}));
    EXPECT_EQ(d1.at(501), (Sumy{17280, 0}));
    EXPECT_EQ(d1.count(102), 0u); // a zero difference writes nothing
    // Employee 3's withholding tax goes to the tax AU + 1; the others' tax (with the bonus) stays on it.
    EXPECT_DOUBLE_EQ(ucet.scalar(QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano WHERE Su = 342 AND Au = 2")).toDouble(), 1799);
    EXPECT_DOUBLE_EQ(ucet.scalar(QStringLiteral("SELECT SUM(Kcs_Dal) FROM Uctovano WHERE Su = 342 AND Au = 1")).toDouble(),
                     663 + 20178 - 1267);
    // Row fields: texts by code, the month's last day, the document, the supplier account's invoice data.
    const db::Record radek = ucet.select(QStringLiteral("SELECT * FROM Uctovano WHERE Puvod = 'mzdy 402'")).front();
    const ledger::UcetniZaznam z = ledger::UcetniZaznam::zeZaznamu(radek);
    EXPECT_EQ(z.Text, QStringLiteral("sociální pojištění odvod"));
    EXPECT_EQ(z.Datum_Zuctovani, QDate(2026, 3, 31));
    EXPECT_EQ(z.Doklad, 7);
    EXPECT_EQ(z.Kcs, 47616);
    EXPECT_EQ(z.Cfa, 32026);
    EXPECT_EQ(z.Datum_vystaveni, QDate(2026, 3, 31));
    EXPECT_EQ(z.Datum_splatnosti, QDate(2026, 4, 15));
    const ledger::UcetniZaznam mzda =
        ledger::UcetniZaznam::zeZaznamu(ucet.select(QStringLiteral("SELECT * FROM Uctovano WHERE Puvod = 'mzdy 101' AND Kcs_MD <> 0")).front());
    EXPECT_EQ(mzda.Text, QStringLiteral("nákladové mzdy"));
    EXPECT_EQ(mzda.Cfa, 0);
    EXPECT_FALSE(mzda.Datum_vystaveni.isValid());
    EXPECT_EQ(datumZuctovani(), QStringLiteral("7.4.2026"));
    EXPECT_EQ(r->ridici.datumZuctovani(3), QStringLiteral("7.4.2026"));

    // Unchanged payroll: the month is already posted, in batch 1; nothing is written and no
    // batch is used up.
    const int pred = radku();
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::JizZauctovano);
    EXPECT_EQ(r->zprava, QStringLiteral("Mzdy měsíce 03/2026 jsou již zaúčtovány (dávka 1) a od té doby se nezměnily.\n"
                                        "Do účetnictví nebylo nic zapsáno."));
    EXPECT_EQ(r->davkyMesice, std::vector<int>{1});
    EXPECT_TRUE(r->pocitadla.empty());
    EXPECT_EQ(radku(), pred);
    EXPECT_EQ(r->ridici.datumZuctovani(3), QStringLiteral("7.4.2026"));

    // The control file's write failed after the commit: the month's date is missing. The unchanged
    // re-run records it a day later and still writes nothing.
    {
        VetaRidiciMzdy bezData;
        ASSERT_TRUE(bezData.nacti(souborRidiciMzdy(firma.mzdy())).ok());
        bezData.setDatumZuctovani(3, QString());
        ASSERT_TRUE(bezData.uloz(souborRidiciMzdy(firma.mzdy())).ok());
    }
    io::Clock::setFixed(QDateTime(QDate(2026, 4, 8), QTime(9, 0)));
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::JizZauctovano);
    EXPECT_EQ(r->zprava, QStringLiteral("Mzdy měsíce 03/2026 jsou již zaúčtovány (dávka 1) a od té doby se nezměnily.\n"
                                        "Do účetnictví nebylo nic zapsáno.\nChybějící datum zúčtování měsíce bylo doplněno."));
    EXPECT_EQ(datumZuctovani(), QStringLiteral("8.4.2026"));
    EXPECT_EQ(r->ridici.datumZuctovani(3), QStringLiteral("8.4.2026"));
    EXPECT_EQ(radku(), pred);
    // Once recorded, a further unchanged re-run keeps the date.
    io::Clock::setFixed(QDateTime(QDate(2026, 4, 9), QTime(9, 0)));
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::JizZauctovano);
    EXPECT_EQ(datumZuctovani(), QStringLiteral("8.4.2026"));
    EXPECT_EQ(radku(), pred);

    // +100 on employee 2: only the differences, as batch 2.
    hruba(2, 100);
    vypocti();
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->davka, 2);
    EXPECT_EQ(davka(2), (std::map<int, Sumy>{{101, {100, 100}},
                                              {301, {8, 8}},
                                              {302, {5, 5}},
                                              {303, {23, 23}},
                                              {399, {64, 64}},
                                              {401, {25, 0}},
                                              {402, {0, 25}},
                                              {501, {9, 0}},
                                              {502, {0, 9}}}));
}

// A hand-made month: payslip rows written directly, so each case shows one rule.
class RucniProstredi : public Prostredi {
public:
    RucniProstredi()
    {
        zaloz_vyplatni_listinu(mzdy, 3, 0);
        osobni(1, QStringLiteral("0500701000"));
    }
    void osobni(int cislo, const QString &udaje)
    {
        radek(cislo, 89, 0, 0, QString(79, QLatin1Char(' ')) + udaje);
    }
    void radek(int cislo, int modul, int sloupec, double hodnota, const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Mod_sl = modul * 100 + sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, 3, r);
    }
};
class RucniMesic : public ::testing::Test, public RucniProstredi {};

TEST_F(RucniMesic, PolovinaNahradSeVzdyZapiseZnovu)
{
    nastaveni.NahradaNemocSloupec = 7;
    nastaveni.KodSazbyPojistneho = 2;
    radek(1, 5, 7, 12756);
    auto r = zuctuj(zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    const auto d1 = davka(1);
    EXPECT_EQ(d1.at(901), (Sumy{0, 6378}));
    EXPECT_EQ(d1.at(902), (Sumy{6378, 0}));
    // The compensation column's prescription gives the centre of the cost side: home centre 05.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT Su || '/' || Au || '-' || St FROM Uctovano WHERE Puvod = 'mzdy 901'")).toString(),
              QStringLiteral("524/1-0"));

    // Rewriting the half would only reverse and repeat it: the unchanged month is refused.
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::JizZauctovano);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano WHERE Davka = 2")).toInt(), 0);

    // The basic rate after 2010 posts no half: the half is reversed and written again as 0.
    nastaveni.KodSazbyPojistneho = 1;
    r = zuctuj(zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::Zapsano);
    EXPECT_EQ(r->davka, 2);
    EXPECT_EQ(davka(2).at(901), (Sumy{0, -6378}));
}

// The employer's premium discounts of payroll years before 2010: the month's rows of SlevySocPoj
// posted whole on the employer's insurance accounts, from 2010 on nothing.
TEST_F(RucniMesic, SlevyPojistnehoPredRokem2010)
{
    struct Pripad {
        int rok;
        QStringList radky;
    };
    const Pripad pripady[] = {
        {2009, {"mzdy 904 336/2-0 450.5 0 slevy soc. poj. (odvody)", "mzdy 903 524/1-0 0 450.5 slevy soc. poj. (náklady)"}},
        {2010, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.rok);
        RucniProstredi t;
        t.mzdy.exec(QStringLiteral("CREATE TABLE SlevySocPoj (mesic INTEGER, Sleva DOUBLE)"));
        t.mzdy.exec(QStringLiteral("INSERT INTO SlevySocPoj (mesic, Sleva) VALUES (3, 300), (3, 150.5), (4, 999)"));
        Zadani z = t.zadani();
        z.rok = p.rok;
        const auto r = zuctuj(z);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        QStringList radky;
        for (const db::Record &x : t.ucet.select(QStringLiteral("SELECT Puvod, Su, Au, St, Kcs_MD, Kcs_Dal, Text FROM Uctovano ORDER BY Pocitadlo")))
            radky << QStringLiteral("%1 %2/%3-%4 %5 %6 %7")
                         .arg(x.value(0).toString()).arg(x.value(1).toInt()).arg(x.value(2).toInt()).arg(x.value(3).toInt())
                         .arg(x.value(4).toDouble()).arg(x.value(5).toDouble()).arg(x.value(6).toString());
        EXPECT_EQ(radky.join(QLatin1Char('|')).toStdString(), p.radky.join(QLatin1Char('|')).toStdString());
    }
}

TEST_F(RucniMesic, NalezyARezervyVypoctu)
{
    // Column 1 has no prescription (removed), so its amount shows up in the rounding difference.
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_hr WHERE Sloupec = 1"));
    zaloz_hrube_mzdy(mzdy, 3);
    hruba(1, 1000, 1);
    hruba(1, 500, 2);
    hruba(2, 300, 2); // no indication row for employee 2
    radek(1, 2, 3, 1800);
    radek(1, 61, 0, 1500, QStringLiteral("3"));
    // Net pay stays on the employees' account until it is paid: without a prescription it is no
    // finding; a deduction without one is.
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_ci WHERE Sloupec = 18"));
    radek(1, 14, 18, 1200);
    radek(1, 10, 13, 50);
    auto r = zuctuj(zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->nalezy.contains(QStringLiteral("Nebyl nalezen účtovací předpis pro sloupec 1"))) << r->nalezy.join('|').toStdString();
    EXPECT_TRUE(r->nalezy.contains(QStringLiteral("Nebyl nalezen účtovací předpis pro sloupec 13")));
    EXPECT_FALSE(r->nalezy.contains(QStringLiteral("Nebyl nalezen účtovací předpis pro sloupec 18"))) << r->nalezy.join('|').toStdString();
    EXPECT_TRUE(r->nalezy.contains(QStringLiteral("*Nebyla nalezena osobní data pro pracovníka č. 2.")));
    const auto d1 = davka(1);
    EXPECT_EQ(d1.at(101), (Sumy{800, 800}));
    EXPECT_EQ(d1.at(102), (Sumy{1000, 1000}));
    // 24.8 % of 1 500 rounded up: 372 spread over the cost lines by their gross wage.
    EXPECT_EQ(d1.at(401), (Sumy{372, 0}));
    EXPECT_EQ(d1.at(402), (Sumy{0, 372}));
}

// Act 589/1992 § 7(1): the employer's social premium is 24.8 % of the month's summed bases rounded up
// once, whatever the employees' kinds of insurance, so the posted 524/336 equal what the levies and
// the bank order owe; the centres' payable lines each take their own bases' premium and the largest
// the remainder. Bases 10 001, 10 002 and 10 003 give 2 480.248, 2 480.496 and 2 480.744: 7 443
// rounded one by one, 7 442 from their sum 30 006.
TEST(Zuctovani, SocialniPojisteniPodnikuZeSouctuZakladu)
{
    struct Zamestnanec {
        int cislo;
        const char *osobni; // the indication row's data: centre 05 or 06
        double zaklad;
        const char *druh;   // the kind of insurance the pay run notes on the base row
    };
    struct Pripad {
        const char *nazev;
        bool rozvahaPodleStredisek;
        std::vector<Zamestnanec> lide;
        std::map<int, double> odvodPodleStrediska; // 402 credit by centre
    };
    const Pripad pripady[] = {
        {"three employees, one centre",
         false,
         {{1, "0500701000", 10001, "1"}, {2, "0500801000", 10002, "1"}, {3, "0500901000", 10003, "1"}},
         {{0, 7442}}},
        {"an agreement worker beside two employees is no group of its own",
         false,
         {{1, "0500701000", 10002, "1"}, {2, "0500801000", 10003, "1"}, {3, "0500901000", 10001, "3"}},
         {{0, 7442}}},
        {"two centres: 2 481 of 10 002 and 4 961 of 20 004",
         true,
         {{1, "0500701000", 10002, "1"}, {2, "0600801000", 10003, "1"}, {3, "0600901000", 10001, "3"}},
         {{5, 2481}, {6, 4961}}},
        {"two centres whose own premiums exceed the total: the larger gives the crown back",
         true,
         {{1, "0500701000", 10001, "1"}, {2, "0600801000", 10002, "1"}, {3, "0600901000", 10003, "1"}},
         {{5, 2481}, {6, 4961}}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        RucniProstredi t;
        t.vstup.ridici.zaznam().setU8(P::rozvah_u_podle_st, c.rozvahaPodleStredisek ? 1 : 0);
        zaloz_hrube_mzdy(t.mzdy, 3);
        for (const Zamestnanec &z : c.lide) {
            if (z.cislo != 1) // the fixture's employee 1 is already at centre 05
                t.osobni(z.cislo, QString::fromLatin1(z.osobni));
            t.hruba(z.cislo, z.zaklad);
            t.radek(z.cislo, 2, 3, z.zaklad);
            t.radek(z.cislo, 61, 0, z.zaklad, QString::fromLatin1(z.druh));
        }
        auto r = zuctuj(t.zadani());
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        const auto d = t.davka(1);
        EXPECT_EQ(d.at(401), (Sumy{7442, 0}));
        EXPECT_EQ(d.at(402), (Sumy{0, 7442}));
        std::map<int, double> odvod;
        for (const db::Record &x : t.ucet.select(QStringLiteral("SELECT St, SUM(Kcs_Dal) FROM Uctovano WHERE Puvod = 'mzdy 402' "
                                                                "GROUP BY St")))
            odvod[x.value(0).toInt()] = x.value(1).toDouble();
        EXPECT_EQ(odvod, c.odvodPodleStrediska);
        EXPECT_DOUBLE_EQ(t.ucet.scalar(QStringLiteral("SELECT SUM(Kcs_MD) - SUM(Kcs_Dal) FROM Uctovano")).toDouble(), 0);

        VstupOdvodu o;
        o.mesic = 3;
        o.rok = 2026;
        o.procSoc2 = 24.8;
        EXPECT_DOUBLE_EQ(spocitej_odvody(t.mzdy, o).organizace, 7442);
    }
}

TEST_F(RucniMesic, PojistneBezHrubeMzdy)
{
    zaloz_hrube_mzdy(mzdy, 3);
    radek(1, 61, 0, 1000);
    radek(1, 62, 0, 1000);
    auto r = zuctuj(zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // 248 social and 135 − 45 = 90 health, whole on the prescriptions' cost accounts.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT Su || '/' || Au || '-' || St || '-' || COALESCE(Vykon, 0) || '=' || Kcs_MD "
                                         "FROM Uctovano WHERE Puvod = 'mzdy 401'")).toString(),
              QStringLiteral("524/1-0-0=248.0"));
    EXPECT_EQ(davka(1).at(501), (Sumy{90, 0}));
    EXPECT_EQ(davka(1).at(502), (Sumy{0, 90}));
}

TEST_F(RucniMesic, BehyKtereNesmejiZapsat)
{
    hruba(1, 1000);
    radek(1, 2, 3, 1000);
    struct Pripad {
        const char *nazev;
        std::function<void(Prostredi &)> priprava;
        Konec konec;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"month closed in the ledger after start-up",
         [](Prostredi &t) {
             ledger::RidUcet rid = ledger::cti_ridici_soubor(t.firma.ucet()).value();
             rid.uzavreno[3] = true;
             ASSERT_TRUE(ledger::zapis_ridici_soubor(t.firma.ucet(), rid).ok());
         },
         Konec::Uzavreno, QStringLiteral("Mesic 03/2026 je v účetnictví uzavřený,\r\nproto nelze zúčtování mezd spustit.")},
        {"a gross prescription without its credit account",
         [](Prostredi &t) { t.mzdy.exec(QStringLiteral("UPDATE Uctuj_hr SET U3z = 0 WHERE Sloupec = 2")); },
         Konec::Nevyvazeno,
         QStringLiteral("Účetní předpis sloupce 2 nemá účet MD nebo DAL - zúčtování by nebylo vyvážené.")},
        {"payslip table missing",
         [](Prostredi &t) { t.mzdy.dropTable(listina(3)); },
         Konec::ChybiTabulky, QStringLiteral("Chod nelze spustit, protože:\r\n- nebyl nalezen soubor \"LISTIN03.DB\"")},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        RucniProstredi t;
        t.hruba(1, 1000);
        t.radek(1, 2, 3, 1000);
        p.priprava(t);
        const auto r = zuctuj(t.zadani());
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(r->konec, p.konec);
        EXPECT_EQ(r->zprava, p.zprava);
        EXPECT_EQ(t.radku(), 0);
        EXPECT_EQ(t.datumZuctovani(), QString());
    }
    {
        SCOPED_TRACE("journal held by another program");
        QProcess jiny;
        jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {firma.ucet(), QStringLiteral("Uctovano"), QStringLiteral("open")});
        ASSERT_TRUE(jiny.waitForReadyRead(10000));
        ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
        const auto r = zuctuj(zadani());
        jiny.closeWriteChannel();
        jiny.waitForFinished(10000);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, Konec::Pouzivano);
        EXPECT_EQ(r->zprava, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));
        EXPECT_EQ(radku(), 0);
        EXPECT_EQ(datumZuctovani(), QString());
    }
    {
        SCOPED_TRACE("write failing after the first row");
        Prubeh p;
        p.poRadku = [](int) { throw db::Error(QStringLiteral("Disk je plný.")); };
        const auto r = zuctuj(zadani(), p);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(radku(), 0);
        EXPECT_EQ(datumZuctovani(), QString());
    }
}

TEST_F(RucniMesic, ZdravotniPodlePojistoven)
{
    vstup.ridici.zaznam().setU8(P::au_zdrav_poj_modifikovat, 1);
    osobni(2, QStringLiteral("0600207000"));
    radek(1, 62, 0, 10000);
    radek(2, 62, 0, 20000);
    radek(1, 8, 11, 450);
    auto r = zuctuj(zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    QStringList radky;
    for (const db::Record &z : ucet.select(QStringLiteral("SELECT Puvod, Au, Kcs_MD, Kcs_Dal, Text FROM Uctovano "
                                                          "WHERE Puvod IN ('mzdy 302', 'mzdy 502') ORDER BY Pocitadlo")))
        radky << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(z.value(0).toString()).arg(z.value(1).toInt()).arg(z.value(2).toDouble()).arg(z.value(3).toDouble())
                     .arg(z.value(4).toString());
    EXPECT_EQ(radky, (QStringList{"mzdy 302 0 450 0 zdravotní pojištění pracovník",
                                  "mzdy 302 11 0 450 1 - Všeobecná zdravotní pojišť",
                                  "mzdy 502 21 0 900 1 - Všeobecná zdravotní pojišť",
                                  "mzdy 502 27 0 1800 7 - Vojenská zdravotní pojišťo"}));
}

namespace {

// A ledger writer posting short documents one after another into the same journal: each payroll
// posting beside it gets the journal within its wait, and none of the writer's documents is refused.
TEST_F(ZuctovaniTest, BesideABusyLedgerWriterNothingIsRefused)
{
    breznovaVyplata();
    QProcess pisar;
    pisar.start(QStringLiteral(ZORVAT_LOCKHOLDER), {firma.ucet(), QStringLiteral("Uctovano"), QStringLiteral("busy"),
                                                    QStringLiteral("3000")});
    ASSERT_TRUE(pisar.waitForReadyRead(10000));
    ASSERT_EQ(pisar.readLine().trimmed(), QByteArray("ready"));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto r = zuctuj(zadani());
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        // Each run gets the journal; after the first the unchanged month is refused.
        EXPECT_EQ(r->konec, i == 0 ? Konec::Zapsano : Konec::JizZauctovano) << r->zprava.toStdString();
    }
    ASSERT_TRUE(pisar.waitForFinished(30000));
    const QString vystup = QString::fromLocal8Bit(pisar.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("done (\\d+) refused (\\d+)")).match(vystup);
    ASSERT_TRUE(m.hasMatch()) << vystup.toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    EXPECT_EQ(m.captured(2).toInt(), 0) << vystup.toStdString();
}

} // namespace
