// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): the head counts of
// the whole year over every card into the work table, read back and laid out to the page model.
// Goal: under 3 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/head_counts_print.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

constexpr int kPracovniku = 1000;

// The 30th item a discount (module 66), which the head counts read beside the day lines.
std::vector<int> modulyStavu()
{
    std::vector<int> m = bench::modulyListiny();
    m[29] = 66;
    return m;
}

void naplnMesice(db::Database &mzdy)
{
    bench::naplnRokListin(
        mzdy, kPracovniku, modulyStavu(),
        [](payroll::OsobniKarta &k) { k.pomer_od = QDate(2020, 1, 1); });
}

db::Database *g_mzdy = nullptr;
int g_stran = 0;

void BM_Stavy(benchmark::State &state)
{
    using namespace payroll::tisky;
    for (auto _ : state) {
        const VyberStatistiky v;
        db::WorkTable ev(*g_mzdy, QStringLiteral("EV"), poleStavu(), indexyStavu());
        nacti_stavy(*g_mzdy, ev.name(), v, 0, 2026);
        const HlavickaTisku h{nadpis_statistiky(Statistika::Stavy, 1, 12, 2026), omezeni_s_predponou(v.meze), 12, 2026, {}};
        const report::Document d = tisk_stavu(cti_stavy(*g_mzdy, ev.name(), Trideni::Cislem), VolbaStavu::Vsichni, h)->layout();
        g_stran = d.pageCount();
        benchmark::DoNotOptimize(g_stran);
    }
}

BENCHMARK(BM_Stavy)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Medians medians;
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, naplnMesice);
    std::printf("employees %d\n", kPracovniku);
    std::printf("pages %d\n", g_stran);
    bench::figure("seconds", medians.real("BM_Stavy"));
    return 0;
}
