// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): the payslip browse's
// work table filled by months (one record per employee and month, 24 column fields).
// Goal: under 2 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/payslip_grid.h"

#include <QCoreApplication>

namespace {

constexpr int kPracovniku = 1000;
constexpr int kSloupcu = 24; // module 14's column of bench::modulyListiny()

db::Database *g_mzdy = nullptr;
qint64 g_zaznamu = 0;

void BM_VyplatniListina(benchmark::State &state)
{
    using namespace payroll::tisky;
    for (auto _ : state) {
        db::WorkTable vl(*g_mzdy, QStringLiteral("VL"), poleVL(kSloupcu, false), indexyVL(false));
        napln_vl(*g_mzdy, vl.name(), kSloupcu, VyberListiny{1, 12, {}, false});
        g_zaznamu = g_mzdy->rowCount(vl.name());
        benchmark::DoNotOptimize(g_zaznamu);
    }
}

BENCHMARK(BM_VyplatniListina)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::Medians medians;
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, [](db::Database &mzdy) {
        bench::naplnRokListin(mzdy, kPracovniku, bench::modulyListiny(),
                              [](payroll::OsobniKarta &) {});
    });
    std::printf("employees %d\n", kPracovniku);
    std::printf("records %lld\n", static_cast<long long>(g_zaznamu));
    bench::figure("seconds", medians.real("BM_VyplatniListina"));
    return 0;
}
