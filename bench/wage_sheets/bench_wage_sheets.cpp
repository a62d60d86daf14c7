// Twelve payslip tables of 1,000 employees with the tax items, a child and other items (24 rows
// each, 288,000 rows) and a sickness benefit a month in the gross wages: the first page of every
// wage sheet assembled in its work table, read back and laid out to the page model.
// Goal: under 10 s.
#include "bench/common/figures.h"
#include "bench/common/payroll_year.h"
#include "payroll/prints/wage_sheets_print.h"
#include "platform/report/report.h"

#include <QApplication>

namespace {

constexpr int kPracovniku = 1000;

// One entry is one payslip row, module 1 twice: 24 entries for 1,000 employees over 12 months make
// the 288,000 rows.
const std::vector<int> kModuly{1, 1, 2, 3, 5, 7, 8, 9, 10, 14, 51, 53, 61, 62, 63, 64, 65, 66, 67, 68, 88, 89, 90, 71};

// Fills the year in two steps: the shared generator writes cards and payslips, adjusted by the two
// callbacks, then the loop adds the gross wages.
void naplnRok(db::Database &mzdy)
{
    bench::naplnRokListin(
        mzdy, kPracovniku, kModuly, [](payroll::OsobniKarta &k) { k.pomer_od = QDate(2020, 1, 1); },
        [](payroll::RadekListiny &r) {
            // These notes are set in columns, so the widths matter. A positive width pads on the
            // left: 30000 in 10 gets five spaces before it. A negative one pads on the right: 500
            // in -15 gets twelve after it, and with the 28 spaces the 300 begins 43 characters
            // after the start of 500. The child's name is padded to 93 and the amount to 7, which
            // makes 100.
            if (r.Modul == 9)
                r.Poznamka = QStringLiteral("zálohová          %1").arg(30000, 10);
            else if (r.Modul == 63)
                r.Poznamka = QStringLiteral("(od pracovníka)         %1").arg(500, -15) + QString(28, QLatin1Char(' ')) +
                             QStringLiteral("300");
            else if (r.Modul == 88)
                r.Poznamka = QStringLiteral("Dítě%1").arg(r.Cislo_pracovnika).leftJustified(93) + QStringLiteral("%1").arg(1267, 7);
        });
    // Gross wages have a table for each month, created before the month's transaction opens. Every
    // employee gets one row in it.
    for (int m = 1; m <= 12; ++m) {
        payroll::zaloz_hrube_mzdy(mzdy, m);
        db::Transaction tx(mzdy);
        db::Inserter<payroll::RadekHrubych> vloz(payroll::radkyHrubych(), mzdy, payroll::hrube(m));
        for (int c = 1; c <= kPracovniku; ++c) {
            payroll::RadekHrubych h;
            h.Mesic = m;
            h.Cislo_pracovnika = c;
            h.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
            h.Jmeno = QStringLiteral("Jan");
            h.Modul = 4;
            h.Kc_cel = 1520;
            h.Dny_neod = 4;
            h.Text = QStringLiteral("N0012020208020   450,00003004000000000380");
            vloz.insert(h);
        }
        tx.commit();
    }
}

// Handed to spustNadMzdami in main, and read by the benchmark as the wage database.
db::Database *g_mzdy = nullptr;
// Takes the page count of the last run out to main.
int g_stran = 0;

void BM_MzdoveListy(benchmark::State &state)
{
    using namespace payroll::tisky;
    for (auto _ : state) {
        std::vector<VetaListu> vety;
        {
            // The inner block ends the work table before the layout starts, and the rows live on
            // in vety. The next run can then create ML anew.
            db::WorkTable ml(*g_mzdy, QStringLiteral("ML"), poleMzdovehoListu(), indexyMzdovehoListu());
            // The table must be filled before cti_mzdovy_list reads it; the two calls share only
            // its name.
            nacti_mzdovy_list_1(*g_mzdy, ml.name(), Meze{}, false);
            vety = cti_mzdovy_list(*g_mzdy, ml.name(), Trideni::Cislem);
        }
        const report::Document d = tisk_mzdoveho_listu_1(vety, {{}, 2026})->layout();
        g_stran = d.pageCount();
        benchmark::DoNotOptimize(g_stran);
    }
}

BENCHMARK(BM_MzdoveListy)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, because the platform is chosen there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Medians medians;
    // Runs the benchmark, so the page count and the median below are meaningful only after it.
    bench::spustNadMzdami(argc, argv, medians, g_mzdy, naplnRok);
    std::printf("employees %d\n", kPracovniku);
    std::printf("pages %d\n", g_stran);
    bench::figure("seconds", medians.real("BM_MzdoveListy"));
    return 0;
}
