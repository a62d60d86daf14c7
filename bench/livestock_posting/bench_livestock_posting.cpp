// The livestock's monthly posting over 10,000 animals (half of them kept as assets), 2,000 herd
// movements of the month and a journal of 1,000,000 rows (--rows=N changes the journal). Ends with
// "seconds_compute" (the month's posting lines into the work table) and "seconds_net_write" (the
// netting against the journal and the new batch appended).
#include "bench/common/figures.h"
#include "bench/common/large_journal.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "livestock/data/tables.h"
#include "livestock/posting/journal_posting.h"
#include "livestock/posting/posting_lines.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

namespace zu = livestock::zuctovani;

qint64 g_radku = 1000000;
// kMesic is shared by the generated movements, the retirements, the options and the request to
// write. They must agree, or the posting would look at a month without the prepared data.
constexpr int kZvirat = 10000, kPohybu = 2000, kMesic = 6, kStaji = 10;
// Both lists have five entries because the loops below pick from them with a remainder of 5; a
// different length needs those remainders changed too.
constexpr int kHromadne[] = {110, 120, 130, 140, 150};
constexpr int kPolozkove[] = {210, 220, 230, 310, 320}; // 3xx kept as assets

QString slozka(const char *agenda)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/livestock_posting_data/FIRMA24/")
           + QString::fromLatin1(agenda);
}

// Prepares the journal's folder and its control file. The account ranges are written on every run,
// even where the journal itself is reused.
void journal()
{
    const QString ucet = slozka("Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    // An earlier run's batch lies past the journal's rows and goes with them.
    bench::pripravVelkyDenik(d, g_radku, ucet);
    // Read only after the journal has been prepared, as value() needs a successful result. The
    // range 500 to 599 takes in account 501, which the posting rules of herd() use.
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    (void)ledger::zapis_ridici_soubor(ucet, rid);
}

// Stores one posting rule for a category and movement; u[0] to u[7] go to U1 to U8 in that order.
void predpis(db::Database &d, int kat, int pohyb, std::array<int, 8> u, bool nj, int jakaHodnota = 0)
{
    livestock::PredpisZvirat p;
    p.Kategorie = kat;
    p.Pohyb = pohyb;
    p.U1 = u[0], p.U2 = u[1], p.U3 = u[2], p.U4 = u[3], p.U5 = u[4], p.U6 = u[5], p.U7 = u[6], p.U8 = u[7];
    p.NJ = nj;
    p.Jaka_hodnota = jakaHodnota;
    livestock::predpisy().insert(d, p);
}

// Keeps a herd already built when Zvi_pol has exactly kZvirat rows, and otherwise drops all tables
// and starts anew. The other tables are not compared, so after a change of the generator or of
// kPohybu the folder must be deleted by hand.
void herd()
{
    const QString dir = slozka("Zvirata");
    QDir().mkpath(dir);
    db::Database d(dir);
    if (d.tableExists(QStringLiteral("Zvi_pol")) && d.rowCount(QStringLiteral("Zvi_pol")) == kZvirat)
        return;
    for (const QString &t : d.tables())
        d.dropTable(t);
    livestock::tabulky::zaloz_chybejici_tabulky(d);
    QRandomGenerator rnd(5);
    // The whole herd is one transaction. A build broken off midway leaves no animals behind, the
    // count then differs, and the next run builds again.
    db::Transaction tx(d);
    const std::array<int, 8> ucet{-1, -1, -1, -2, 501, 0, -1, -1};
    for (int k : kHromadne) {
        livestock::Kategorie kat;
        kat.Cislo = k;
        kat.SU = 124;
        kat.AU = k / 10;
        kat.Vykon = k;
        kat.Jaka_evidence = 1;
        // The two ranges together take in stables 1 to 10, the kStaji stables the rows are spread
        // over.
        kat.prevody_staj_stredisko = QStringLiteral("01-05:10,06-10:20");
        livestock::kategorie().insert(d, kat);
        // The group movements below use just 1 and 60, so each group category needs a rule for
        // these two.
        predpis(d, k, 1, ucet, true);
        predpis(d, k, 60, ucet, true);
    }
    for (int k : kPolozkove) {
        livestock::Kategorie kat;
        kat.Cislo = k;
        kat.SU = k >= 300 ? 26 : 124;
        kat.AU = k / 10;
        kat.Vykon = k;
        kat.Jaka_evidence = k >= 300 ? 3 : 2;
        kat.prevody_staj_stredisko = QStringLiteral("01-05:10,06-10:20");
        livestock::kategorie().insert(d, kat);
        // Animals carry 10 and 70 as their movements, and volby() names 20 and 21, so these need
        // rules here. The rule for -1 is the only one with NJ off, and only 70 in the 3xx
        // categories gets Jaka_hodnota 2.
        for (int pohyb : {10, 70, -1, 20, 21})
            predpis(d, k, pohyb, ucet, pohyb != -1, k >= 300 && pohyb == 70 ? 2 : 0);
    }
    // The remainders move together, so the pattern repeats every ten rows: category 110 gets
    // movement 1 in stable 1 (n = 0) and movement 60 in stable 6 (n = 5), and no other pairs.
    for (int n = 0; n < kPohybu; ++n) {
        livestock::HromadnyPohyb h;
        h.Kategorie = kHromadne[n % 5];
        h.Staj = 1 + n % kStaji;
        h.Pohyb = n % 2 ? 60 : 1;
        h.Doklad = n / 4;
        h.Datum_pohybu = QDate(2024, kMesic, 1 + n % 28);
        const int ks = 1 + int(rnd.bounded(10));
        // Movements from 50 up take away. With 4 animals, movement 60 gives -4 pieces, -480 kg and
        // -12,000 in Kcsp, while the price Cenap stays positive.
        const double znamenko = h.Pohyb >= 50 ? -1 : 1;
        h.Ksp = int(znamenko * ks);
        h.Kgp = znamenko * ks * 120;
        h.Cenap = 3000;
        h.Kcsp = znamenko * ks * 3000;
        h.mesic_zuctovani = kMesic;
        livestock::zvirataHromadna().insert(d, h);
    }
    // 13 fixed columns and four for each month make 61. The binding loop below must keep this
    // order, month by month and kg_, Koruny_, odpis_, kcs_ within a month.
    QStringList sloupce{"Kategorie", "Staj", "Inv_cislo", "Pohyb_zar", "Pohyb_vyr", "Datum_zarazeni", "Datum_vyrazeni",
                        "mesic_zuctovani_zar", "mesic_zuctovani_vyr", "kcs_0", "opravky_0", "kg_0", "koruny_0"};
    for (int m = 1; m <= 12; ++m)
        for (const char *p : {"kg_", "Koruny_", "odpis_", "kcs_"})
            sloupce << QLatin1String(p) + QString::number(m);
    QStringList otazniky;
    for (int i = 1; i <= sloupce.size(); ++i)
        otazniky << QStringLiteral("?%1").arg(i);
    db::Query q = d.query(QStringLiteral("INSERT INTO Zvi_pol (%1) VALUES (%2)")
                              .arg(sloupce.join(QLatin1Char(',')), otazniky.join(QLatin1Char(','))));
    for (int i = 0; i < kZvirat; ++i) {
        const int kat = kPolozkove[i % 5];
        const bool him = kat >= 300;
        const int zar = 1 + i % 12;
        // 400 animals are retired, all in kMesic. A number divisible by 25 is divisible by 5 too,
        // so all of them are of category 210.
        const bool vyrazen = i % 25 == 0;
        int p = 0;
        q.bindInteger(++p, kat);
        q.bindInteger(++p, 1 + i % kStaji);
        q.bindNumber(++p, 100000 + i);
        q.bindInteger(++p, 10);
        q.bindInteger(++p, vyrazen ? 70 : 0);
        q.bindDate(++p, QDate(2024, zar, 3));
        // The statement is reused for all animals, so the columns of an animal still kept are
        // bound to null explicitly and the positions stay in step.
        if (vyrazen)
            q.bindDate(++p, QDate(2024, kMesic, 20));
        else
            q.bindNull(++p);
        q.bindInteger(++p, zar);
        if (vyrazen)
            q.bindInteger(++p, kMesic);
        else
            q.bindNull(++p);
        // Assets open with 20,000 in kcs_0 and 2,000 in opravky_0, the others with 9,000 in
        // koruny_0 further down.
        q.bindNumber(++p, him ? 20000 : 0);
        q.bindNumber(++p, him ? 2000 : 0);
        q.bindInteger(++p, 300);
        q.bindNumber(++p, him ? 0 : 9000);
        // Months before the animal came in stay at zero. Animal 28 is category 310 and came in
        // month 5: it has 15, 450 and 333.33 from May on, and 500 in kcs_6 because 28 is divisible
        // by 7.
        for (int m = 1; m <= 12; ++m) {
            q.bindInteger(++p, m >= zar ? 15 : 0);
            q.bindNumber(++p, m >= zar ? 450 : 0);
            q.bindNumber(++p, him && m >= zar ? 333.33 : 0);
            q.bindNumber(++p, him && m == kMesic && i % 7 == 0 ? 500 : 0);
        }
        q.exec();
    }
    tx.commit();
}

// The options both benchmarks compute with. The movement numbers 20 and 21 must be among those
// herd() writes rules for.
zu::Volby volby()
{
    zu::Volby v;
    v.mesic = kMesic;
    v.rok = 2024;
    v.odpisyPolozkove = false;
    v.prirustkyPolozkove = true;
    v.pohyb_prirustku = 20;
    v.pohyb_povyseni = 21;
    return v;
}

void BM_Compute(benchmark::State &state)
{
    for (auto _ : state) {
        // Takes the folder and not an open database, so whatever opening it needs is part of the
        // time.
        const zu::Podklady p = zu::spocitej_podklady(slozka("Zvirata"), volby());
        if (!p.chyby.isEmpty() || p.radky.empty()) {
            std::fprintf(stderr, "%s\n", qPrintable(p.chyby.join(QLatin1Char('|'))));
            state.SkipWithError("the lines were not computed");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
}

void BM_NetWrite(benchmark::State &state)
{
    // The lines are computed once, outside the loop, so that only the netting and the writing are
    // timed.
    const zu::Podklady p = zu::spocitej_podklady(slozka("Zvirata"), volby());
    // Filled by position, so the order of the fields in ZadaniZapisu matters here.
    const zu::ZadaniZapisu z{slozka("Ucet"), kMesic, 2024, 77};
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the batch of the previous repetition. Otherwise the netting would find the month
        // already posted and have little or nothing left to write. The temporary connection closes
        // at the end of this statement, before the posting starts.
        db::Database(slozka("Ucet")).exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod LIKE 'zivuzid%'"));
        state.ResumeTiming();
        const auto v = zu::zapis_do_ucetnictvi(z, p.radky);
        // A batch without rows counts as a failure too, since its time would say nothing about
        // writing.
        if (!v || v->pocitadla.empty()) {
            std::fprintf(stderr, "%s\n", v ? "no rows" : qPrintable(v.error()));
            state.SkipWithError("the batch was not written");
            break;
        }
    }
}

BENCHMARK(BM_Compute)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_NetWrite)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

// Only the journal depends on --rows, so the arguments are read before journal(); the herd has a
// fixed size. Both must be ready before the run, as the benchmarks open them by folder.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    journal();
    herd();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("seconds_compute", medians.real("BM_Compute"));
    bench::figure("seconds_net_write", medians.real("BM_NetWrite"));
    return 0;
}
