// The overhead allocation over a journal of 100,000 rows (12 months, 20 cost centres,
// 300 performances) with 15 overhead rows: eight allocated per centre, seven over all centres,
// two of them by fixed ratios. Ends with "seconds <s>", the mean of the runs.
#include "ledger/costing/overhead_run.h"
#include "ledger/journal/journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace ledger;

namespace {

// Times the overhead allocation over a journal built once in a temporary directory. slozka() makes
// the journal and the run's parameters on its first call and hands out the same object afterwards;
// main calls it before the benchmarks run, so the filling stays out of the measured time.
// BM_Overheads times each run with its own clock and leaves the mean in g_sekund, which main
// prints after the benchmarks have finished.
constexpr int kRadku = 100000;
constexpr int kRezii = 15;

struct Slozka {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    costing::ParametryBehu p;
};

Slozka &slozka()
{
    // The static pointer is set once by the lambda and the object is never deleted, so the
    // returned reference stays valid until the program ends.
    static Slozka *s = [] {
        auto *n = new Slozka;
        n->db = std::make_unique<db::Database>(n->dir.path());
        zaloz_ucetni_pripady(*n->db);
        QRandomGenerator rnd(96);
        PripojovaniDoDeniku denik(*n->db);
        // One transaction holds all 100,000 rows; a commit for each row would make the preparation
        // far slower.
        db::Transaction tx(*n->db);
        for (int i = 0; i < kRadku; ++i) {
            UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 1 + i % 12;
            z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 15);
            // Accounts run from 500 to 699, exactly the cost and revenue ranges set in the
            // parameters below.
            z.Su = 500 + rnd.bounded(200); // costs and revenues
            z.Au = rnd.bounded(10);
            z.St = rnd.bounded(20);
            // Every tenth row on an overhead performance 900..914.
            z.Vykon = i % 10 == 0 ? 900 + rnd.bounded(kRezii) : 100 + rnd.bounded(300);
            z.Kcs_MD = rnd.bounded(100000) / 100.0;
            denik.pripoj(z);
        }
        tx.commit();
        costing::ParametryBehu &p = n->p;
        p.rok = 2024;
        p.ridUcet.naklady_od = 500;
        p.ridUcet.naklady_do = 599;
        p.ridUcet.vynosy_od = 600;
        p.ridUcet.vynosy_do = 699;
        p.rid.su_vnitropodnikovych_nakladu = QStringLiteral("598");
        p.rid.su_vnitropodnikovych_vynosu = QStringLiteral("698");
        for (int r = 0; r < kRezii; ++r) {
            p.rid.nazev_rezie[r] = QStringLiteral("režie %1").arg(r + 1);
            p.rid.vykon_rezie[r] = QString::number(900 + r);
            // The ranges overlap and move by ten: r = 0 covers performances 100 to 250, r = 14
            // covers 240 to 390. All of them lie within the 100 to 399 used by the ordinary
            // journal rows.
            p.rid.rozpustit_od[r] = QString::number(100 + r * 10);
            p.rid.rozpustit_do[r] = QString::number(250 + r * 10);
            // Even r gives ANO, which makes eight overheads of one kind and seven of the other.
            // The two with base P, r = 3 and r = 7, are both among the seven.
            p.rid.podle_strediska[r] = r % 2 == 0 ? QStringLiteral("ANO") : QStringLiteral("NE");
            p.rid.au_rezie[r] = QString::number(r + 1);
            p.rid.druh_zakladny[r] = r == 3 || r == 7 ? QStringLiteral("P") : QStringLiteral("N");
        }
        for (int v = 0; v < 20; ++v) {
            // The prefixes 04 and 08 are the one-based numbers of r = 3 and r = 7. For v = 5 the
            // two entries are 04-105-05-6 and 08-205-05-6.
            p.pomery << QStringLiteral("04-%1-%2-%3").arg(100 + v).arg(v % 20, 2, 10, QLatin1Char('0')).arg(v + 1);
            p.pomery << QStringLiteral("08-%1-%2-%3").arg(200 + v).arg(v % 20, 2, 10, QLatin1Char('0')).arg(v + 1);
        }
        p.rid.vykony_nerozpoustet[0] = QStringLiteral("150");
        return n;
    }();
    return *s;
}

double g_sekund = 0;

void BM_Overheads(benchmark::State &state)
{
    Slozka &s = slozka();
    double celkem = 0;
    int behu = 0;
    size_t zaznamu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const costing::VysledekRezii v = costing::rozpust_rezie(*s.db, s.p);
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
        zaznamu = v.zakladna.size();
        benchmark::DoNotOptimize(zaznamu);
    }
    // Guards the division when the loop made no run; the figure is then 0.
    g_sekund = behu > 0 ? celkem / behu : 0.0;
    state.counters["base_entries"] = double(zaznamu);
}

// The iteration count is fixed, so the mean is over three runs however long one takes.
BENCHMARK(BM_Overheads)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    slozka();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("seconds %.3f\n", g_sekund);
    return 0;
}
