// The March gross wages of 1,000 employees with 30 rows each (30,000 rows) and their payslip
// rows: loaded into the overview's work table, read back in employee order, summed and laid out
// to the page model. Goal: under 5 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/gross_overview.h"
#include "payroll/prints/run_prints.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

// Times one pass of the gross wage print, from an empty work table to a laid-out document. The
// shared runner gets naplnBrezen to fill March and the benchmark then works on that database. The
// benchmark function receives only its state, so the database pointer and the page count travel
// through file-level variables. The pointer has to be set before BM_Prehled dereferences it, and
// main may print the page count only after the run.
constexpr int kPracovniku = 1000;
constexpr int kRadku = 30;

void naplnBrezen(db::Database &mzdy)
{
    payroll::tabulky::zalozTabulkyOtevreni(mzdy);
    payroll::zaloz_hrube_mzdy(mzdy, 3);
    payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    // One transaction spans all 32,000 inserts, 30 wage rows and two payslip rows for each
    // employee, so they are not committed one by one.
    db::Transaction tx(mzdy);
    db::Inserter<payroll::RadekHrubych> hrube(payroll::radkyHrubych(), mzdy, payroll::hrube(3));
    db::Inserter<payroll::RadekListiny> listina(payroll::radkyListiny(), mzdy, payroll::listina(3));
    for (int c = 1; c <= kPracovniku; ++c) {
        for (int i = 0; i < kRadku; ++i) {
            payroll::RadekHrubych r;
            r.Mesic = 3;
            r.Cislo_pracovnika = c;
            r.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
            r.Jmeno = QStringLiteral("Jan");
            // The fifth row of each five goes to module 3: i = 4, 9, 14, 19, 24 and 29, so 6 of
            // the 30 rows, and the other 24 to module 1.
            r.Modul = i % 5 == 4 ? 3 : 1;
            r.Sloupec = 1 + i % 6;
            // Day and month as text, the day padded to two digits: i = 0 gives "01.03.", i = 27
            // gives "28.03." and i = 28 starts again at "01.03.".
            r.Datum = QStringLiteral("%1.03.").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            r.Dny_od = 1;
            r.Hod_od = 7.5;
            r.Kc1 = 1200.5;
            r.Kc_cel = 1200.5 + i;
            hrube.insert(r);
        }
        payroll::RadekListiny l;
        l.Mesic = 3;
        l.Cislo_pracovnika = c;
        l.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
        l.Modul = 1;
        l.Sloupec = 1;
        l.Hodnota = 30000;
        l.Poznamka = QStringLiteral("ST PLAT: 01 001     21,00    168,00");
        listina.insert(l);
        // The same record is changed and inserted again, so month, number and surname carry over.
        // The note must be cleared, or the second row would repeat the text of the first.
        l.Modul = 2;
        l.Sloupec = 7;
        l.Poznamka.clear();
        l.Hodnota = 66000;
        listina.insert(l);
    }
    tx.commit();
}

db::Database *g_mzdy = nullptr;
int g_stran = 0;

void BM_Prehled(benchmark::State &state)
{
    for (auto _ : state) {
        // Created inside the loop, so each pass starts with its own work table and the time
        // includes setting it up.
        db::WorkTable hm(*g_mzdy, QStringLiteral("HM"), payroll::tisky::radkyHM().tableDef().fields,
                         payroll::tisky::indexyHM());
        payroll::tisky::nacti_hrube_mzdy(*g_mzdy, hm.name(), 3, {}, [](int, int) { return true; });
        const auto radky = payroll::tisky::radky_hm(*g_mzdy, hm.name(), payroll::tisky::Trideni::Cislem);
        const auto p = payroll::tisky::prehled_hrubych(*g_mzdy, radky, 3, false, {});
        const payroll::tisky::HlavickaTisku h{QStringLiteral("PŘEHLED  HRUBÝCH  MEZD  za období březen 2026"), {}, 3, 2026, {}};
        const report::Document d =
            payroll::tisky::tisk_prehledu_hrubych(p, h, false, {}, [](int s) { return QStringLiteral("sloupec %1").arg(s); })
                ->layout();
        g_stran = d.pageCount();
        benchmark::DoNotOptimize(g_stran);
    }
}

BENCHMARK(BM_Prehled)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, which is when Qt picks its platform plugin.
    // A value already set in the environment wins; otherwise the offscreen plugin lets the layout
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Medians medians;
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, naplnBrezen);
    std::printf("pages %d\n", g_stran);
    bench::figure("seconds", medians.real("BM_Prehled"));
    return 0;
}
