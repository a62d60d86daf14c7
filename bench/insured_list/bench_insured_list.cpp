// A payroll folder of 1,000 employees with six payslip rows each in March (gross wage, income,
// tax note, health base, insurer note, personal indication), a third of them insured elsewhere by
// the payslip's note: the three lists of insurer 1. Goal: under 0.5 s.
#include "bench/common/figures.h"
#include "payroll/insurers/insured_list.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Builds a payroll folder on disk and times composing the insurer's lists from it. mzdy() fills
// the folder on its first call and hands back the same database afterwards; main makes that first
// call before the benchmarks start, so the filling is not timed. Each pass leaves the total length
// of the three lists in radku, which main prints after the run.
constexpr int kPracovniku = 1000;

QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/insured_list_data"); }

db::Database &mzdy()
{
    // The initialiser of a local static runs once per process. The database object is not deleted,
    // so the reference stays valid until the process ends.
    static db::Database *d = [] {
        // The old folder goes first, so each process fills an empty one and no rows of an earlier
        // run are counted twice.
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        payroll::tabulky::zalozTabulkyOtevreni(*db);
        payroll::zaloz_vyplatni_listinu(*db, 3, 1);
        db::Transaction tx(*db);
        db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), *db);
        db::Inserter<payroll::RadekListiny> listina(payroll::radkyListiny(), *db, payroll::listina(3));
        for (int c = 1; c <= kPracovniku; ++c) {
            payroll::OsobniKarta k;
            k.Cislo = c;
            k.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
            k.Jmeno = QStringLiteral("Jan");
            k.rc = QStringLiteral("8001011234");
            k.pomer_od = QDate(2020, 1, 1);
            k.Cislo_zdrav_poj = 1;
            k.Student = c % 50 == 0;
            karty.insert(k);
            // Every tenth employee has no wage; the others differ by 37 per number, so card 1 gets
            // 25,037 and card 999 gets 61,963.
            const double hruba = c % 10 == 0 ? 0 : 25000 + 37 * c;
            // Module 62 is also zero for every fourth employee: card 4 has a wage of 25,148 but a
            // zero here. Together with the wageless tenth that makes 300 cards with zero in module
            // 62.
            const std::pair<int, double> moduly[] = {{2, hruba}, {6, hruba}, {8, 0}, {62, c % 4 == 0 ? 0 : hruba}, {87, 0}, {89, 0}};
            for (const auto &[modul, hodnota] : moduly) {
                payroll::RadekListiny r;
                r.Mesic = 3;
                r.Cislo_pracovnika = c;
                r.Prijmeni = k.Prijmeni;
                r.Jmeno = k.Jmeno;
                r.Modul = modul;
                r.Hodnota = hodnota;
                // Only module 87 carries a note. Numbers divisible by three, 333 cards, name
                // insurer 02 there although their card says 1.
                if (modul == 87)
                    r.Poznamka = c % 3 == 0 ? QStringLiteral("02 - Jiná") : QStringLiteral("01 - První");
                listina.insert(r);
            }
        }
        tx.commit();
        return db;
    }();
    return *d;
}

int radku = 0;

void BM_Lists(benchmark::State &state)
{
    for (auto _ : state) {
        const payroll::SeznamyPojistencu s =
            payroll::sestav_seznamy_pojistencu(mzdy(), {3, 2026, 1, true, 4.5, 9}, [](int, int, int) { return true; });
        radku = int(s.platici.size() + s.bezPojisteni.size() + s.bezPrijmu.size());
        benchmark::DoNotOptimize(radku);
    }
}

BENCHMARK(BM_Lists)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before mzdy() is called, because the folder path is taken from
    // applicationDirPath().
    QCoreApplication app(argc, argv);
    mzdy();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    std::printf("listed %d\n", radku);
    bench::figure("seconds", medians.real("BM_Lists"));
    return 0;
}
