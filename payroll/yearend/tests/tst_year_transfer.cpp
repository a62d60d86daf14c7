/*
 * Tests the yearly payroll transfer on real files: first the pure rules (who goes on, how form
 * text becomes values, how a list line looks), then whole runs. The fixture builds a 2026 company
 * with a FIRMA27 beside it, puts in payslip rows, children, fixed items, bank keys and an ini
 * value, and calls rocni_prevod through preved(). The results are read back from the target's
 * tables and files, not from the transfer's own state. The failing runs check that the target is
 * left as it was before them.
 */
#include "payroll/yearend/year_transfer.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"
#include "payroll/bankorders/bank_control.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::prevod;

namespace {

// Each row gives a number, an end date, the two ranges and the expected answer for a transfer out
// of 2026. Number 9 shows the precedence: the range 5 to 999999 shuts it out, yet the range 9 to 9
// brings it in again, and brings it in even when its employment ends on 31.12.2026.
TEST(RocniPrevod, WhoIsTransferred)
{
    const Rozsah nic;
    const Rozsah odPeti{5, 999999};
    const Rozsah vzdy9{9, 9};
    struct Pripad {
        int cislo;
        const char *konec;
        Rozsah nepr, vzdy;
        bool prevest;
    } pripady[] = {
        {1, "", nic, nic, true},
        {1, "31.12.2026", nic, nic, false},
        {9, "31.12.2026", nic, vzdy9, true},
        {1, "1.1.2027", nic, nic, true},
        {1, "5.3.2026", nic, nic, false},
        {4, "", odPeti, nic, true},
        {5, "", odPeti, nic, false},
        {700, "", odPeti, nic, false},
        {9, "", odPeti, vzdy9, true},
        {1, "2026", nic, nic, true}, // not a date: continues
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(std::to_string(p.cislo) + " " + p.konec);
        EXPECT_EQ(budeme_prevadet(p.cislo, QString::fromLatin1(p.konec), 2026, p.nepr, p.vzdy), p.prevest);
    }
}

// Both legislation arguments get the same record here, so the defaults do not show which year each
// one comes from; that split is made in vychozi_zadani.
TEST(RocniPrevod, FormValuesAreCheckedFirst)
{
    Legislativa l;
    l.SlevaNaDani_Mesicni_Zakladni = 2570;
    l.max_vz_soc = 2350416;
    l.max_vz_zdr = 99999999;
    l.MinimalniMzda = 22400;
    Zadani z = vychozi_zadani(QStringLiteral("/data/FIRMA27"), l, l);
    EXPECT_EQ(z.poplatnik, QStringLiteral("2570"));
    EXPECT_EQ(z.maxVzSoc, QStringLiteral("2350416"));
    EXPECT_EQ(z.minMzda, QStringLiteral("22400"));

    // Only the lower bound is filled in, so the upper one becomes 999999. The other range has both
    // fields empty and must count as not set.
    z.nepOd = QStringLiteral("5");
    auto h = over_zadani(z, QStringLiteral("/data"));
    ASSERT_TRUE(h) << h.error().toStdString();
    EXPECT_EQ(h->cil, QStringLiteral("/data/FIRMA27"));
    EXPECT_TRUE(h->nepr.nastaven());
    EXPECT_EQ(h->nepr.do_, 999999);
    EXPECT_FALSE(h->vzdy.nastaven());
    // The bounds 1 and 999999 are what two empty fields give, so typing them out must not switch
    // the exclusion on; otherwise nobody would be transferred.
    z.nepOd = QStringLiteral("1");
    z.nepDo = QStringLiteral("999999");
    EXPECT_FALSE(over_zadani(z, QStringLiteral("/data"))->nepr.nastaven());

    z.cil = QStringLiteral("FIRMA27");
    EXPECT_EQ(over_zadani(z, QStringLiteral("/data"))->cil, QStringLiteral("/data/FIRMA27"));
    // The number fields are still valid at this point, so the folder alone causes each refusal.
    // The fourth path starts inside /data but cleans up to /x, which shows that the check works on
    // the cleaned path and not on the typed prefix.
    for (const char *spatna : {"/jinde/FIRMA27", "../FIRMA27", "FIRMA27/Mzdy", "/data/FIRMA26/../../x", ""}) {
        SCOPED_TRACE(spatna);
        z.cil = QString::fromLatin1(spatna);
        EXPECT_FALSE(over_zadani(z, QStringLiteral("/data")));
    }
    // The good folder has to be put back first, because over_zadani checks it before the numbers
    // and would report that error instead.
    z.cil = QStringLiteral("/data/FIRMA27");
    z.minMzda.clear();
    h = over_zadani(z, QStringLiteral("/data"));
    ASSERT_FALSE(h);
    EXPECT_EQ(h.error(), QStringLiteral("Údaj Minimální mzda musí být celé číslo."));
}

TEST(RocniPrevod, ListLine)
{
    // The number is padded to six digits and the hours to six characters with a decimal comma; the
    // third value, the days, does not appear.
    EXPECT_EQ((Prevadeny{12, 120, 3}.text()), QStringLiteral("000012 120,00"));
    EXPECT_EQ((Prevadeny{1, 0, 0}.text()), QStringLiteral("000001 000,00"));
}

class Prevod : public ::testing::Test {
protected:
    // The order of the members matters: cil, mzdy and klice are initialised from firma, and
    // cilMzdy from cil.
    pt::Firma26 firma;
    QString cil = firma.tree().addCompany(QStringLiteral("FIRMA27"));
    QString cilMzdy = cil + QStringLiteral("/Mzdy");
    db::Database mzdy{firma.mzdy()};
    VetaRidiciMzdy rid;
    Hodnoty h;
    Legislativa pristi;
    QStringList protokol = QStringList(8, QString());
    QString klice = firma.tree().companyDir() + QStringLiteral("/klice.json");
    // All four parts differ, so a part that was lost or swapped on the way shows up in the
    // comparison.
    const KliceBanky letosniKlice{QStringLiteral("864201"), QStringLiteral("975310"), QStringLiteral("314159"),
                                  QStringLiteral("271828")};

    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        // Setting up the accounting of the target creates the Setup table, without which
        // lze_prevest refuses the run.
        db::Database ucet(cil + QStringLiteral("/Ucet"));
        ledger::zaloz_firmu(ucet);
        if (!mzdy.tableDef(QStringLiteral("Os_karty")).field(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")))
            mzdy.addField(QStringLiteral("Os_karty"), db::amount("DOVOLENA_NEVYCERPANO_HOD"));
        // Chosen so that every term of the holiday sum counts: 160 hours of entitlement, 16 hours
        // and 5 days left over. PdovD4akt has a fraction to show that it is not rounded.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET Dovolena_narok = 160, DOVOLENA_NEVYCERPANO_HOD = 16, "
                                 "Dovolena_nevycerpano = 5, PdovD4akt = 1900.5 WHERE Cislo = 1"));
        // Employee 2 ends on the last day of the old year and employee 3 in March of the new one,
        // the two sides of the year comparison.
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = '2026-12-31' WHERE Cislo = 2"));
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = '2027-03-31' WHERE Cislo = 3"));
        mzdy.exec(QStringLiteral("UPDATE Deti SET Odpocitatelna_dan = 0 WHERE Poradi = 2"));
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Kod_banky) VALUES (1, 40, 500, 0)"));
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Kod_banky) VALUES (7, 40, 300, 100)"));
        // Employee 1 takes 80 hours in March and 40 in July, so the transfer has to add up over
        // several monthly tables; the row of module 71 adds 3 days.
        radek(3, 1, 72, 80);
        radek(7, 1, 72, 40);
        radek(7, 1, 71, 3);
        radek(7, 7, 72, 999); // not transferred
        QFile isp(firma.mzdy() + QStringLiteral("/ISP_1.txt"));
        isp.open(QIODevice::WriteOnly);
        isp.write("isp");
        isp.close();
        ASSERT_TRUE(uloz_klice_banky(klice, firma.mzdy(), letosniKlice).ok());
        // An old minimum wage in the source ini shows later that the file is copied first and then
        // overwritten with the form's 23000.
        io::IniFile(firma.mzdy() + QStringLiteral("/Nastaveni.ini"))
            .writeInteger(QStringLiteral("Legislativa2009"), QStringLiteral("MinimalniMzda"), 22400);
        ASSERT_TRUE(rid.nacti(souborRidiciMzdy(firma.mzdy())).ok());
        // Posting dates are filled in so that the test can see them cleared in the target while
        // the rest of the record stays.
        rid.setDatumZuctovani(1, QStringLiteral("31.01.2026"));
        rid.setDatumZuctovani(12, QStringLiteral("31.12.2026"));
        rid.uloz(souborRidiciMzdy(firma.mzdy()));

        h.cil = cil;
        h.poplatnik = 2600;
        h.castecna = 220;
        h.plna = 440;
        h.ztpp = 1400;
        h.maxVzSoc = 2400000;
        h.maxVzZdr = 99999999;
        h.bonus = 999999;
        h.minMzda = 23000;
        pristi.limit_vydelku_srazkova = 4500;
    }

    // Makes sure the month's table is there before adding a row; months without a call may have no
    // table, which dovolena() must cope with.
    void radek(int mesic, int cislo, int modul, double hodnota)
    {
        zaloz_vyplatni_listinu(mzdy, mesic, 1);
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        pripojRadek(mzdy, mesic, r);
    }

    // Runs the transfer with this year's basic credit given as 2570, so cards holding exactly that
    // amount change to h.poplatnik, 2600. The optional callback gets the number of the step just
    // finished and may throw to make the run fail there.
    io::Result<Vysledek> preved(std::function<void(int)> poKroku = {})
    {
        Prubeh p;
        p.protokol = [this](int r, const QString &t) { protokol[r] = t; };
        p.poKroku = std::move(poKroku);
        p.souborKlicu = klice;
        return rocni_prevod(firma.kontext(), rid, h, 2570, pristi, p);
    }

    // Opens the target anew on each call, so it reads what was really stored there, sorted by the
    // chosen column.
    std::vector<int> cisla(const QString &tabulka, const QString &pole)
    {
        std::vector<int> v;
        for (const db::Record &r : db::Database(cilMzdy).select(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(pole, tabulka)))
            v.push_back(r.value(0).toInt());
        return v;
    }

    db::Record karta(int cislo)
    {
        return db::Database(cilMzdy)
            .select(QStringLiteral("SELECT * FROM Os_karty WHERE Cislo = :c"), {{QStringLiteral("c"), cislo}})
            .front();
    }
};

TEST_F(Prevod, CarriesTheContinuingEmployees)
{
    const auto r = preved();
    ASSERT_TRUE(r) << r.error().toStdString();
    // 2 ends on 31.12., 7 in January; 3 goes on into 2027.
    EXPECT_EQ(cisla(QStringLiteral("Os_karty"), QStringLiteral("Cislo")), (std::vector<int>{1, 3, 12}));
    ASSERT_EQ(r->prevedeni.size(), size_t(3));
    EXPECT_EQ(r->prevedeni[0].text(), QStringLiteral("000001 120,00"));

    const db::Record k1 = karta(1);
    EXPECT_EQ(k1.value(QStringLiteral("Dovolena_narok")).toDouble(), 160);
    EXPECT_EQ(k1.value(QStringLiteral("DOVOLENA_NEVYCERPANO_HOD")).toDouble(), 56);
    EXPECT_EQ(k1.value(QStringLiteral("Dovolena_nevycerpano")).toDouble(), 2);
    EXPECT_EQ(k1.value(QStringLiteral("Cislo_min_rok")).toInt(), 1);
    EXPECT_EQ(k1.value(QStringLiteral("Odp_poplatnik")).toInt(), 2600);
    EXPECT_EQ(k1.value(QStringLiteral("PdovD4min")).toDouble(), 1900.5);
    EXPECT_EQ(k1.value(QStringLiteral("Staly_plat")).toInt(), 42000);
    EXPECT_EQ(k1.value(QStringLiteral("Prijmeni")).toString(), QStringLiteral("Dvořák"));
    const db::Record k12 = karta(12);
    // A credit of 0 differs from 2570, so it is kept and the employee does not gain a credit by
    // the transfer. The disability credit does follow the form, whose castecna is 220.
    EXPECT_EQ(k12.value(QStringLiteral("Odp_poplatnik")).toInt(), 0);
    EXPECT_EQ(k12.value(QStringLiteral("Odp_invalidita")).toInt(), 220);

    // The second child has no credit; the first gets the new year's credit of its order.
    EXPECT_EQ(cisla(QStringLiteral("Deti"), QStringLiteral("Poradi")), (std::vector<int>{1}));
    EXPECT_EQ(cisla(QStringLiteral("Deti"), QStringLiteral("Odpocitatelna_dan")), (std::vector<int>{1267}));
    EXPECT_EQ(cisla(QStringLiteral("Fixni"), QStringLiteral("Cislo_pracovnika")), (std::vector<int>{1}));

    VetaRidiciMzdy novy;
    ASSERT_TRUE(novy.nacti(souborRidiciMzdy(cilMzdy)).ok());
    // Bytes 542 to 673 are left out of the comparison because the posting dates are cleared on
    // purpose; the rest must be equal byte by byte.
    const QByteArray a = rid.zaznam().bytes(), b = novy.zaznam().bytes();
    EXPECT_EQ(a.left(542), b.left(542));
    EXPECT_EQ(a.mid(674), b.mid(674));
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(novy.datumZuctovani(m).isEmpty()) << m;

    db::Database novyDb(cilMzdy);
    for (const char *t : {"Ridici", "Zdr_poj", "Stroje", "Uctuj_hr", "Uctuj_ci"})
        EXPECT_TRUE(novyDb.tableExists(QString::fromLatin1(t))) << t;
    // The monthly payslips belong to the old year and must not come along.
    EXPECT_FALSE(novyDb.tableExists(listina(3)));
    EXPECT_TRUE(QFile::exists(cilMzdy + QStringLiteral("/ISP_1.txt")));
    EXPECT_FALSE(QFile::exists(cilMzdy + QStringLiteral("/rid_fond.idx")));
    io::IniFile ini(cilMzdy + QStringLiteral("/Nastaveni.ini"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("MinimalniMzda"), 0), 23000);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("max_vz_soc"), 0), 2400000);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("limit_vydelku_srazkova"), 0), 4500);
    // The bank keys are kept per folder: the next year's gets this year's, which stay too.
    EXPECT_EQ(cti_klice_banky(klice, cilMzdy).value(), letosniKlice);
    EXPECT_EQ(cti_klice_banky(klice, firma.mzdy()).value(), letosniKlice);

    EXPECT_EQ(protokol, (QStringList{QStringLiteral("Kmenový seznam byl vytvořen."),
                                     QStringLiteral("Údaje o čerpané dovolené byly načteny."),
                                     QStringLiteral("Osobní karty byly v novém roce zapsány."),
                                     QStringLiteral("Děti byly v novém roce zapsány."),
                                     QStringLiteral("Fixní položky byly v novém roce zapsány."),
                                     QStringLiteral("Ostatní soubory byly převedené."), QString(),
                                     QStringLiteral("PŘEVOD BYL ÚSPĚŠNĚ UKONČEN.")}));

    // The finished transfer left Os_karty in the target, so a second run is refused before it
    // touches anything.
    const auto znovu = preved();
    ASSERT_FALSE(znovu);
    EXPECT_EQ(znovu.error(), QStringLiteral("Převod dat byl již proveden. Pro opakovaný převod je nutné\r\n"
                                            "ručně smazat soubory ve složce %1/Mzdy.")
                                 .arg(cil));
}

TEST_F(Prevod, TheNextYearsOwnBankKeysAreKept)
{
    QDir().mkpath(cilMzdy);
    const KliceBanky vlastni{{}, QStringLiteral("111222"), {}, {}};
    // One filled part is enough to make the set differ from an empty one, so the target counts as
    // having its own keys.
    ASSERT_TRUE(uloz_klice_banky(klice, cilMzdy, vlastni).ok());
    const auto r = preved();
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(cti_klice_banky(klice, cilMzdy).value(), vlastni);
}

TEST_F(Prevod, RangesFromTheForm)
{
    // Employee 1 passes normally, 2 has ended but is in the second range, and 3 and 12 fall into
    // the excluded one, which leaves 1 and 2.
    h.nepr = {3, 999999};
    h.vzdy = {2, 2};
    ASSERT_TRUE(preved());
    EXPECT_EQ(cisla(QStringLiteral("Os_karty"), QStringLiteral("Cislo")), (std::vector<int>{1, 2}));
}

TEST_F(Prevod, RefusalsWriteNothing)
{
    db::Database(cil + QStringLiteral("/Ucet")).dropTable(QStringLiteral("Setup"));
    auto r = preved();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Účetnictví dosud nebylo převedeno."));
    db::Database ucet(cil + QStringLiteral("/Ucet"));
    // The accounting is restored so that the next refusal can come only from the missing payslips.
    ledger::zaloz_firmu(ucet);
    for (int m = 1; m <= 12; ++m)
        mzdy.dropTable(listina(m));
    r = preved();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("V datové složce nejsou žádné výplatní listiny."));
    EXPECT_FALSE(QFile::exists(cilMzdy + QStringLiteral("/rid_mzdy.idx")));
}

TEST_F(Prevod, FailedRunLeavesNothingOfItself)
{
    // A file the target held before stays.
    QDir().mkpath(cilMzdy);
    QFile vlastni(cilMzdy + QStringLiteral("/rid_bank.idx"));
    vlastni.open(QIODevice::WriteOnly);
    vlastni.write("own");
    vlastni.close();
    // Step 5 is fixni(), so by then the cards, children and fixed items are already committed and
    // only Navrat can remove them again.
    const auto r = preved([](int krok) {
        if (krok == 5)
            throw db::Error(QStringLiteral("Zápis se nezdařil."));
    });
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().contains(QStringLiteral("Zápis se nezdařil.")));
    db::Database novy(cilMzdy);
    for (const char *t : {"Os_karty", "Deti", "Fixni"})
        EXPECT_FALSE(novy.tableExists(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(QFile::exists(cilMzdy + QStringLiteral("/rid_bank.idx")));

    // The repeated run succeeds only because the failed one took its Os_karty away; a leftover
    // table would be refused as a finished transfer.
    const auto opakovani = preved();
    ASSERT_TRUE(opakovani) << opakovani.error().toStdString();
    EXPECT_EQ(cisla(QStringLiteral("Os_karty"), QStringLiteral("Cislo")), (std::vector<int>{1, 3, 12}));
}

// A failure after the bank keys were given to the next year takes them back; the keys the next
// year held before stay.
TEST_F(Prevod, FailedRunTakesBackTheBankKeys)
{
    // Step 7 is ostatni(), whose last act is handing over the bank keys, so the failure comes
    // right after it.
    const auto selze = [](int krok) {
        if (krok == 7)
            throw db::Error(QStringLiteral("Zápis se nezdařil."));
    };
    ASSERT_FALSE(preved(selze));
    EXPECT_EQ(cti_klice_banky(klice, cilMzdy).value(), KliceBanky{});
    EXPECT_EQ(cti_klice_banky(klice, firma.mzdy()).value(), letosniKlice);

    const KliceBanky vlastni{{}, QStringLiteral("111222"), {}, {}};
    ASSERT_TRUE(uloz_klice_banky(klice, cilMzdy, vlastni).ok());
    ASSERT_FALSE(preved(selze));
    EXPECT_EQ(cti_klice_banky(klice, cilMzdy).value(), vlastni);
}

TEST_F(Prevod, InterruptedCopyIsTakenBack)
{
    Prubeh p;
    p.protokol = [this](int r, const QString &t) { protokol[r] = t; };
    // A progress callback that returns false stops the copying. By then the tables and
    // rid_mzdy.idx have been written and have to disappear again, while the verdict line stays for
    // the user.
    p.kopie.prubeh = [](int, int, const QString &) { return false; };
    const auto r = rocni_prevod(firma.kontext(), rid, h, 2570, pristi, p);
    ASSERT_FALSE(r);
    EXPECT_EQ(protokol[Verdikt], QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
    EXPECT_FALSE(db::Database(cilMzdy).tableExists(QStringLiteral("Os_karty")));
    EXPECT_FALSE(QFile::exists(cilMzdy + QStringLiteral("/rid_mzdy.idx")));
}

} // namespace
