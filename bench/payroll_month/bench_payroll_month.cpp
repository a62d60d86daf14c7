// A payroll folder of 1,000 employees in 2026 (salaries, hourly wages, children, fixed items,
// union members) with months 1-11 computed: computing December, which reads the year's earlier
// insurance bases of everybody. Goal: under 1 s.
#include "bench/common/figures.h"
#include "payroll/payslip/pay_run.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Builds a payroll folder from nothing, computes January to November in it and then measures the
// computation of December. mzdy() does the building on its first call, which main makes before the
// benchmark, so the loop measures December alone. vstup() gives the same rates and limits for each
// month and changes only the active month. The number of December rows is kept in radku for main
// to print beside the median time.
constexpr int kPracovniku = 1000;
constexpr int kRok = 2026;

// The folder lies beside the executable; applicationDirPath needs the application object, so this
// may be called only after main has created it.
QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/payroll_month_data"); }

payroll::VstupVypoctu vstup(int mesic)
{
    payroll::VstupVypoctu v;
    v.kontext.rok = kRok;
    v.kontext.mzdy = slozka();
    v.kontext.aktivniMesic = mesic;
    v.ridici = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    for (int i = 0; i < 18; ++i)
        v.ridici.setModul(i, i + 1);
    v.ridici.zaznam().setU8(payroll::veta_ridici_mzdy::staly_plat_sl, 1);
    v.ridici.zaznam().setF64(payroll::veta_ridici_mzdy::sazba_OS1, 0.01);
    v.ridici.setProcSoc(0, 7.1);
    // The 2026 figures the run reads; the benchmark does not look for the templates folder.
    payroll::Legislativa &l = v.legislativa;
    l.MinimalniMzda = 22400;
    // This limit and max_vz_zdr are set far above any pay made here; the highest fixed salary is
    // 62,000, for employee 1000.
    l.BonusMaximalni_Mesicni = 999999;
    l.max_vz_soc = 2350416;
    l.max_vz_zdr = 99999999;
    l.limit_vydelku_srazkova = 4500;
    l.proc_soc2 = 24.8;
    l.limit_pojisteni = 4500;
    l.limit_dpp = 12000;
    l.hranice_23_mesicni = 146901;
    l.sazba_dane_1 = 15;
    l.sazba_dane_2 = 23;
    l.limit_srazkova_autori = 10000;
    l.proc_soc_duchodce = 6.5;
    l.bonus_minimalni_mesicni = 50;
    return v;
}

db::Database &mzdy()
{
    static db::Database *d = [] {
        // Leftovers of an earlier run are removed before the database is opened, so the tables
        // start empty and card numbers do not meet old ones.
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        payroll::tabulky::zalozTabulkyOtevreni(*db);
        db->createTable(payroll::tabulky::karty());
        db::Transaction tx(*db);
        db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), *db);
        for (int c = 1; c <= kPracovniku; ++c) {
            payroll::OsobniKarta k;
            k.Cislo = c;
            k.Prijmeni = QStringLiteral("Pracovník %1").arg(c);
            k.Jmeno = QStringLiteral("Jan");
            k.pomer_od = QDate(2020, 1, 1);
            // Every third employee has no fixed salary and gets the hourly pay in the gross rows
            // instead; the others rise by 37 a head, from 25,037 for employee 1.
            k.Staly_plat = c % 3 == 0 ? 0 : 25000 + 37 * c;
            k.Odp_poplatnik = c % 5 == 0 ? 0 : 2570;
            k.Clenstvi_OS = c % 4 == 0;
            k.Cislo_zdrav_poj = 1 + c % 3;
            karty.insert(k);
            // Children go to even card numbers and fixed items to multiples of seven, so employee
            // 14 has both and employee 9 neither.
            if (c % 2 == 0)
                db->exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Odpocitatelna_dan) "
                                        "VALUES (:c, 'Dítě', 'Eva', '1401010006', 1267)"),
                         {{QStringLiteral("c"), c}});
            if (c % 7 == 0)
                db->exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (:c, 13, 500)"),
                         {{QStringLiteral("c"), c}});
        }
        tx.commit();
        // Gross rows are written for December as well, since its computation needs them; only the
        // payslips of December are left for the benchmark.
        for (int m = 1; m <= 12; ++m) {
            payroll::zaloz_hrube_mzdy(*db, m);
            db::Transaction th(*db);
            db::Inserter<payroll::RadekHrubych> hrube(payroll::radkyHrubych(), *db, payroll::hrube(m));
            for (int c = 1; c <= kPracovniku; ++c) {
                payroll::RadekHrubych h;
                h.Mesic = m;
                h.Cislo_pracovnika = c;
                h.Modul = 1;
                h.Sloupec = 2;
                h.Hod_od = 160;
                // Hourly employees get 160 hours at a rate that depends on the card: c = 3 gives
                // 160 * 183.5 = 29,360. Salaried ones get a flat 1,500.50 on top of their salary.
                h.Kc_cel = c % 3 == 0 ? 160 * (180.5 + c % 50) : 1500.5;
                hrube.insert(h);
            }
            th.commit();
        }
        // Months are computed in rising order, because a month reads the insurance bases of the
        // earlier ones.
        for (int m = 1; m <= 11; ++m)
            payroll::proved_vypocet_vyplat(*db, vstup(m), {});
        return db;
    }();
    return *d;
}

qint64 radku = 0;

void BM_December(benchmark::State &state)
{
    for (auto _ : state) {
        const payroll::VysledekVypoctu v = payroll::proved_vypocet_vyplat(mzdy(), vstup(12), {});
        benchmark::DoNotOptimize(v.souhrn.hrube);
    }
    // Counted after the loop, so the count is not part of the measured time.
    radku = mzdy().rowCount(payroll::listina(12));
}

// Each of the five repetitions computes December once over the same folder, and main takes their
// median.
BENCHMARK(BM_December)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Building here keeps the preparation of eleven months out of the first repetition.
    mzdy();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    std::printf("employees %d\n", kPracovniku);
    std::printf("rows %lld\n", static_cast<long long>(radku));
    bench::figure("seconds", medians.real("BM_December"));
    return 0;
}
