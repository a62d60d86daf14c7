// The cut of stock movements over 500,000 movements with all their indexes (--rows=N changes the
// size): the last 10,000 cut, the price list rolled back and the file rebuilt, against one
// INSERT…SELECT of the kept rows into a table with the movements' indexes in the same run
// ("ratio_copy").
#include "bench/common/figures.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "service/assets/stock_cut.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// The row count has to be settled before zalozVzor runs, because the template's size and the cut
// point of both benchmarks are derived from it.
qint64 g_radku = 500000;
constexpr int kPolozek = 2000;
constexpr qint64 kUseknout = 10000;

QString koren() { return QCoreApplication::applicationDirPath() + QStringLiteral("/stock_cut_data"); }
QString vzor() { return koren() + QStringLiteral("/vzor"); }
QString prace() { return koren() + QStringLiteral("/FIRMA24/Zasoby"); }

// Makes the template that obnov copies for each run. One left by an earlier run is kept when its
// row count equals g_radku, so a different --rows rebuilds it from scratch.
void zalozVzor()
{
    QDir().mkpath(vzor());
    db::Database d(vzor());
    if (d.tableExists(inventory::tabulkaPohyby()) && d.rowCount(inventory::tabulkaPohyby()) == g_radku)
        return;
    d.dropTable(inventory::tabulkaPohyby());
    d.dropTable(inventory::tabulkaCenik());
    inventory::zaloz_cenik(d);
    db::TableDef def = inventory::pohybyDef();
    const std::vector<db::IndexDef> indexy = def.indexes;
    // Only the primary index exists during the load; the others are added after the commit, which
    // spares updating them row by row.
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    {
        db::Transaction tx(d);
        for (int i = 0; i < kPolozek; ++i) {
            inventory::PolozkaCeniku c;
            // Store, group and item number follow from i by the same formulas as in the movements
            // below, so each movement has its price list row: i = 7 gives store 2, group 3,
            // POL00007.
            c.sklad = 1 + i % 3;
            c.mat_sk = 1 + i % 5;
            c.Nomenklatura = QStringLiteral("POL%1").arg(i, 5, 10, QLatin1Char('0'));
            c.mnozstvi = 1e6;
            c.Kcs_celkem = 1e7;
            c.cena_skladova = 10;
            inventory::cenik().insert(d, c);
        }
        db::Query q = d.query(inventory::pohyby().insertSql());
        for (qint64 n = 0; n < g_radku; ++n) {
            const int i = int(n % kPolozek);
            inventory::Pohyb p;
            // Spreads the rows over periods 1 to 12 in rising order: with 500,000 rows n = 0 gives
            // 1 and n = 499,999 gives 1 + 11 = 12. The days stop at 28, so the date is valid in
            // February too.
            p.ucetni_obdobi = 1 + int((n * 12) / g_radku);
            p.pohyb = n % 3 ? 51 : 1;
            p.datum = QDate(2024, p.ucetni_obdobi, 1 + int(n % 28));
            p.sklad = 1 + i % 3;
            p.mat_sk = 1 + i % 5;
            p.Nomenklatura = QStringLiteral("POL%1").arg(i, 5, 10, QLatin1Char('0'));
            p.Nazev = QStringLiteral("Položka %1").arg(i);
            p.MJ = QStringLiteral("ks");
            p.doklad = qint32(n / 5);
            p.mnozstvi = n % 3 ? -1.5 : 4.25;
            p.cena = 10;
            p.celkem_Kc = p.mnozstvi * 10;
            p.Stredisko = int(n % 4);
            inventory::pohyby().bindInsert(q, p);
            q.exec();
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(inventory::tabulkaPohyby(), i);
}

// A fresh copy for every run: the cut changes it.
std::unique_ptr<db::Database> obnov()
{
    QDir(koren() + QStringLiteral("/FIRMA24")).removeRecursively();
    QDir().mkpath(prace());
    {
        // The inner scope closes the template before the copy is opened.
        db::Database v(vzor());
        v.snapshotTo(prace() + QLatin1Char('/') + db::Database::fileName());
    }
    return std::make_unique<db::Database>(prace());
}

// Times f alone: making the copy before it and closing the database after it both happen while the
// clock is paused.
template <typename F>
void mer(benchmark::State &state, F &&f)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto d = obnov();
        state.ResumeTiming();
        f(*d);
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
}

void BM_Cut(benchmark::State &state)
{
    mer(state, [&](db::Database &d) {
        // The first counter to go: 500,000 - 10,000 + 1 = 490,001, which leaves 490,000 rows.
        // BM_CopySql copies the rows below the same counter.
        const auto r = service::usekniPohyby(d, g_radku - kUseknout + 1, {});
        if (!r || !r->zmeneno)
            state.SkipWithError("cut failed");
    });
}

void BM_CopySql(benchmark::State &state)
{
    mer(state, [&](db::Database &d) {
        db::TableDef def = inventory::pohybyDef();
        def.name = QStringLiteral("Kopie");
        d.createTable(def);
        QStringList pole;
        for (const db::FieldDef &f : def.fields)
            if (f.type != db::FieldType::AutoInc)
                pole << f.name;
        d.exec(QStringLiteral("INSERT INTO Kopie (%1) SELECT %1 FROM Pohyby WHERE Pocitadlo < :od ORDER BY Pocitadlo")
                   .arg(pole.join(QLatin1Char(','))),
               {{QStringLiteral("od"), g_radku - kUseknout + 1}});
    });
}

// One iteration per repetition, so each of the three measurements starts from a fresh copy.
BENCHMARK(BM_Cut)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CopySql)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 2 * kUseknout);
    zalozVzor();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("ratio_copy", bench::ratio(medians.real("BM_Cut"), medians.real("BM_CopySql")), 2);
    // Only the working copy goes; the template stays for the next run.
    QDir(koren() + QStringLiteral("/FIRMA24")).removeRecursively();
    return 0;
}
