// Trial balance run over a journal of 1,000,000 rows (12 months, 500 accounts, 20 cost centres),
// against its floor: one plain SELECT of the seven columns it reads, stepped with bare sqlite3
// calls on the same file and settings. Also against summing the journal with SQL GROUP BY.
#include "bench/common/figures.h"
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_sums.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/reports/trial_balance_by_accounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <cstdio>

using namespace ledger::books;

namespace {

constexpr qint64 kRadku = 1000000;

// The generated journal is kept beside the benchmark and reused while it is complete.
QString slozkaDeniku()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trial_balance_data");
}

db::Database &denik()
{
    static db::Database *d = [] {
        QDir().mkpath(slozkaDeniku());
        auto *db = new db::Database(slozkaDeniku());
        // The chart of the generated accounts, for the trial balance by accounts.
        if (ledger::zaloz_osnovu(*db)) {
            db::Transaction tx(*db);
            for (int ucet = 0; ucet < 500; ++ucet)
                db->exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni) VALUES (:su, :au, 'Účet', 'AKT')"),
                         {{QStringLiteral(":su"), 100 + ucet / 5 * 5}, {QStringLiteral(":au"), ucet % 5}});
            tx.commit();
        }
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == kRadku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        // The scans read the table in stored order: the secondary indexes only slow the filling.
        db::TableDef def = ledger::uctovanoDef();
        def.indexes.resize(1);
        db->createTable(def);
        QRandomGenerator rnd(24);
        db::Transaction tx(*db);
        db::Query q = db->query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
            "Kcs_MD, Kcs_Dal, Text, Puvod) VALUES (2024, ?, 1, ?, ?, ?, ?, ?, ?, ?, 'Zápis', 'bench')"));
        for (qint64 i = 0; i < kRadku; ++i) {
            const int mesic = int(i % 12) + 1;
            const int ucet = int(rnd.bounded(500));
            const double castka = rnd.bounded(100000) / 100.0;
            const bool md = rnd.bounded(2) == 0;
            q.bind(1, mesic).bind(2, QDate(2024, mesic, 1 + int(i % 28))).bind(3, int(i / 4));
            q.bind(4, 100 + ucet / 5 * 5).bind(5, ucet % 5).bind(6, 1 + int(rnd.bounded(20)));
            q.bind(7, md ? castka : 0.0).bind(8, md ? 0.0 : castka);
            q.exec();
        }
        tx.commit();
        return db;
    }();
    return *d;
}

// The generated rows moved from the write-ahead log into the file, so every scan reads the file.
void docisti()
{
    sqlite3 *h = nullptr;
    const QByteArray file = QFile::encodeName(slozkaDeniku() + QLatin1Char('/') + db::Database::fileName());
    sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(h, 5000);
    const int rc = sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "checkpoint: %s\n", sqlite3_errmsg(h));
    sqlite3_close(h);
}

// The trial balance as the print adds it up: summed journal, then the lines of every group end.
int radkyPredvahy(const std::vector<RadekPredvahy> &radky, const Osnova &osnova)
{
    SoucetPredvahy s(osnova, {2024, 1, 12, 1, 999, false, true});
    int tisteno = 0;
    for (size_t i = 0; i < radky.size(); ++i) {
        const RadekPredvahy &r = radky[i];
        s.pridej(r.rok, r.mesic, r.su, r.au, r.st, r.md, r.dal);
        const RadekPredvahy *n = i + 1 < radky.size() ? &radky[i + 1] : nullptr;
        const bool jinySu = !n || n->su != r.su;
        const bool jinyAu = jinySu || n->au != r.au;
        if (jinyAu || n->st != r.st)
            tisteno += bool(s.radekStrediska(r.st));
        if (jinyAu)
            tisteno += bool(s.radekAnalytiky());
        if (jinySu)
            tisteno += bool(s.radekSyntetiky());
    }
    return tisteno;
}

void BM_TrialBalanceRun(benchmark::State &state)
{
    db::Database &d = denik();
    const Osnova osnova(d);
    qint64 kroku = 0;
    const Prubeh prubeh = [&kroku](qint64, qint64) { ++kroku; return true; };
    for (auto _ : state) {
        const auto radky = sectiDenik(d, prubeh);
        benchmark::DoNotOptimize(radkyPredvahy(*radky, osnova));
    }
}

void BM_TrialBalanceRunWithOverheads(benchmark::State &state)
{
    db::Database &d = denik();
    const Osnova osnova(d);
    for (auto _ : state) {
        auto tabulka = vytvor_pracovni_soubor_predvaha(d, 2024, 1, 12);
        benchmark::DoNotOptimize(radkyPredvahy(ctiPredvahu(d, tabulka->name()), osnova));
    }
}

// The trial balance by accounts for April to June: opening balances and turnovers of the chart's lines.
void BM_TrialBalanceByAccounts(benchmark::State &state)
{
    db::Database &d = denik();
    ledger::reports::ParametryObratovky p;
    p.rok = 2024;
    p.mesicOd = 4;
    p.mesicDo = 6;
    for (auto _ : state) {
        ledger::reports::Obratovka o = ledger::reports::nacti_predvahu(d, p);
        ledger::reports::dokonci_predvahu(o.radky, p);
        benchmark::DoNotOptimize(o.radky.size());
    }
}

void BM_PlainGroupBy(benchmark::State &state)
{
    db::Database &d = denik();
    for (auto _ : state) {
        db::Query q = d.query(QStringLiteral(
            "SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano "
            "GROUP BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani"));
        double soucet = 0;
        while (q.next())
            soucet += q.value(5).toDouble() - q.value(6).toDouble();
        benchmark::DoNotOptimize(soucet);
    }
}

// The floor: the same columns read in one statement, nothing done with them but a checksum.
void BM_PlainScan(benchmark::State &state)
{
    const QByteArray file = QFile::encodeName(slozkaDeniku() + QLatin1Char('/') + db::Database::fileName());
    sqlite3 *h = nullptr;
    sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(h, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(h, "SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Kcs_MD, Kcs_Dal FROM Uctovano", -1,
                       &q, nullptr);
    for (auto _ : state) {
        qint64 klice = 0;
        double soucet = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                klice += sqlite3_column_int64(q, c);
            soucet += sqlite3_column_double(q, 5) - sqlite3_column_double(q, 6);
        }
        sqlite3_reset(q);
        benchmark::DoNotOptimize(klice);
        benchmark::DoNotOptimize(soucet);
    }
    sqlite3_finalize(q);
    sqlite3_close(h);
}

BENCHMARK(BM_TrialBalanceRun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_TrialBalanceRunWithOverheads)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TrialBalanceByAccounts)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PlainScan)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_PlainGroupBy)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    denik();
    docisti();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    // Process CPU time: the machine is shared, and the run and its floor read the same cached file.
    const double beh = medians.cpu("BM_TrialBalanceRun");
    const double scan = medians.cpu("BM_PlainScan");
    bench::figure("seconds", beh);
    bench::figure("scan_seconds", scan);
    bench::figure("ratio scan", bench::ratio(beh, scan), 2);
    bench::figure("ratio groupby", bench::ratio(beh, medians.cpu("BM_PlainGroupBy")), 2);
    bench::figure("ratio predvaha130", bench::ratio(medians.cpu("BM_TrialBalanceByAccounts"), medians.cpu("BM_PlainGroupBy")), 2);
    return 0;
}
