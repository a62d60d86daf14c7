// The work-in-progress posting of March over a journal of 200,000 rows (12 months, 20 cost
// centres, 300 performances, every tenth row posted on the change account before). Each run
// posts its batch, which is taken out again before the next. Ends with "seconds <s>", the mean.
#include "ledger/costing/work_in_progress.h"
#include "ledger/journal/journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace ledger;

namespace {

constexpr int kRadku = 200000;

// The directory serves twice: the database lives in it, and its path is also given to the
// functions that work with the control file.
struct Slozka {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    costing::ParametryNv p;
};

// Built on the first call and shared by all runs, so the journal is generated once.
Slozka &slozka()
{
    static Slozka *s = [] {
        auto *n = new Slozka;
        n->db = std::make_unique<db::Database>(n->dir.path());
        zaloz_ucetni_pripady(*n->db);
        zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(n->dir.path());
        // A fixed seed, so the same journal and the same amount of posting work come out each
        // time.
        QRandomGenerator rnd(109);
        PripojovaniDoDeniku denik(*n->db);
        db::Transaction tx(*n->db);
        for (int i = 0; i < kRadku; ++i) {
            UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = i % 13; // the opening state too
            z.Davka = 1 + rnd.bounded(20);
            // Month 0 would make an invalid date, so those rows are dated 15 January like the rows
            // of month 1.
            z.Datum_Zuctovani = QDate(2024, std::max(1, z.Mesic_zuctovani), 15);
            z.St = rnd.bounded(20);
            z.Vykon = 100 + rnd.bounded(300);
            // 20,000 of the rows are credits on 611 with the origin of an earlier posting. As 10
            // and 13 have no common factor, they spread over all the months, 0 included.
            if (i % 10 == 0) {
                z.Su = 611;
                z.Kcs_Dal = rnd.bounded(100000) / 100.0;
                z.Puvod = costing::puvodNedokoncenaVyroba();
            } else {
                z.Su = 500 + rnd.bounded(120);
                z.Au = rnd.bounded(10);
                z.Kcs_MD = rnd.bounded(100000) / 100.0;
                z.Puvod = QStringLiteral("ruční vstup");
            }
            denik.pripoj(z);
        }
        tx.commit();
        costing::ParametryNv &p = n->p;
        p.rok = 2024;
        p.mesic = 3;
        // The DELETE in BM_Wip finds the batch by this number, so the two must change together.
        // The generated rows are given no document number here.
        p.doklad = 77;
        p.rid = RidNv::vychozi();
        // The values reach from 100 to 399, the same span as the performances drawn above.
        p.rid.vykony = {QStringLiteral("100"), QStringLiteral("299"), QStringLiteral("300"), QStringLiteral("399")};
        p.rid.ucet_bezny_rok = {QStringLiteral("121"), QStringLiteral("0"), QStringLiteral("611"), QStringLiteral("0")};
        p.rid.ucet_pristi_rok = {QStringLiteral("121"), QStringLiteral("1"), QStringLiteral("611"), QStringLiteral("0")};
        p.rid.strediska = true;
        // Twenty entries, 100 to 119.
        for (int i = 0; i < 20; ++i)
            p.rid.ukoncena_sklizen[i] = QString::number(100 + i);
        return n;
    }();
    return *s;
}

// Hands the mean to main for the closing line.
double g_sekund = 0;

void BM_Wip(benchmark::State &state)
{
    Slozka &s = slozka();
    double celkem = 0;
    int behu = 0;
    size_t radku = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The stopwatch covers this call alone and is read straight after it.
        const costing::VysledekNv v = costing::zuctuj_nedokoncenou_vyrobu(*s.db, s.dir.path(), s.p);
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
        radku = v.radky.size();
        benchmark::DoNotOptimize(radku);
        // Removing the batch is kept out of the library's time too. Without the removal the next
        // run would start from a journal that already holds this posting, and the runs would not
        // measure the same work.
        state.PauseTiming();
        s.db->exec(QStringLiteral("DELETE FROM Uctovano WHERE Doklad = 77"));
        state.ResumeTiming();
    }
    // No completed run gives 0 instead of a division by zero.
    g_sekund = behu > 0 ? celkem / behu : 0.0;
    state.counters["rows_posted"] = double(radku);
}

// The count is fixed at three, so the library does not choose it from the duration.
BENCHMARK(BM_Wip)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Generates the journal before the benchmarks start.
    slozka();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("seconds %.3f\n", g_sekund);
    return 0;
}
