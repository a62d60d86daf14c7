// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): December's
// payslips read as the union of the months, computed and laid out to the page model.
// Goal: under 10 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/month_union.h"
#include "payroll/prints/payslip_print.h"
#include "payroll/prints/payslips.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

// Fills a year of payslip tables and times December's payslips through the whole chain: the union
// of the months, the rows read from it, the computed slips and the page layout. naplnMesice
// prepares the data and is passed to bench::spustNadMzdami together with g_mzdy, through which the
// benchmark reaches the database. The page count goes to g_stran for main to print.
constexpr int kPracovniku = 1000;

void naplnMesice(db::Database &mzdy)
{
    bench::naplnRokListin(
        mzdy, kPracovniku, bench::modulyListiny(),
        [](payroll::OsobniKarta &k) { k.Dovolena_nevycerpano = 20; },
        [](payroll::RadekListiny &r) {
            // The note of module 89 holds figures at fixed places: after 89 blanks, 850 fills
            // characters 90 to 94 and 210 characters 95 to 99, both aligned right.
            if (r.Modul == 89)
                r.Poznamka = QString(89, QLatin1Char(' ')) + QStringLiteral("  850  210");
        });
}

db::Database *g_mzdy = nullptr;
int g_stran = 0;

void BM_Prosinec(benchmark::State &state)
{
    for (auto _ : state) {
        const payroll::tisky::SjednoceniMesicu s = payroll::tisky::sjednoceni_mesicu(
            *g_mzdy, 12, {}, payroll::tisky::Trideni::Cislem, QStringLiteral("Mod_sl,mesic,Pocitadlo"));
        // The filter accepts every row, so the full year of all employees is read.
        const auto radky = payroll::tisky::nacti_radky(*g_mzdy, s, [](int, int) { return true; });
        payroll::tisky::NastaveniPasek n;
        n.mesic = 12;
        n.procSoc2 = 24.8;
        n.hlediska = {1, 0, 0};
        n.volitText[0] = QStringLiteral("Středisko");
        const auto pasky = payroll::tisky::vyplatni_pasky(*g_mzdy, *radky, n);
        const payroll::tisky::HlavickaTisku h{QStringLiteral("VÝPLATNÍ  PÁSKA  -  prosinec 2026"), {}, 12, 2026, {}};
        // The layout is part of the measured time; the page count is taken from its result.
        const report::Document d = payroll::tisky::tisk_pasek(pasky, h)->layout();
        g_stran = d.pageCount();
        benchmark::DoNotOptimize(g_stran);
    }
}

BENCHMARK(BM_Prosinec)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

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
    bench::figure("seconds", medians.real("BM_Prosinec"));
    return 0;
}
