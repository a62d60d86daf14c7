// The table layer against plain sqlite3 calls on a journal-shaped table:
// appends in transactions of 1,000 rows, a scan summing amounts by account, an indexed range read.
// The bare calls do the work the layer must do: the same pragmas and indexes, the log checkpointed
// beside the writer, the table's written stamp at each commit.
// Ends with plain "name value" lines, "ratio <what> <layer/raw>" among them. --rows=N changes the
// table size.
#include "bench/common/figures.h"
#include "platform/db/checkpointer.h"
#include "platform/db/db.h"
#include "service/tablebrowser/result_model.h"
#include "service/tablebrowser/table_browser.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// Measures the same append, scan and range read twice, once through the db layer and once through
// bare sqlite3, on two separate databases in one temporary folder. The append benchmarks create
// and fill those databases and the later ones only read them, so the appends must run first. Both
// sides take their rows from rowAt, which makes the results comparable. Times go into g_seconds
// under "layer ..." and "raw ..." keys, from which main works out the rates and ratios once all
// benchmarks have run; the sums and row counts of both sides are compared there too.
int g_rows = 1000000;
// Rows per transaction on both sides, and also the step at which rowAt moves to the next batch
// number, so one transaction holds one batch.
constexpr int kBatch = 1000;
// rowAt indexes this with i % 20, so it must keep at least 20 entries. 211, 221 and 311 stand in
// it twice and so get a tenth of the rows each, the others a twentieth.
constexpr int kAccounts[] = {211, 221, 311, 321, 343, 501, 511, 518, 521, 602, 604, 311, 221, 211, 395, 378, 549, 648, 701, 702};

// Points at a local of main, so the paths built from it are good only while main runs.
QTemporaryDir *g_dir = nullptr;
// Reading a key that was never written yields 0, which the figures in main and ratio() turn into 0
// instead of dividing by it.
std::map<std::string, double> g_seconds;

// The order must match the parameters ?1 to ?14 bound in RawAppend. Pocitadlo is left out because
// the database numbers it.
const char *const kColumns =
    "Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Text, Puvod, Kcs";

struct Row {
    int year, month, batch, doc, su, au, st, vykon;
    int day;
    double md, dal, kcs;
    char text[32];
};

// Depends on nothing but i and constants, so both databases get identical rows. For i = 1001:
// month 0, batch 2, day 22, document 500, account 221, and 250.25 on the dal side because i is
// odd.
Row rowAt(int i)
{
    Row r{};
    r.year = 2024;
    // Thirteen values, 0 to 12, which the range benchmarks walk in full.
    r.month = i % 13;
    r.batch = (i / kBatch) % 50 + 1;
    // Stays within 1 to 28, so the day exists in every month.
    r.day = i % 28 + 1;
    r.doc = i / 2;
    r.su = kAccounts[i % 20];
    r.au = i % 7;
    r.st = i % 5;
    r.vykon = i % 3;
    // Quarters are exact in binary, so the sums do not depend on the order of adding, and main can
    // compare the two totals with a plain !=.
    r.kcs = double(i % 10000) / 4.0;
    r.md = i % 2 == 0 ? r.kcs : 0;
    r.dal = i % 2 == 0 ? 0 : r.kcs;
    std::snprintf(r.text, sizeof r.text, "Doklad %d", r.doc);
    return r;
}

// Describes the table for the layer; RawAppend spells out the same columns and indexes in SQL, so
// a change here must be made there too or the two appends no longer do equal work.
db::TableDef journalShape()
{
    using db::FieldType;
    db::TableDef def;
    def.name = QStringLiteral("Uctovano");
    const std::pair<const char *, FieldType> fields[] = {
        {"Pocitadlo", FieldType::AutoInc}, {"Rok_zuctovani", FieldType::Short}, {"Mesic_zuctovani", FieldType::Short},
        {"Davka", FieldType::Short},       {"Datum_Zuctovani", FieldType::Date}, {"Doklad", FieldType::Long},
        {"Su", FieldType::Short},          {"Au", FieldType::Short},           {"St", FieldType::Short},
        {"Vykon", FieldType::Short},       {"Kcs_MD", FieldType::Number},      {"Kcs_Dal", FieldType::Number},
        {"Text", FieldType::Alpha},        {"Puvod", FieldType::Alpha},        {"Kcs", FieldType::Number}};
    for (const auto &[name, type] : fields)
        def.fields.push_back({QString::fromLatin1(name), type, type == FieldType::Alpha ? 30 : 0, false});
    db::IndexDef primary{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true, false};
    // By_Tr1 begins with the year and month that the range query filters on and continues in its
    // sort order, so the rows can come from the index already sorted. By_Tr4 adds to the cost of
    // each insert on both sides.
    def.indexes = {primary,
                   {QStringLiteral("By_Tr1"), QStringLiteral("Rok_zuctovani;Mesic_zuctovani;Davka;Pocitadlo").split(';')},
                   {QStringLiteral("By_Tr4"), QStringLiteral("Su;Au;St;Rok_zuctovani;Mesic_zuctovani;Doklad;Pocitadlo").split(';')}};
    return def;
}

QString layerFolder() { return g_dir->filePath(QStringLiteral("layer")); }
std::string rawFile() { return g_dir->filePath(QStringLiteral("raw.sqlite")).toStdString(); }

// The WAL mode stays with the file, but synchronous and cache_size belong to the connection, so
// they are set at each open. The negative cache size is in KiB, here 64 MiB. Without SQLite's own
// mutexes the handle must not be used by two threads at once. The caller closes it.
sqlite3 *openRaw()
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(rawFile().c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
    return h;
}

// Hands the time to the benchmark library, which runs these with manual timing, and keeps it under
// key for main. The key must be "layer " or "raw " plus the name that ratio() is asked for.
void report(benchmark::State &state, const char *key, double seconds, double rows)
{
    g_seconds[key] = seconds;
    state.SetIterationTime(seconds);
    state.counters["rows_per_s"] = benchmark::Counter(rows / seconds);
}

// Locals of f are destroyed before the second clock reading, so preparing and releasing a
// statement inside it are counted. The steady clock is not moved by changes of the system time.
template <typename F>
double timed(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Opening the database and creating the table stay outside the measured part; preparing the
// insert, binding, and the commits are inside.
void LayerAppend(benchmark::State &state)
{
    for (auto _ : state) {
        QDir().mkpath(layerFolder());
        db::Database d(layerFolder());
        d.createTable(journalShape(), true);
        const double s = timed([&] {
            db::Query q = d.query(QStringLiteral(
                "INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, "
                "Kcs_MD, Kcs_Dal, Text, Puvod, Kcs) VALUES(:Rok_zuctovani, :Mesic_zuctovani, :Davka, :Datum_Zuctovani, "
                ":Doklad, :Su, :Au, :St, :Vykon, :Kcs_MD, :Kcs_Dal, :Text, :Puvod, :Kcs)"));
            const QString puvod = QStringLiteral("ruční vstup");
            // The inner bound cuts the last batch short when the count is no multiple of kBatch:
            // 2,500 rows go in as 1,000, 1,000 and 500.
            for (int start = 0; start < g_rows; start += kBatch) {
                db::Transaction t(d);
                for (int i = start; i < std::min(g_rows, start + kBatch); ++i) {
                    const Row r = rowAt(i);
                    // Month 0 is kept in its own column, but no date has such a month, so those
                    // rows are dated in January.
                    q.bind(1, r.year).bind(2, r.month).bind(3, r.batch).bind(4, QDate(r.year, r.month == 0 ? 1 : r.month, r.day))
                        .bind(5, r.doc).bind(6, r.su).bind(7, r.au).bind(8, r.st).bind(9, r.vykon).bind(10, r.md)
                        .bind(11, r.dal).bind(12, QString::fromLatin1(r.text)).bind(13, puvod).bind(14, r.kcs);
                    q.exec();
                }
                t.commit();
            }
        });
        report(state, "layer append", s, g_rows);
    }
}

// Does by hand what the layer append is measured against, on a fresh file. The timed part covers
// the statements and transactions; creating the schema and stopping the checkpointer fall outside
// it.
void RawAppend(benchmark::State &state)
{
    for (auto _ : state) {
        std::remove(rawFile().c_str());
        sqlite3 *h = openRaw();
        sqlite3_exec(h,
                     "CREATE TABLE Uctovano(Pocitadlo INTEGER PRIMARY KEY AUTOINCREMENT, Rok_zuctovani INTEGER, "
                     "Mesic_zuctovani INTEGER, Davka INTEGER, Datum_Zuctovani TEXT, Doklad INTEGER, Su INTEGER, Au INTEGER, "
                     "St INTEGER, Vykon INTEGER, Kcs_MD REAL, Kcs_Dal REAL, Text TEXT, Puvod TEXT, Kcs REAL);"
                     "CREATE INDEX By_Tr1 ON Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Pocitadlo);"
                     "CREATE INDEX By_Tr4 ON Uctovano(Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo);"
                     "CREATE TABLE Stamps(name TEXT PRIMARY KEY, written TEXT);"
                     "INSERT INTO Stamps VALUES('Uctovano', '');",
                     nullptr, nullptr, nullptr);
        auto checkpointer = std::make_unique<db::Checkpointer>(h, QByteArray::fromStdString(rawFile()));
        const double s = timed([&] {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(h, (std::string("INSERT INTO Uctovano(") + kColumns
                                   + ") VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)").c_str(),
                               -1, &st, nullptr);
            sqlite3_stmt *stamp = nullptr;
            // The condition skips the write when the stamp already holds this value, as when two
            // batches end within the same millisecond. IS NOT also compares correctly with NULL.
            sqlite3_prepare_v2(h, "UPDATE Stamps SET written=?1 WHERE name='Uctovano' AND written IS NOT ?1", -1, &stamp,
                               nullptr);
            const char *puvod = "ruční vstup";
            char date[16];
            for (int start = 0; start < g_rows; start += kBatch) {
                // Takes the write lock at once instead of at the first insert.
                sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                for (int i = start; i < std::min(g_rows, start + kBatch); ++i) {
                    const Row r = rowAt(i);
                    std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.year, r.month == 0 ? 1 : r.month, r.day);
                    sqlite3_bind_int(st, 1, r.year);
                    sqlite3_bind_int(st, 2, r.month);
                    sqlite3_bind_int(st, 3, r.batch);
                    // SQLITE_TRANSIENT makes SQLite copy the text, which matters because date is
                    // overwritten and r goes out of scope with each row.
                    sqlite3_bind_text(st, 4, date, -1, SQLITE_TRANSIENT);
                    sqlite3_bind_int(st, 5, r.doc);
                    sqlite3_bind_int(st, 6, r.su);
                    sqlite3_bind_int(st, 7, r.au);
                    sqlite3_bind_int(st, 8, r.st);
                    sqlite3_bind_int(st, 9, r.vykon);
                    sqlite3_bind_double(st, 10, r.md);
                    sqlite3_bind_double(st, 11, r.dal);
                    sqlite3_bind_text(st, 12, r.text, -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(st, 13, puvod, -1, SQLITE_TRANSIENT);
                    sqlite3_bind_double(st, 14, r.kcs);
                    sqlite3_step(st);
                    // A stepped statement must be reset before it accepts new bindings; the next
                    // row relies on this.
                    sqlite3_reset(st);
                }
                const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch()).count();
                // Written before COMMIT, so the stamp and the rows of its batch are saved
                // together.
                sqlite3_bind_int64(stamp, 1, now);
                sqlite3_step(stamp);
                sqlite3_reset(stamp);
                sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            }
            // Both statements must be finalized before the connection closes, or sqlite3_close
            // refuses with SQLITE_BUSY.
            sqlite3_finalize(stamp);
            sqlite3_finalize(st);
        });
        // The checkpointer was given h, so it goes before h is closed.
        checkpointer.reset();
        sqlite3_close(h);
        report(state, "raw append", s, g_rows);
    }
}

double g_layerSum = 0, g_rawSum = 0;

// Adds up md minus dal for each account while timed, then folds the accounts into one total
// outside the timing. With 1,000,000 rows that total is -125,000: each odd row is 0.25 above the
// even row before it, on the other side.
void LayerScan(benchmark::State &state)
{
    for (auto _ : state) {
        db::Database d(layerFolder());
        QHash<int, double> sums;
        const double s = timed([&] {
            db::Query q = d.query(QStringLiteral("SELECT Su, Kcs_MD, Kcs_Dal FROM Uctovano"));
            while (q.next())
                sums[int(q.integer(0))] += q.number(1) - q.number(2);
        });
        g_layerSum = 0;
        for (double v : sums)
            g_layerSum += v;
        report(state, "layer scan", s, g_rows);
    }
}

// The same scan through typed QVariant reads; shown for information.
void LayerScanVariant(benchmark::State &state)
{
    for (auto _ : state) {
        db::Database d(layerFolder());
        QHash<int, double> sums;
        const double s = timed([&] {
            db::Query q = d.query(QStringLiteral("SELECT Su, Kcs_MD, Kcs_Dal FROM Uctovano"));
            while (q.next())
                sums[q.value(0).toInt()] += q.value(1).toDouble() - q.value(2).toDouble();
        });
        // Bypasses report(), so nothing lands in g_seconds and this scan takes no part in the
        // ratios.
        state.SetIterationTime(s);
        state.counters["rows_per_s"] = benchmark::Counter(g_rows / s);
    }
}

// Must read the same columns and do the same sums as LayerScan, for both the ratio and the
// comparison of totals in main.
void RawScan(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *h = openRaw();
        QHash<int, double> sums;
        const double s = timed([&] {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(h, "SELECT Su, Kcs_MD, Kcs_Dal FROM Uctovano", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                sums[sqlite3_column_int(st, 0)] += sqlite3_column_double(st, 1) - sqlite3_column_double(st, 2);
            sqlite3_finalize(st);
        });
        g_rawSum = 0;
        for (double v : sums)
            g_rawSum += v;
        sqlite3_close(h);
        report(state, "raw scan", s, g_rows);
    }
}

int g_layerRange = 0, g_rawRange = 0;

// One query is bound anew for each month. Every generated row has year 2024 and a month from 0 to
// 12, so the thirteen ranges together return the whole table: of 1,000,000 rows, month 0 has
// 76,924 and each other month 76,923.
void LayerRange(benchmark::State &state)
{
    for (auto _ : state) {
        db::Database d(layerFolder());
        int count = 0;
        double total = 0;
        const double s = timed([&] {
            db::Query q = d.query(QStringLiteral(
                "SELECT Pocitadlo, Doklad, Su, Kcs_MD, Text FROM Uctovano WHERE Rok_zuctovani = :rok AND "
                "Mesic_zuctovani = :mesic ORDER BY Rok_zuctovani, Mesic_zuctovani, Davka, Pocitadlo"));
            for (int month = 0; month <= 12; ++month) {
                q.bind(QStringLiteral("rok"), 2024).bind(QStringLiteral("mesic"), month);
                while (q.next()) {
                    ++count;
                    total += q.number(3);
                    benchmark::DoNotOptimize(q.text(4));
                }
            }
        });
        g_layerRange = count;
        benchmark::DoNotOptimize(total);
        report(state, "layer range", s, count);
    }
}

void RawRange(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *h = openRaw();
        int count = 0;
        double total = 0;
        const double s = timed([&] {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(h,
                               "SELECT Pocitadlo, Doklad, Su, Kcs_MD, Text FROM Uctovano WHERE Rok_zuctovani = ?1 AND "
                               "Mesic_zuctovani = ?2 ORDER BY Rok_zuctovani, Mesic_zuctovani, Davka, Pocitadlo",
                               -1, &st, nullptr);
            for (int month = 0; month <= 12; ++month) {
                // Does no harm on the fresh statement in the first pass; from the second month on,
                // binding would fail without it.
                sqlite3_reset(st);
                sqlite3_bind_int(st, 1, 2024);
                sqlite3_bind_int(st, 2, month);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    ++count;
                    total += sqlite3_column_double(st, 3);
                    // a Qt caller wants the text as a QString either way
                    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 4));
                    // The column pointer is valid only until the next step, and fromUtf8 copies
                    // the bytes before that. The length is asked for after the text, so it counts
                    // UTF-8 bytes.
                    benchmark::DoNotOptimize(QString::fromUtf8(t, sqlite3_column_bytes(st, 4)));
                }
            }
            sqlite3_finalize(st);
        });
        sqlite3_close(h);
        g_rawRange = count;
        benchmark::DoNotOptimize(total);
        report(state, "raw range", s, count);
    }
}

// A cursor over one month through By_Tr1: what forms and prints do; shown for information.
void LayerCursorRange(benchmark::State &state)
{
    for (auto _ : state) {
        db::Database d(layerFolder());
        int count = 0;
        const double s = timed([&] {
            db::Cursor c(d, QStringLiteral("Uctovano"), QStringLiteral("By_Tr1"));
            // Both ends give the first two fields of By_Tr1 with equal values, which limits the
            // cursor to year 2024, month 3.
            c.setRange({2024, 3}, {2024, 3});
            for (c.first(); !c.eof(); c.next()) {
                ++count;
                benchmark::DoNotOptimize(c.value(QStringLiteral("Kcs_MD")));
            }
        });
        state.SetIterationTime(s);
        state.counters["rows_per_s"] = benchmark::Counter(count / s);
    }
}

// The table browser opening the journal: the first rows and the count, as the grid shows them.
void BrowserOpen(benchmark::State &state)
{
    for (auto _ : state) {
        db::Database d(layerFolder());
        service::VysledekModel model;
        const double s = timed([&] {
            model.otevri(d, service::prikazTabulky(QStringLiteral("Uctovano")));
            // Asking for the first cell inside the timed part makes sure that opening includes
            // delivering data, not just preparing the query.
            benchmark::DoNotOptimize(model.index(0, 0).data());
        });
        // The count must cover the whole table, while the model may hold fewer rows as long as it
        // has some.
        if (model.pocet() != g_rows || model.rowCount() == 0)
            std::printf("browser shows %lld of %d rows\n", static_cast<long long>(model.pocet()), g_rows);
        g_seconds["browser open"] = s;
        state.SetIterationTime(s);
    }
}

// Benchmarks run in the order registered here, so the appends must stay ahead of the reads. Manual
// time makes the library use the value from SetIterationTime, leaving the setup in each body out
// of the result.
BENCHMARK(LayerAppend)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawAppend)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LayerScan)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LayerScanVariant)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawScan)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LayerRange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RawRange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LayerCursorRange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BrowserOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Above 1 the layer is slower: 6 s against 4 s gives 1.5. Gives 0 when the raw side has no time.
double ratio(const char *what)
{
    const double layer = g_seconds[std::string("layer ") + what];
    const double raw = g_seconds[std::string("raw ") + what];
    return raw > 0 ? layer / raw : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Sets g_rows, so it has to come before any benchmark runs; the library then gets the argument
    // list returned here.
    std::vector<char *> args = bench::takeRows(argc, argv, g_rows, kBatch);
    int n = int(args.size());
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&n, args.data());
    bench::Medians reporter; // the table without colour codes
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_layerSum != g_rawSum || g_layerRange != g_rawRange)
        std::printf("results differ: sums %.2f/%.2f, range rows %d/%d\n", g_layerSum, g_rawSum, g_layerRange, g_rawRange);
    bench::figure("rows", g_rows, 0);
    for (const char *what : {"append", "scan", "range"}) {
        const double layer = g_seconds[std::string("layer ") + what];
        const double raw = g_seconds[std::string("raw ") + what];
        // Dividing by g_rows suits the range read too, because its thirteen months add up to all
        // rows.
        bench::figure((std::string(what) + "_rows_per_second").c_str(), layer > 0 ? g_rows / layer : 0, 0);
        bench::figure((std::string("raw_") + what + "_rows_per_second").c_str(), raw > 0 ? g_rows / raw : 0, 0);
    }
    for (const char *what : {"append", "scan", "range"})
        bench::figure((std::string("ratio ") + what).c_str(), ratio(what));
    bench::figure("browser_open_seconds", g_seconds["browser open"]);
    return 0;
}
