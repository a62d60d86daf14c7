// Twelve payslip tables of 1,000 employees with 40 items each (480,000 rows): the net wage list
// of the whole year read as the union of the months, computed and laid out to the page model.
// Goal: under 5 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/item_statistics_print.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

constexpr int kPracovniku = 1000;

// Passed to spustNadMzdami in main as the filling step. The lambda puts the start of employment in
// 2020, years before the months that are read.
void naplnMesice(db::Database &mzdy)
{
    bench::naplnRokListin(
        mzdy, kPracovniku, bench::modulyListiny(),
        [](payroll::OsobniKarta &k) { k.pomer_od = QDate(2020, 1, 1); });
}

// Null until spustNadMzdami is given it in main. The benchmark dereferences it without a test, so
// it must point to an open database before the benchmark runs.
db::Database *g_mzdy = nullptr;
int g_stran = 0;

void BM_CistaMzda(benchmark::State &state)
{
    using namespace payroll::tisky;
    for (auto _ : state) {
        const Meze meze;
        const SjednoceniMesicu s = sjednoceni_obdobi(*g_mzdy, Rodina::Listin, 1, 12, meze, podminka_ciste_mzdy(false, 19),
                                                     razeni(Trideni::Cislem, QStringLiteral("Pocitadlo")));
        const auto radky = nacti_radky(*g_mzdy, s);
        NastaveniCisteMzdy n;
        // The same column 19 goes into podminka_ciste_mzdy above and tisk_ciste_mzdy below; change
        // all three together.
        n.sloupec = 19;
        n.prvniSrazka = 18;
        n.posledniSrazka = 20;
        n.nahrady = {12, 13, 0, 0};
        const auto mzda = cista_mzda(*radky, n);
        std::map<int, PomerPracovnika> pomery;
        for (const CistaMzda &c : mzda) {
            // One query for each person, inside the timed loop, so these look-ups count towards
            // the result. A person without a row in Os_karty gets no entry in the map.
            db::Query q(*g_mzdy, QStringLiteral("select cislo, pomer_od, pomer_do from Os_karty where cislo=:c"));
            q.bind(QStringLiteral("c"), c.cislo);
            if (q.next())
                pomery[c.cislo] = {q.date(1), q.date(2)};
        }
        const HlavickaTisku h{nadpis_statistiky(Statistika::CistaMzda, 1, 12, 2026), omezeni_s_predponou(meze), 1, 2026, {}};
        const report::Document d = tisk_ciste_mzdy(mzda, pomery, 19, h)->layout();
        // Kept outside the loop so that main can print the page count after the run.
        g_stran = d.pageCount();
        benchmark::DoNotOptimize(g_stran);
    }
}

BENCHMARK(BM_CistaMzda)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // Set only when the caller has chosen no platform, and before QApplication is constructed,
    // because the constructor reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Medians medians;
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, naplnMesice);
    std::printf("employees %d\n", kPracovniku);
    std::printf("pages %d\n", g_stran);
    bench::figure("seconds", medians.real("BM_CistaMzda"));
    return 0;
}
