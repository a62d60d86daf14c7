// The reindexing's rebuild of the journal's 11 definitions (the primary and ten secondary indexes)
// over a journal of --rows=N rows (default 1,000,000), against the same DROP INDEX and CREATE INDEX
// statements run by plain sqlite3 on a snapshot of the same database.
// Ends with "seconds <s>" and "ratio raw <run/raw>" lines for scripts.
#include "common/reindex/reindex_list.h"
#include "framework/tables/maintenance.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {

int g_rows = 1000000;
QTemporaryDir *g_dir = nullptr;
std::map<std::string, double> g_seconds;

QString folder() { return g_dir->filePath(QStringLiteral("Ucet")); }
std::string rawFile() { return g_dir->filePath(QStringLiteral("raw.sqlite")).toStdString(); }

std::vector<common::DefiniceIndexu> journalDefinitions()
{
    std::vector<common::DefiniceIndexu> out;
    for (const common::DefiniceIndexu &d : common::seznamReindexace())
        if (d.tabulka == QLatin1String("Uctovano"))
            out.push_back(d);
    return out;
}

template <typename F>
double timed(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The journal with its declared indexes and g_rows postings; a snapshot of it for plain sqlite3.
void prepare()
{
    QDir().mkpath(folder());
    db::Database d(folder());
    d.createTable(ledger::uctovanoDef());
    d.exec(QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :rows - 1) "
               "INSERT INTO Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, "
               "Kcs_MD, Kcs_Dal, Kcs, Text) "
               "SELECT 2024, i % 13, (i / 1000) % 50 + 1, printf('2024-%02d-%02d', i % 12 + 1, i % 28 + 1), i / 2, "
               "200 + (i * 37) % 500, i % 7, i % 5, i % 3, "
               "(i % 10000) / 4.0, 0, (i % 10000) / 4.0, 'Doklad ' || (i / 2) FROM n"),
           {{QStringLiteral("rows"), g_rows}});
    d.snapshotTo(QString::fromStdString(rawFile()));
}

void Reindex(benchmark::State &state)
{
    const auto defs = journalDefinitions();
    const QString log = g_dir->filePath(QStringLiteral("Reindexace.log"));
    for (auto _ : state) {
        db::Database keep(folder()); // the run keeps its folder open too
        const double s = timed([&] {
            for (const common::DefiniceIndexu &d : defs)
                if (!framework::ReindexujSeZapisem(folder(), d.tabulka, d.nazev, log, d.typ, d.pole))
                    state.SkipWithError("log not written");
        });
        g_seconds["run"] = s;
        state.SetIterationTime(s);
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        const QByteArray lines = f.readAll();
        if (lines.count("| OK\r\n") != qsizetype(defs.size()))
            std::printf("not every index rebuilt:\n%s", lines.constData());
    }
}

int czech(void *, int n1, const void *a, int n2, const void *b)
{
    const int c = std::memcmp(a, b, size_t(std::min(n1, n2)));
    return c != 0 ? c : n1 - n2;
}

void Raw(benchmark::State &state)
{
    const auto defs = journalDefinitions();
    for (auto _ : state) {
        sqlite3 *h = nullptr;
        sqlite3_open(rawFile().c_str(), &h);
        sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536", nullptr,
                     nullptr, nullptr);
        // The schema names the layer's text collation; no index here uses it.
        sqlite3_create_collation(h, "CZECH", SQLITE_UTF8, nullptr, czech);
        const double s = timed([&] {
            for (const common::DefiniceIndexu &d : defs) {
                if (d.typ == 1)
                    continue; // the primary is the table's own rowid: no statement
                QStringList cols;
                for (const QString &f : d.pole.split(QLatin1Char(';')))
                    cols << QLatin1Char('"') + f.trimmed() + QLatin1Char('"');
                const QString name = QStringLiteral("\"Uctovano::%1\"").arg(d.nazev);
                const QByteArray sql = QStringLiteral("BEGIN; DROP INDEX %1; CREATE INDEX %1 ON \"Uctovano\"(%2); COMMIT;")
                                           .arg(name, cols.join(QLatin1Char(',')))
                                           .toUtf8();
                char *err = nullptr;
                if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
                    state.SkipWithError(err);
                    sqlite3_free(err);
                }
            }
        });
        sqlite3_close(h);
        g_seconds["raw"] = s;
        state.SetIterationTime(s);
    }
}

BENCHMARK(Reindex)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Raw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // --rows=N is ours; the rest goes to the benchmark library.
    const std::string_view rows = "--rows=";
    char **konec = std::remove_if(argv + 1, argv + argc, [&](const char *a) {
        if (std::string_view(a).substr(0, rows.size()) != rows)
            return false;
        g_rows = std::max(1, std::atoi(a + rows.size()));
        return true;
    });
    int n = int(konec - argv);
    QTemporaryDir dir;
    g_dir = &dir;
    prepare();
    benchmark::Initialize(&n, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("rows %d\n", g_rows);
    std::printf("seconds %.3f\n", g_seconds["run"]);
    std::printf("ratio raw %.3f\n", g_seconds["raw"] > 0 ? g_seconds["run"] / g_seconds["raw"] : 0);
    return 0;
}
