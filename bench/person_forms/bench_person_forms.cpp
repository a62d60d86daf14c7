// 1,000 bodies of primary relations, each in a document of its own, filled through the binding
// as the report writer fills them (the tests' golden body) and serialised.
// Ends with "seconds <s>" (the median run).
#include "bench/common/figures.h"
#include "payroll/employer_report/person_form.h"
#include "payroll/employer_report/tests/sample_body.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTel = 1000;

void BM_PersonForms(benchmark::State &state)
{
    for (auto _ : state) {
        qsizetype bajtu = 0;
        for (int i = 0; i < kTel; ++i) {
            payroll::mh::TeloFormulare telo(mht::kJmennyProstor);
            mht::naplnVzor(telo.bezPriznaku(), true);
            bajtu += telo.xml().size();
        }
        benchmark::DoNotOptimize(bajtu);
    }
}
BENCHMARK(BM_PersonForms)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds", medians.real("BM_PersonForms"));
    return 0;
}
