// The universal output over a journal of 200,000 rows (12 months, 20 cost centres, 300
// performances, 120 accounts): four sort keys, subtotals by account within centre, the work table
// built and the summary print laid out. Ends with "seconds <s>", the mean of the runs.
#include "ledger/costing/universal_output.h"
#include "ledger/costing/universal_output_prints.h"
#include "ledger/journal/journal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace ledger;

namespace {

// Shared by the fill loop and the shape of the data: 200,000 rows are 50,000 documents of four
// rows.
constexpr int kRadku = 200000;

struct Slozka {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    costing::ZadaniVystupu z;
    framework::Firma firma;
};

// Builds the journal and the output settings on the first call and hands back the same object
// afterwards. main calls it before the benchmarks, so the fill is in none of the figures.
Slozka &slozka()
{
    static Slozka *s = [] {
        auto *n = new Slozka;
        n->db = std::make_unique<db::Database>(n->dir.path());
        zaloz_ucetni_pripady(*n->db);
        // The fixed seed gives the same rows at each start, so figures from two builds can be
        // compared.
        QRandomGenerator rnd(110);
        PripojovaniDoDeniku denik(*n->db);
        // One transaction spans the whole fill; a commit per row would dominate the start-up time.
        db::Transaction tx(*n->db);
        for (int i = 0; i < kRadku; ++i) {
            UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 1 + i % 12;
            // Days stop at 28 so that the date is valid in February as well.
            z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 1 + rnd.bounded(28));
            // Rows 0 to 3 share document 1, rows 4 to 7 document 2.
            z.Doklad = 1 + i / 4;
            z.Su = 500 + rnd.bounded(120);
            z.Au = rnd.bounded(10);
            z.St = rnd.bounded(20);
            z.Vykon = 100 + rnd.bounded(300);
            (i % 2 ? z.Kcs_Dal : z.Kcs_MD) = rnd.bounded(100000) / 100.0;
            // Odd rows carry a credit and even rows a debit, so this is the one amount set above.
            z.Kcs = z.Kcs_MD + z.Kcs_Dal;
            z.Nj1 = rnd.bounded(100);
            z.Text = QStringLiteral("řádek %1").arg(i % 97);
            denik.pripoj(z);
        }
        tx.commit();
        n->z.trideni = {QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")};
        // Sums by synthetic account within each centre: a summary of some 2,400 lines.
        n->z.soucty = {QStringLiteral("5"), QStringLiteral("7"), QString(), QString()};
        n->firma.rok = 2024;
        return n;
    }();
    return *s;
}

// Carries the mean from the benchmark function to main, which prints it after the library's own
// report.
double g_sekund = 0;

void BM_Universal(benchmark::State &state)
{
    Slozka &s = slozka();
    double celkem = 0;
    int behu = 0;
    int stran = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        costing::MezeVystupu m;
        costing::nastav_meze(s.z, m);
        // Made inside the loop, so each run fills a new table. It is destroyed after the stopwatch
        // is last read: the library's time includes that, g_sekund does not.
        costing::PracovniVystup tabulka(*s.db, s.z);
        tabulka.napln(m, 2024);
        const double t1 = t.nsecsElapsed() / 1e9;
        auto r = costing::tiskSumarni(*s.db, tabulka, s.firma, s.z, costing::jake_bylo_omezeni(s.z, m));
        const double t2 = t.nsecsElapsed() / 1e9;
        costing::nastavit_sloupecky_na_sestave(*r, s.z);
        const report::Document d = r->layout();
        // The counters are overwritten in each run and show the last one, while g_sekund averages
        // the three. Both readings start at zero, so 0.9 s after the fill and 1.2 s after the
        // print give 0.3 s for reading.
        state.counters["seconds_fill"] = t1;
        state.counters["seconds_read"] = t2 - t1;
        costing::vratit_sloupecky_na_sestave(*r);
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
        stran = d.pageCount();
        benchmark::DoNotOptimize(stran);
    }
    g_sekund = behu > 0 ? celkem / behu : 0.0;
    state.counters["pages"] = stran;
}

BENCHMARK(BM_Universal)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to precede QApplication, which picks its platform when constructed. A platform already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    slozka();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("seconds %.3f\n", g_sekund);
    return 0;
}
