// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): the payslip browse's
// work table filled by months (one record per employee and month, 24 column fields).
// Goal: under 2 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/payslip_grid.h"

#include <QCoreApplication>

namespace {

constexpr int kPracovniku = 1000;
constexpr int kPolozek = 40;
constexpr int kSloupcu = 24; // module 14's column of the items below

constexpr int kModuly[kPolozek] = {1,  1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  5,  5,  6,  7,  8,  9,  10, 10, 10,
                                   11, 12, 13, 14, 51, 52, 53, 54, 55, 61, 62, 71, 72, 73, 87, 89, 90, 91, 92, 93};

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
        bench::naplnRokListin(mzdy, kPracovniku, std::vector<int>(std::begin(kModuly), std::end(kModuly)),
                              [](payroll::OsobniKarta &) {});
    });
    std::printf("employees %d\n", kPracovniku);
    std::printf("records %lld\n", static_cast<long long>(g_zaznamu));
    bench::figure("seconds", medians.real("BM_VyplatniListina"));
    return 0;
}
