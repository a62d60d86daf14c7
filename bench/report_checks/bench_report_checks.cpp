// A monthly employer report of 2,000 primary relations, each with two children, every third
// declaration unsigned: the local checks over it. Goal: under 0.5 s.
#include "bench/common/figures.h"
#include "payroll/employer_report/data_checks.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int kPomeru = 2000;

QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/report_checks_data"); }

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;

// Built on the first call and shared by all later ones. The folder is wiped first, so every
// process starts from fresh rows, and the database object is never deleted, so the reference stays
// valid until exit.
db::Database &mzdy()
{
    static db::Database *d = [] {
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        for (const db::TableDef &def : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp(), t::pvyzivuje()})
            db->createTable(def);
        // One transaction spans both reports, 20,002 rows: each has its head row and five rows for
        // each of 2,000 relations.
        db::Transaction tx(*db);
        // a second report of the same size that the checks must pass over
        for (const QString &vs : {QStringLiteral("1234567890"), QStringLiteral("0987654321")}) {
            // The returned key links the rows below to their report, so the parent has to be
            // inserted first.
            const QString id = h::vlozRadek(*db, h::Podani, {{QStringLiteral("A221"), vs}, {QStringLiteral("A007"), QStringLiteral("R")}});
            for (int c = 1; c <= kPomeru; ++c) {
                const QString pomer = h::vlozRadek(*db, h::Pomery,
                                                   {{QStringLiteral("IDPodani"), id},
                                                    {QStringLiteral("RelCislo"), c},
                                                    {QStringLiteral("A261"), c % 100 == 0 ? -1.0 : 40.0},
                                                    {QStringLiteral("A495"), true}});
                // Every dependent row carries both keys, the report's and the relation's.
                const QVariantMap klice{{QStringLiteral("IDPodani"), id}, {QStringLiteral("IDPomery"), pomer}};
                h::vlozRadek(*db, h::PEldp, klice);
                QVariantMap s = klice;
                // False for c = 3, 6, up to 1998, which makes 666 per report.
                s.insert(QStringLiteral("A419"), c % 3 != 0);
                h::vlozRadek(*db, h::Souhrny, s);
                for (int i = 1; i <= 2; ++i) {
                    QVariantMap dite = klice;
                    dite.insert(QStringLiteral("A440"), QString::number(i));
                    h::vlozRadek(*db, h::PDeti, dite);
                }
            }
        }
        tx.commit();
        return db;
    }();
    return *d;
}

// The key comes from the insert, so the measured report is found again by its A221 value.
QString idPodani()
{
    return mzdy().scalar(QStringLiteral("SELECT ID FROM Podani WHERE A221 = '1234567890'")).toString();
}

// Written by the benchmark and printed by main after the run.
size_t nalezu = 0;

void BM_Checks(benchmark::State &state)
{
    // Looked up once, outside the measured loop.
    const QString id = idPodani();
    for (auto _ : state) {
        const auto r = h::KontrolaDat(mzdy(), id);
        if (!r) {
            state.SkipWithError(r.error().toStdString().c_str());
            // A range-for over the state does not end by itself after SkipWithError; without the
            // break the failed result would be read below.
            break;
        }
        nalezu = r->size();
        benchmark::DoNotOptimize(nalezu);
    }
}

BENCHMARK(BM_Checks)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Builds the data now, so that the first repetition does not pay for it.
    mzdy();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    std::printf("relations %d\n", kPomeru);
    std::printf("findings %zu\n", nalezu);
    bench::figure("seconds", medians.real("BM_Checks"));
    return 0;
}
