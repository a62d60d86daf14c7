/*
 * Prepares the two folders that a posting run reads and writes, and gives tests short helpers to
 * add data and look at the journal. The constructor creates the folders and tables, then the
 * control file and the four older batches, so a test starts with four journal rows. Each helper
 * opens its own database object and drops it on return, so the fixture keeps no connection open
 * while a run works. Movements and animals have to be added before the run whose result they
 * should affect.
 */
#pragma once
// A Zvirata folder and a ledger folder for the monthly livestock posting: costs 500-599, revenues
// 600-699, March 2024 holding batches 1 to 4 of other origins; category 120 (124/001, performance
// 50, stables 1-5 on centre 10 and 6-9 on centre 20) with the prescription of issue 60: debit
// 501/000, centre of the stable, performance stable + 300, credit the category's accounts, NJ.
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "livestock/data/tables.h"
#include "livestock/posting/journal_posting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace zp {

struct Zuctovani {
    // Stays the first member: the initialisers of both paths below call it, and members are
    // initialised in order of declaration.
    zt::CompanyTree tree;
    QString dirZvirata = tree.agenda(QStringLiteral("Zvirata"));
    QString ucet = tree.agenda(QStringLiteral("Ucet"));

    Zuctovani()
    {
        QDir().mkpath(dirZvirata);
        QDir().mkpath(ucet);
        db::Database z(dirZvirata);
        livestock::tabulky::zaloz_chybejici_tabulky(z);
        // The text maps ranges of stables to centres, both bounds included: stable 5 gives centre
        // 10, stable 7 gives 20.
        kategorie(120, 124, 1, 50, QStringLiteral("01-05:10,06-09:20"));
        // Four numbers for debit, then four for credit: account, analytic account, centre,
        // performance. Negative ones are markers resolved per line; stable 7 turns this row into
        // 501/0/20/307 against 124/1/20/50.
        predpis(120, 60, {501, 0, -1, -2, -1, -1, -1, -1}, true);
        db::Database u(ucet);
        u.createTable(ledger::uctovanoDef());
        // The record is read, changed and written back whole, so the settings not touched here
        // keep their values.
        ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
        rid.naklady_od = 500;
        rid.naklady_do = 599;
        rid.vynosy_od = 600;
        rid.vynosy_do = 699;
        EXPECT_TRUE(ledger::zapis_ridici_soubor(ucet, rid).ok());
        ledger::PripojovaniDoDeniku pripoj(u);
        // With batches 1 to 4 taken in March, the first livestock posting of that month gets batch
        // 5. The rows lie on account 211 with foreign origins, so they must not be netted against
        // livestock lines.
        for (int davka = 1; davka <= 4; ++davka) {
            ledger::UcetniZaznam r;
            r.Rok_zuctovani = 2024;
            r.Mesic_zuctovani = 3;
            r.Davka = davka;
            r.Su = 211;
            r.Kcs_MD = r.Kcs = 10;
            r.Puvod = davka == 2 ? QStringLiteral("zásoby") : QStringLiteral("ruční vstup");
            pripoj.pripoj(r);
        }
    }

    void kategorie(int cislo, int su, int au, int vykon, const QString &staje, int evidence = 1)
    {
        livestock::Kategorie k;
        k.Cislo = cislo;
        k.Nazev = QStringLiteral("kategorie %1").arg(cislo);
        k.SU = su;
        k.AU = au;
        k.Vykon = vykon;
        k.Jaka_evidence = evidence;
        k.prevody_staj_stredisko = staje;
        db::Database z(dirZvirata);
        livestock::kategorie().insert(z, k);
    }
    // The array u goes to U1 to U8 in order. A pohyb of -1 stands for the monthly depreciation,
    // which has no movement number of its own.
    void predpis(int kat, int pohyb, std::array<int, 8> u, bool nj, int jakaHodnota = 0)
    {
        livestock::PredpisZvirat p;
        p.Kategorie = kat;
        p.Pohyb = pohyb;
        p.U1 = u[0], p.U2 = u[1], p.U3 = u[2], p.U4 = u[3], p.U5 = u[4], p.U6 = u[5], p.U7 = u[6], p.U8 = u[7];
        p.NJ = nj;
        p.Jaka_hodnota = jakaHodnota;
        db::Database z(dirZvirata);
        livestock::predpisy().insert(z, p);
    }
    // A group movement as the entry stores it (an issue negative).
    qint64 hromadny(int kat, int staj, int pohyb, int ks, double kg, double kc, int mesic = 3, int den = 12)
    {
        livestock::HromadnyPohyb h;
        h.Kategorie = kat;
        h.Staj = staj;
        h.Pohyb = pohyb;
        h.Doklad = 15;
        // The one month argument sets both the date and the posting month, so den must exist in
        // that month.
        h.Datum_pohybu = QDate(2024, mesic, den);
        h.Ksp = ks;
        h.Kgp = kg;
        h.Kcsp = kc;
        // The price is kept positive whatever the signs: -4500 / -150 gives 30. A zero weight
        // gives price 0 instead of a division by zero.
        h.Cenap = kg != 0 ? std::abs(kc / kg) : 0;
        h.mesic_zuctovani = mesic;
        db::Database z(dirZvirata);
        return livestock::zvirataHromadna().insert(z, h);
    }
    // Changes the value alone; pieces, weight and unit price stay, so a rerun sees a difference in
    // money only. The key is the number hromadny() returned.
    void zmenHodnotu(qint64 pocitadlo, double kc)
    {
        db::Database(dirZvirata).exec(QStringLiteral("UPDATE Zvi_hrom SET Kcsp = :k WHERE Pocitadlo = :p"),
                                      {{"k", kc}, {"p", pocitadlo}});
    }
    // An animal row: the columns given, the rest empty.
    void zvire(const QVariantMap &sloupce)
    {
        // Names and placeholders come from the same keys, so they pair up with the bound map:
        // Kategorie and Staj give "Kategorie,Staj" and ":Kategorie,:Staj". The keys go into the
        // statement as they are and must be column names of Zvi_pol; the map needs at least one.
        QStringList jmena, parametry;
        for (auto it = sloupce.begin(); it != sloupce.end(); ++it) {
            jmena << it.key();
            parametry << QLatin1Char(':') + it.key();
        }
        db::Database(dirZvirata).exec(QStringLiteral("INSERT INTO Zvi_pol (%1) VALUES (%2)")
                                          .arg(jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))),
                                      sloupce);
    }
    void zavri(int mesic)
    {
        ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
        // The flags are indexed by the month number itself, so March is element 3.
        rid.uzavreno[size_t(mesic)] = true;
        EXPECT_TRUE(ledger::zapis_ridici_soubor(ucet, rid).ok());
    }
    livestock::zuctovani::ZadaniZapisu zadani(int mesic = 3) const { return {ucet, mesic, 2024, 77}; }
    std::vector<ledger::UcetniZaznam> davka(int d, int mesic = 3) const
    {
        db::Database u(ucet);
        std::vector<ledger::UcetniZaznam> out;
        // Batch numbers run separately in each month, so the month is needed to tell batch 1 of
        // February from batch 1 of March. Ordering by Pocitadlo returns the rows in the order they
        // were written.
        for (const db::Record &r : u.select(QStringLiteral("SELECT * FROM Uctovano WHERE Davka = :d AND "
                                                           "Mesic_zuctovani = :m ORDER BY Pocitadlo"),
                                            {{"d", d}, {"m", mesic}}))
            out.push_back(ledger::UcetniZaznam::zeZaznamu(r));
        return out;
    }
    // Counts the whole journal, the fixture's own four rows included.
    qint64 pocetRadku() const { return db::Database(ucet).rowCount(ledger::tabulkaUctovano()); }
};

} // namespace zp
