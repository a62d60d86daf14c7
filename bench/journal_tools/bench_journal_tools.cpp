// The service program's journal tools over a journal of 1,000,000 rows with all its indexes
// (--rows=N changes the size), each against one statement doing the same in the same run:
// "ratio_correct" (10 % of the rows get a new performance / one UPDATE), "ratio_delete" (a block
// of 1,000 rows removed and the rest renumbered, with the backup / one INSERT…SELECT of the kept
// rows into a table with the journal's indexes) and "ratio_move" (10,000 rows to another month
// under a new batch / one UPDATE).
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "service/journaltools/block_delete.h"
#include "service/journaltools/bulk_correction.h"
#include "service/journaltools/month_change.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// The size main takes over from --rows before anything is built. The benchmarks place their blocks
// by it when they run, so a value changed after the template is made would point them at the wrong
// rows.
qint64 g_radku = 1000000;

QString koren() { return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_tools_data"); }
QString vzor() { return koren() + QStringLiteral("/vzor"); }
// The working copy sits beside the template, under its own FIRMA24 folder, so obnov() can delete
// that whole folder without touching the template.
QString prace() { return koren() + QStringLiteral("/FIRMA24/Ucet"); }

// Builds the template journal, or keeps the one of an earlier run if its row count equals g_radku.
// The count is the only thing compared, so a change of the row pattern below takes effect only
// once the vzor folder is deleted or another size is asked for.
void zalozVzor()
{
    QDir().mkpath(vzor());
    db::Database d(vzor());
    if (d.tableExists(ledger::tabulkaUctovano()) && d.rowCount(ledger::tabulkaUctovano()) == g_radku)
        return;
    d.dropTable(ledger::tabulkaUctovano());
    // The sort indexes are built after the load, which is faster than keeping them up.
    db::TableDef def = ledger::uctovanoDef();
    // Copied before the next line strips def.indexes; the loop at the end adds the rest from this
    // copy.
    const std::vector<db::IndexDef> indexy = def.indexes;
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    {
        // One transaction takes in the whole load. The block ends the appender and the transaction
        // before the indexes are added.
        db::Transaction tx(d);
        ledger::PripojovaniDoDeniku pripoj(d);
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            // Rows come in month order: row 500,001 of 1,000,000 gives 1 + 6 = 7, and the last row
            // gives 1 + 11 = 12. Every 40th row gets month 0 instead, which the move's statement
            // must leave alone.
            z.Mesic_zuctovani = n % 40 == 0 ? 0 : 1 + int((n * 12) / g_radku);
            // Batches 1 to 7, which leaves 8 free as the new batch in BM_MoveSql.
            z.Davka = 1 + int(n % 7);
            z.Doklad = int(n / 4);
            // The date keeps the month of the row's position even where the posting month is 0;
            // days stop at 28 so that February is valid too.
            z.Datum_Zuctovani = QDate(2024, 1 + int((n * 12) / g_radku), 1 + int(n % 28));
            z.Su = 211 + int(n % 400);
            // One row in ten has St 3, which makes the 10 % that both correction benchmarks
            // change.
            z.St = int(n % 10);
            (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = double(n % 100000) / 100.0;
            z.Text = QStringLiteral("Zápis %1").arg(n % 1000);
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(ledger::tabulkaUctovano(), i);
}

// A fresh copy of the journal for every run: the tools change it.
std::unique_ptr<db::Database> obnov()
{
    QDir(koren() + QStringLiteral("/FIRMA24")).removeRecursively();
    QDir(koren() + QStringLiteral("/zalohy")).removeRecursively();
    QDir().mkpath(prace());
    {
        // The block closes the template before the copy is opened. The target folder has to exist
        // by now, hence the mkpath above.
        db::Database v(vzor());
        v.snapshotTo(prace() + QLatin1Char('/') + db::Database::fileName());
    }
    return std::make_unique<db::Database>(prace());
}

// Runs f on a new working copy in each iteration and times f alone; the copying before it and the
// closing after it happen with the clock stopped.
template <typename F>
void mer(benchmark::State &state, F &&f)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto d = obnov();
        state.ResumeTiming();
        f(*d);
        state.PauseTiming();
        // Closes the database while the clock is stopped, and before the next obnov() removes the
        // folder it lies in.
        d.reset();
        state.ResumeTiming();
    }
}

void BM_Correct(benchmark::State &state)
{
    mer(state, [&](db::Database &d) {
        service::ZadaniOpravy z;
        // Both arrays are indexed by the column's enumerator: puvodni holds the value to look for,
        // nove the one to put in. The pair matches WHERE St = 3 and SET Vykon = 12 of the
        // statement below.
        z.puvodni[size_t(service::SloupecOpravy::St)] = QStringLiteral("3");
        z.nove[size_t(service::SloupecOpravy::Vykon)] = QStringLiteral("12");
        if (!service::Proved_opravu(d, z, 2024))
            state.SkipWithError("correction failed");
    });
}

void BM_CorrectSql(benchmark::State &state)
{
    mer(state, [](db::Database &d) { d.exec(QStringLiteral("UPDATE Uctovano SET Vykon = 12 WHERE St = 3")); });
}

void BM_Delete(benchmark::State &state)
{
    // With 1,000,000 rows the block is 500,000 to 500,999, both ends included, so 1,000 rows go.
    const qint64 od = g_radku / 2;
    mer(state, [&](db::Database &d) {
        // The first step's result feeds the second. If it fails, its error is passed on in the
        // second step's result type, so one check covers both.
        const auto stav = service::zaloz_nove_ucetni_pripady(d, od, od + 999);
        const auto r = stav ? service::nahradDenik(d, *stav, koren() + QStringLiteral("/zalohy/Uctovano"), od, od + 999)
                            : io::Result<QString>::failure(stav.error());
        if (!r)
            state.SkipWithError("deletion failed");
    });
}

void BM_DeleteSql(benchmark::State &state)
{
    const qint64 od = g_radku / 2;
    mer(state, [&](db::Database &d) {
        db::TableDef def = ledger::uctovanoDef();
        def.name = QStringLiteral("Kopie");
        d.createTable(def);
        // Pocitadlo only filters and orders the rows and is not copied. The bounds are those of
        // BM_Delete, so both leave out the same block.
        d.exec(QStringLiteral("INSERT INTO Kopie (Mesic_zuctovani, Rok_zuctovani, Davka, Su, St, Text) "
                              "SELECT Mesic_zuctovani, Rok_zuctovani, Davka, Su, St, Text FROM Uctovano "
                              "WHERE Pocitadlo < :od OR Pocitadlo > :po ORDER BY Pocitadlo"),
               {{QStringLiteral("od"), od}, {QStringLiteral("po"), od + 999}});
    });
}

void BM_Move(benchmark::State &state)
{
    // A third of the way in, the rows belong to about months 4 and 5, so moving them to 11 is a
    // real change. The block is 333,333 to 343,332 at full size.
    const qint64 od = g_radku / 3;
    mer(state, [&](db::Database &d) {
        if (!service::zmenMesic(d, 2024, od, od + 9999, 11))
            state.SkipWithError("move failed");
    });
}

void BM_MoveSql(benchmark::State &state)
{
    const qint64 od = g_radku / 3;
    mer(state, [&](db::Database &d) {
        // Month 0 fails the BETWEEN 1 AND 12 test. As one row in 40 has it, 9,750 of the 10,000
        // rows change.
        d.exec(QStringLiteral("UPDATE Uctovano SET Mesic_zuctovani = 11, Davka = 8 WHERE Pocitadlo BETWEEN :od AND :po "
                              "AND Rok_zuctovani = 2024 AND Mesic_zuctovani BETWEEN 1 AND 12"),
               {{QStringLiteral("od"), od}, {QStringLiteral("po"), od + 9999}});
    });
}

// One iteration per repetition, each on its own copy of the journal. Main looks the results up by
// function name, so a renamed benchmark needs its string there changed as well.
BENCHMARK(BM_Correct)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CorrectSql)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Delete)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_DeleteSql)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Move)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_MoveSql)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

// The row count must be read before zalozVzor(), which builds or accepts the template by it; the
// benchmarks then copy that template.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 30000);
    zalozVzor();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("ratio_correct", bench::ratio(medians.real("BM_Correct"), medians.real("BM_CorrectSql")), 2);
    bench::figure("ratio_delete", bench::ratio(medians.real("BM_Delete"), medians.real("BM_DeleteSql")), 2);
    bench::figure("ratio_move", bench::ratio(medians.real("BM_Move"), medians.real("BM_MoveSql")), 2);
    // Only the working copy goes; the template stays, which spares the next run of the same size
    // the load.
    QDir(koren() + QStringLiteral("/FIRMA24")).removeRecursively();
    return 0;
}
