// The journal browse, search and filter over a journal of 1,000,000 rows with all its indexes
// (--rows=N changes the size). Ends with "seconds_open" (the browse shown with its count),
// "seconds_search_miss" (a search that finds nothing), "seconds_filter_all" (every row into the
// filter's work table) and "ratio filter" (the filter run / INSERT…SELECT of the same rows).
#include "bench/common/figures.h"
#include "ledger/browse/journal_browse_form.h"
#include "ledger/browse/journal_filter.h"
#include "ledger/browse/journal_search.h"
#include "ledger/journal/journal.h"
#include "platform/db/sql.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// May be changed by --rows in main. denik() compares it with the stored row count, so it has to be
// final before the first call of denik().
qint64 g_radku = 1000000;
// Closed before the program ends, so the engine folds its write-ahead log back into the file.
std::unique_ptr<db::Database> g_denik;

QString slozkaFirmy()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_data/FIRMA24");
}

framework::Firma firma()
{
    framework::Firma f;
    f.nazev = QStringLiteral("FIRMA24");
    f.slozka = slozkaFirmy();
    f.rok = 2024;
    f.hlavicka = QStringLiteral("Zkušební  |  2024  |  FIRMA24");
    return f;
}

// Returns the open journal, or opens the one on disk and keeps it if it has exactly g_radku rows.
// Otherwise the table is dropped and generated anew. Only the number of rows is compared, so after
// a change to the generated values the old folder must be deleted by hand.
db::Database &denik()
{
    if (g_denik)
        return *g_denik;
    g_denik = [] {
        const QString ucet = slozkaFirmy() + QStringLiteral("/Ucet");
        QDir().mkpath(ucet);
        auto db = std::make_unique<db::Database>(ucet);
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == g_radku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        // The sort indexes are built after the load, which is faster than keeping them up.
        db::TableDef def = ledger::uctovanoDef();
        // The full list is copied before the other indexes are struck out of def; the loop after
        // the load adds them back from this copy.
        const std::vector<db::IndexDef> indexy = def.indexes;
        std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
        db->createTable(def);
        // A fixed seed, so each generation gives the same rows.
        QRandomGenerator rnd(31);
        {
            db::Transaction tx(*db);
            ledger::PripojovaniDoDeniku pripoj(*db);
            for (qint64 n = 0; n < g_radku; ++n) {
                ledger::UcetniZaznam z;
                // Every 50th row belongs to the year before and every 40th has month 0: 20,000 and
                // 25,000 of a million rows.
                z.Rok_zuctovani = n % 50 == 0 ? 2023 : 2024;
                z.Mesic_zuctovani = n % 40 == 0 ? 0 : 1 + int(n % 12);
                z.Davka = 1 + int(n % 7);
                // Four rows in succession share a document number: rows 0 to 3 have 0, rows 4 to 7
                // have 1.
                z.Doklad = int(n / 4);
                // The day stays within 1 to 28, so the date is valid in February too.
                z.Datum_Zuctovani = QDate(2024, 1 + int(n % 12), 1 + int(n % 28));
                z.Su = 211 + int(rnd.bounded(400));
                z.Au = int(rnd.bounded(5));
                // From 0.00 to 9999.99, put on the credit side in odd rows and on the debit side
                // in even ones. It is not negative, which BM_SearchMiss relies on.
                const double castka = rnd.bounded(1000000) / 100.0;
                (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = castka;
                z.Kcs = castka;
                z.Text = QStringLiteral("Zápis %1").arg(n % 1000);
                z.Puvod = QStringLiteral("bench");
                pripoj.pripoj(z);
            }
            tx.commit();
        }
        for (const db::IndexDef &i : indexy)
            if (!i.primary)
                db->addIndex(ledger::tabulkaUctovano(), i);
        return db;
    }();
    return *g_denik;
}

void BM_Open(benchmark::State &state)
{
    // Called ahead of the loop, so that neither opening nor generating the journal is timed.
    denik();
    for (auto _ : state) {
        ledger::TForm13 f(firma());
        f.show();
        // Lets the events queued by show() run before the label is read. The label is used without
        // a null test, so the form must have a child named lbPocetZaznamu.
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.findChild<QLabel *>(QStringLiteral("lbPocetZaznamu"))->text());
    }
}

void BM_SearchMiss(benchmark::State &state)
{
    db::Database &d = denik();
    db::Cursor kurzor(d, ledger::tabulkaUctovano(), QStringLiteral("By_Tr1"));
    ledger::ParametryHledani p;
    // The journal holds no negative amount, so this finds nothing. If the generator ever writes
    // -1, the benchmark no longer measures a miss.
    p.kcs = QStringLiteral("-1");
    p.obdobi = ledger::ParametryHledani::Obdobi::Oboji;
    for (auto _ : state)
        benchmark::DoNotOptimize(ledger::hledej(d, kurzor, p, 2024));
}

void BM_FilterAll(benchmark::State &state)
{
    db::Database &d = denik();
    db::Cursor kurzor(d, ledger::tabulkaUctovano(), QStringLiteral("Index1"));
    ledger::ZadaniFiltru z;
    z.stavK11 = true;
    const ledger::MezeFiltru m = ledger::nastav_meze(z);
    for (auto _ : state) {
        auto v = ledger::zpracuj_podklady(d, kurzor, m, 2024, [](int, int) { return true; });
        benchmark::DoNotOptimize(v->radku);
    }
}

void BM_InsertSelect(benchmark::State &state)
{
    db::Database &d = denik();
    // The counter is left out, so the values of Pocitadlo are not copied over, and so are fields
    // without a member. The one list serves as both target and source columns, which keeps the two
    // in the same order.
    QStringList pole;
    for (const db::Field<ledger::UcetniZaznam> &f : ledger::filtrovane().fields())
        if (!f.counter() && f.hasMember())
            pole << f.name();
    // The first index must be the primary one: it is created with the table, and the rest are
    // added after the rows are in.
    std::vector<db::IndexDef> razeni = ledger::filtrovaneIndexy();
    const std::vector<db::IndexDef> primarni{razeni.front()};
    razeni.erase(razeni.begin());
    for (auto _ : state) {
        // Filled first and indexed after, as the filter does.
        db::WorkTable t(d, QStringLiteral("F"), ledger::filtrovane().tableDef().fields, primarni);
        db::Transaction tx(d);
        d.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM Uctovano ORDER BY Pocitadlo")
                   .arg(db::quoteIdentifier(t.name()), pole.join(QLatin1Char(','))));
        tx.commit();
        for (const db::IndexDef &i : razeni)
            d.addIndex(t.name(), i);
    }
}

BENCHMARK(BM_Open)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SearchMiss)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FilterAll)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_InsertSelect)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Has to come before denik(), since the number of rows decides whether the stored journal is
    // kept or built again.
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    denik();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    const double filtr = medians.real("BM_FilterAll");
    bench::figure("seconds_open", medians.real("BM_Open"));
    bench::figure("seconds_search_miss", medians.real("BM_SearchMiss"));
    bench::figure("seconds_filter_all", filtr);
    bench::figure("ratio filter", bench::ratio(filtr, medians.real("BM_InsertSelect")), 2);
    // Done by hand here, while the application object still exists; left to the end of the
    // program, it would happen after app is gone.
    g_denik.reset();
    return 0;
}
