// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): the payroll summary
// of the whole year, and the statistics of 13 columns by ten worker intervals with every row
// copied into the work table; both laid out to the page model. Goal: each under 5 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/summary_statistics.h"
#include "payroll/prints/summary_statistics_print.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

// Times two payroll prints from stored payslips to laid-out pages, each pass doing the calculation
// and the layout together. main gives g_mzdy to bench::spustNadMzdami along with a callback that
// fills the database, and both benchmarks dereference it, so it must be set before they run. The
// interval benchmark leaves its row count in g_radku, which main prints after the run beside the
// times it looks up by benchmark name.
constexpr int kPracovniku = 1000;

db::Database *g_mzdy = nullptr;
int g_radku = 0;

payroll::tisky::VybraneMesice rok()
{
    payroll::tisky::VybraneMesice m{};
    m.fill(true);
    return m;
}

payroll::tisky::HlavickaTisku hlavicka(const QString &nadpis)
{
    return {nadpis, QStringLiteral("BEZ  OMEZENÍ"), 1, 2026, {}};
}

void BM_Sumar(benchmark::State &state)
{
    using namespace payroll::tisky;
    for (auto _ : state) {
        const MzdovySumar s = mzdovy_sumar(*g_mzdy, {}, rok(), 1, 24);
        const report::Document d = tisk_mzdoveho_sumare(s, hlavicka(QStringLiteral("MZDOVÁ  SUMARIZACE")), jake_mesice(rok()))->layout();
        benchmark::DoNotOptimize(d.pageCount());
    }
}

void BM_Intervaly(benchmark::State &state)
{
    using namespace payroll::tisky;
    QStringList texty;
    // Ten adjoining ranges: i = 0 gives 1-100 and i = 9 gives 901-1000, so together they span
    // 1,000 numbers, as many as kPracovniku.
    for (int i = 0; i < 10; ++i)
        texty << QStringLiteral("%1-%2").arg(i * 100 + 1).arg(i * 100 + 100);
    const TestIntervalu t = testuj_zadani_v_memu(texty);
    std::array<int, 13> sloupce;
    for (int k = 0; k < 13; ++k)
        sloupce[size_t(k)] = k + 1;
    for (auto _ : state) {
        // Made inside the loop, so creating and filling the work table count towards the measured
        // time.
        db::WorkTable vl(*g_mzdy, QStringLiteral("VL"), poleIntervalu());
        nacti_intervaly(*g_mzdy, vl.name(), rok(), t.kody, texty, [](int, int, int) { return true; });
        const StatistikaMezd s = statistika_intervalu(*g_mzdy, vl.name(), {}, sloupce);
        g_radku = int(s.radky.size());
        const report::Document d = tisk_statistiky_mezd(s, hlavicka(QStringLiteral("S T A T I S T I K A      M E Z D")),
                                                        jake_mesice(rok()), {QStringLiteral("interval"), QStringLiteral("pracovníků")},
                                                        [](int c) { return QStringLiteral("sloupec %1").arg(c); })
                                       ->layout();
        benchmark::DoNotOptimize(d.pageCount());
    }
}

BENCHMARK(BM_Sumar)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Intervaly)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // An unset or empty variable gets the offscreen platform, so no display is needed; a caller's
    // own choice stays. Qt reads it while QApplication is constructed, so it must be set first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Medians medians;
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, [](db::Database &mzdy) {
        bench::naplnRokListin(mzdy, kPracovniku, bench::modulyListiny(),
                              [](payroll::OsobniKarta &) {});
    });
    std::printf("employees %d\n", kPracovniku);
    std::printf("intervals %d\n", g_radku);
    bench::figure("seconds_summary", medians.real("BM_Sumar"));
    bench::figure("seconds_intervals", medians.real("BM_Intervaly"));
    return 0;
}
