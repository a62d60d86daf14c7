// The consolidation of a parent and three branches, each with 200,000 journal rows (--rows=N
// changes it) and twelve payroll months of 200 employees: the whole run into a new summary.
// Line "seconds": the median run.
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "service/consolidation/consolidation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Builds one synthetic company row by row, clones its two databases for the other three, and times
// service::konsoliduj over all four into a fifth folder. The companies stay on disk beside the
// program with a marker file that holds their row count, so a later run with the same count skips
// the building. The row count therefore has to be settled before pripravData, and pripravData has
// to finish before the benchmark starts.
qint64 g_radku = 200000;
constexpr int kZamestnancu = 200;
const QStringList kFirmy{QStringLiteral("MATKA13"), QStringLiteral("POB113"), QStringLiteral("POB213"), QStringLiteral("POB313")};

QString koren() { return QCoreApplication::applicationDirPath() + QStringLiteral("/consolidation_data"); }
QString firma(const QString &n) { return koren() + QLatin1Char('/') + n; }

// pripravData clears the root before calling this, so the tables are created in an empty folder.
void zalozFirmu(const QString &slozka)
{
    QDir().mkpath(slozka + QStringLiteral("/Ucet"));
    QDir().mkpath(slozka + QStringLiteral("/Mzdy"));
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_firmu(ucet);
    ledger::zapisFiremniUdaje(ucet, {QStringLiteral("Firma"), {}, {}, {}, {}});
    ucet.createTable(ledger::uctovano().tableDef());
    {
        db::Transaction tx(ucet);
        db::Query q = ucet.query(ledger::uctovano().insertSql());
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Davka = int(n / 50) + 1;
            // Spreads the rows evenly over the year in rising order: with 200,000 rows, n = 0
            // gives month 1 and n = 199,999 gives 1 + 11 = 12. Days stop at 28, so the date exists
            // in February too.
            z.Datum_Zuctovani = QDate(2013, 1 + int(n * 12 / g_radku), 1 + int(n % 28));
            z.Su = 300 + int(n % 400);
            z.Text = QStringLiteral("Řádek %1").arg(n);
            z.Puvod = QStringLiteral("UC");
            ledger::uctovano().bindInsert(q, z);
            q.exec();
        }
        tx.commit();
    }
    db::Database mzdy(slozka + QStringLiteral("/Mzdy"));
    mzdy.createTable(payroll::osobniKarty().tableDef());
    db::Transaction tx(mzdy);
    for (int c = 1; c <= kZamestnancu; ++c)
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni) VALUES (:c, 'Novák')"), {{QStringLiteral("c"), c}});
    for (int m = 1; m <= 12; ++m) {
        mzdy.createTable(payroll::hrubeDef(m));
        mzdy.createTable(payroll::listinDef(m));
        for (int c = 1; c <= kZamestnancu; ++c) {
            payroll::RadekHrubych h;
            h.Mesic = m;
            h.Cislo_pracovnika = c;
            h.Kc_cel = 25000;
            // Three equal gross rows and twenty payslip rows per employee and month make 7,200 and
            // 48,000 rows in a company's year.
            for (int i = 0; i < 3; ++i)
                payroll::pripojRadek(mzdy, m, h);
            payroll::RadekListiny l;
            l.Mesic = m;
            l.Cislo_pracovnika = c;
            for (int i = 0; i < 20; ++i) {
                l.Sloupec = i;
                l.Hodnota = 100 * i;
                payroll::pripojRadek(mzdy, m, l);
            }
        }
    }
    tx.commit();
}

void pripravData()
{
    const QString vzor = firma(kFirmy.first());
    QFile znacka(koren() + QStringLiteral("/radku.txt"));
    if (znacka.open(QIODevice::ReadOnly) && znacka.readAll().toLongLong() == g_radku)
        return;
    // Closed before the folder is removed, since the same QFile is opened again for writing below.
    znacka.close();
    QDir(koren()).removeRecursively();
    zalozFirmu(vzor);
    for (const QString &n : kFirmy.mid(1))
        for (const QString &agenda : {QStringLiteral("Ucet"), QStringLiteral("Mzdy")}) {
            QDir().mkpath(firma(n) + QLatin1Char('/') + agenda);
            // The branches are copies of the finished databases, which saves three more row-by-row
            // fills and gives all four companies the same contents.
            db::Database(vzor + QLatin1Char('/') + agenda).snapshotTo(firma(n) + QLatin1Char('/') + agenda + QStringLiteral("/tables.sqlite"));
        }
    // Written last, so a build that stops midway leaves no marker and the next run starts over.
    znacka.open(QIODevice::WriteOnly);
    znacka.write(QByteArray::number(g_radku));
}

void BM_Consolidation(benchmark::State &state)
{
    QStringList firmy;
    for (const QString &n : kFirmy)
        firmy << firma(n);
    const service::ZadaniKonsolidace z{koren(), firma(QStringLiteral("SUM13")), firmy, {QStringLiteral("Souhrn"), {}, {}, {}, {}}};
    for (auto _ : state) {
        // The previous run's summary goes here, not into the user's trash.
        state.PauseTiming();
        QDir(z.sumar).removeRecursively();
        state.ResumeTiming();
        const auto r = service::konsoliduj(z);
        if (!r)
            state.SkipWithError(qPrintable(r.error()));
    }
}

BENCHMARK(BM_Consolidation)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, qint64(1000));
    pripravData();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("seconds", medians.real("BM_Consolidation"));
    // Only the summary goes; the source companies stay for the next run.
    QDir(firma(QStringLiteral("SUM13"))).removeRecursively();
    return 0;
}
