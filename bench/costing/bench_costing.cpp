// The costing window's summary and formula runs over a journal of 200,000 rows (12 months,
// 20 cost centres, 300 performances, costs and revenues) copied into its work table, with
// overheads added. Ends with "seconds_summary <s>" and "seconds_formula <s>", the means of the runs.
#include "ledger/costing/costing_run.h"
#include "ledger/costing/formula_costing.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/registers/lookup_lists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace ledger;

namespace {

// Fills a temporary database with a generated journal and overheads, loads them into a work table
// once, and times two costing runs over that same table. Both benchmarks reach the data through
// slozka(), which builds it on the first call; main makes that call before the benchmarks start.
// Each benchmark keeps its own stopwatch and leaves its mean in a global, which main prints after
// the runs.
constexpr int kRadku = 200000;

struct Slozka {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<db::WorkTable> ka;
    RidUcet rid;
    QStringList hlavicky, radky;
};

// The static pointer is set once by the lambda, so later calls return the same folder, tables and
// formula lists. The fixed seed makes the data equal on every run.
Slozka &slozka()
{
    static Slozka *s = [] {
        auto *n = new Slozka;
        n->db = std::make_unique<db::Database>(n->dir.path());
        zaloz_ucetni_pripady(*n->db);
        QRandomGenerator rnd(38);
        {
            PripojovaniDoDeniku denik(*n->db);
            db::Transaction tx(*n->db);
            for (int i = 0; i < kRadku; ++i) {
                UcetniZaznam z;
                z.Rok_zuctovani = 2024;
                z.Mesic_zuctovani = 1 + i % 12;
                z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 15);
                // Accounts run from 500 to 699; those under 600 get a debit amount and the rest a
                // credit, which matches the cost and revenue ranges set in rid below.
                z.Su = 500 + rnd.bounded(200);
                z.Au = rnd.bounded(10);
                z.St = rnd.bounded(20);
                z.Vykon = 100 + rnd.bounded(300);
                z.Kalk_jed = rnd.bounded(50);
                (z.Su < 600 ? z.Kcs_MD : z.Kcs_Dal) = rnd.bounded(100000) / 100.0;
                z.Nj1 = rnd.bounded(100);
                denik.pripoj(z);
            }
            tx.commit();
        }
        n->db->createTable(rezieDef());
        for (int m = 1; m <= 12; ++m)
            for (int v = 100; v < 400; v += 7)
                n->db->exec(QStringLiteral("INSERT INTO Rezie (Mesic, U1, U2, U3, U4, Kcs_MD) VALUES (:m, 598, 912, 1, :v, :c)"),
                            {{QStringLiteral(":m"), m}, {QStringLiteral(":v"), v}, {QStringLiteral(":c"), m * 10.0}});
        n->rid.naklady_od = 500;
        n->rid.naklady_do = 599;
        n->rid.vynosy_od = 600;
        n->rid.vynosy_do = 699;
        n->ka = zaloz_kalkulace(*n->db);
        // Comes after the journal, the overheads and the ranges in rid are ready, as the work
        // table is loaded from them here and not refreshed later.
        Nacti_Kalkulace(*n->db, n->ka->name(), n->rid);
        // Three formulas over the performances, each with cost and revenue lines.
        std::vector<costing::RadekVzorce> vzorce;
        for (int f = 1; f <= 3; ++f)
            for (int l = 1; l <= 8; ++l) {
                costing::RadekVzorce r;
                r.cislo_vzorce = f;
                // Padded to two digits, "01" to "08", so that text order and number order agree.
                r.poradi = QStringLiteral("%1").arg(l, 2, 10, QLatin1Char('0'));
                r.text = QStringLiteral("řádek %1").arg(l);
                // Only the first line of a formula carries the performances: "100199" for formula
                // 1, "300399" for formula 3.
                if (l == 1)
                    r.vykony[0] = QStringLiteral("%1%2").arg(f * 100).arg(f * 100 + 99);
                const int su = l <= 4 ? 500 + (l - 1) * 20 : 600 + (l - 5) * 20;
                r.hodnota[0] = QStringLiteral("%1000%2999").arg(su).arg(su + 19);
                r.nj[0] = r.hodnota[0];
                r.ktera_nj = 1;
                vzorce.push_back(r);
            }
        n->hlavicky = costing::Napln_listbox_3(vzorce);
        n->radky = costing::Napln_listbox_4(vzorce);
        return n;
    }();
    return *s;
}

// Mean seconds of a run; they stay 0 when a filter leaves the benchmark out.
double g_summary = 0, g_formula = 0;

costing::VolbyKalkulace volby()
{
    costing::VolbyKalkulace v;
    v.od = 1;
    v.do_ = 6;
    return v;
}

void BM_Summary(benchmark::State &state)
{
    Slozka &s = slozka();
    double celkem = 0;
    int behu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const costing::Beh b = costing::zpracuj_sumarni(*s.db, s.ka->name(), volby());
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
        // Uses the result, so the compiler can't drop it as unread.
        benchmark::DoNotOptimize(b.preruseno);
    }
    g_summary = behu > 0 ? celkem / behu : 0.0;
}

void BM_Formula(benchmark::State &state)
{
    Slozka &s = slozka();
    double celkem = 0;
    int behu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const costing::Beh b =
            costing::zpracuj_udaje_pro_kalkulacni_vzorec(*s.db, s.ka->name(), volby(), s.rid, s.hlavicky, s.radky);
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
        benchmark::DoNotOptimize(b.preruseno);
    }
    g_formula = behu > 0 ? celkem / behu : 0.0;
}

BENCHMARK(BM_Summary)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_Formula)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    slozka();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("seconds_summary %.3f\n", g_summary);
    std::printf("seconds_formula %.3f\n", g_formula);
    return 0;
}
