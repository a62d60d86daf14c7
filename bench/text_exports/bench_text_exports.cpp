// The journal text exports over a journal of 1,000,000 rows with all its indexes (--rows=N
// changes the size), each against one plain scan of the same columns in the same order:
// "ratio_uc_pol" (every row of the year written to Uc_pol.txt) and "ratio_obraty" (the turnover
// file in account order).
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "service/textexports/journal_text_exports.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Times two journal exports and, for each, a plain query to compare it with. zalozDenik builds the
// journal on disk with g_radku rows, so main takes the row count from the arguments first and runs
// the benchmarks last. Connections are opened outside the timed loops. main sets each export's
// median against that of its scan, then deletes the folder.
qint64 g_radku = 1000000;

QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/text_exports_data"); }

void zalozDenik()
{
    QDir().mkpath(slozka());
    db::Database d(slozka());
    // Only the row count is compared, so a table of the right size is taken as it is. As main
    // deletes the folder at its end, this finds a journal only after a run that did not get that
    // far.
    if (d.tableExists(ledger::tabulkaUctovano()) && d.rowCount(ledger::tabulkaUctovano()) == g_radku)
        return;
    d.dropTable(ledger::tabulkaUctovano());
    db::TableDef def = ledger::uctovanoDef();
    // Keeps the full list before the secondary indexes are erased from def; they are added after
    // the fill, so the inserts need not maintain them row by row.
    const std::vector<db::IndexDef> indexy = def.indexes;
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    {
        db::Transaction tx(d);
        ledger::PripojovaniDoDeniku pripoj(d);
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = n % 50 == 0 ? 2023 : 2024;
            // Every fortieth row goes to month 0; the others climb with n: of 1,000,000 rows, n =
            // 500,001 gives 1 + 6 = 7 and the last gives 12. The date skips the 0 case, as no date
            // has month 0.
            z.Mesic_zuctovani = n % 40 == 0 ? 0 : 1 + int((n * 12) / g_radku);
            z.Doklad = int(n / 4);
            z.Datum_Zuctovani = QDate(2024, 1 + int((n * 12) / g_radku), 1 + int(n % 28));
            z.Su = 211 + int(n % 400);
            z.Au = int(n % 3);
            z.St = int(n % 10);
            (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = double(n % 100000) / 100.0;
            z.Kcs = double(n % 100000) / 100.0;
            z.Text = QStringLiteral("Zápis %1").arg(n % 1000);
            z.A1 = QStringLiteral("Dřevo a.s.");
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(ledger::tabulkaUctovano(), i);
}

void projdi(benchmark::State &state, const QString &sql)
{
    db::Database d(slozka());
    for (auto _ : state) {
        db::Query q(d, sql);
        double soucet = 0;
        // Fetches each non-null value as text, so the scan pays for reading the columns and not
        // just for stepping.
        while (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                soucet += q.isNull(i) ? 0 : q.text(i).size();
        benchmark::DoNotOptimize(soucet);
    }
}

void BM_UcPol(benchmark::State &state)
{
    db::Database d(slozka());
    const service::MezeUcPol meze = service::MezeUcPol::vychozi();
    for (auto _ : state)
        if (!service::zapisUcPol(d, 2024, slozka(), meze))
            state.SkipWithError("export failed");
}

void BM_UcPolScan(benchmark::State &state)
{
    // Has no year filter, so it also reads the 2023 rows, one in fifty, while the export is asked
    // for 2024.
    projdi(state, QStringLiteral("SELECT Rok_zuctovani, Mesic_zuctovani, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, "
                                 "Kcs_MD, Kcs_Dal, Kcs, Text, Kalk_jed, Nj1, Nj2, Cfa, A1, A2, A3, A4 "
                                 "FROM Uctovano ORDER BY Pocitadlo"));
}

void BM_Obraty(benchmark::State &state)
{
    db::Database d(slozka());
    for (auto _ : state)
        if (!service::zapisObraty(d, 2024, slozka()))
            state.SkipWithError("export failed");
}

void BM_ObratyScan(benchmark::State &state)
{
    projdi(state, QStringLiteral("SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Kcs_MD, Kcs_Dal FROM Uctovano "
                                 "ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo"));
}

BENCHMARK(BM_UcPol)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UcPolScan)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Obraty)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ObratyScan)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 30000);
    // Needs the final g_radku, and must finish before the benchmarks open the journal.
    zalozDenik();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("ratio_uc_pol", bench::ratio(medians.real("BM_UcPol"), medians.real("BM_UcPolScan")), 2);
    bench::figure("ratio_obraty", bench::ratio(medians.real("BM_Obraty"), medians.real("BM_ObratyScan")), 2);
    QDir(slozka()).removeRecursively();
    return 0;
}
