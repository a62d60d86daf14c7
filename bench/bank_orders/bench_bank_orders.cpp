// The bank-order run over books 1 to 9 of 20,000 rows each: every book read into the work table of
// payable items, and 5,000 chosen payments recorded in the books. Ends with "load_seconds <s>" and
// "record_seconds <s>".
#include "bench/common/figures.h"
#include "invoicing/bankorders/payment_choice.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKnih = 9;
constexpr int kRadkuKnihy = 20000;
constexpr int kPlateb = 5000;
constexpr int kRok = 2025;

// Amounts from 100.00 to 1099.99 that depend only on the row number: row 3 gives 100 + 111 / 100 =
// 101.11.
double castka(int radek) { return 100 + (radek * 37 % 100000) / 100.0; }

// Opens the books once and fills them only when needed. Book 9 is written last and all nine are
// committed together, so its row count stands for the rest. A change to the generated values alone
// doesn't refill them; the data folder has to be deleted first.
db::Database &faktury()
{
    static db::Database *d = [] {
        const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/bank_orders_data");
        QDir().mkpath(s);
        auto *db = new db::Database(s);
        if (db->tableExists(invoicing::tabulkaKnihy(kKnih)) && db->rowCount(invoicing::tabulkaKnihy(kKnih)) == kRadkuKnihy)
            return db;
        db::Transaction t(*db);
        for (int n = 1; n <= kKnih; ++n) {
            db->dropTable(invoicing::tabulkaKnihy(n));
            invoicing::zaloz_knihu_faktur(*db, n);
            db::Query q = db->query(QStringLiteral("INSERT INTO %1 (Por_cislo, Rok, Cfa, Fakturovano, Zbyva, Za_co, Ucet, "
                                                   "Zapl1_datum, Zapl1_Kcs, blok) VALUES (?, ?, ?, ?, ?, 'Materiál', ?, ?, ?, ?)")
                                        .arg(invoicing::tabulkaKnihy(n)));
            for (int i = 0; i < kRadkuKnihy; ++i) {
                const int r = (n - 1) * kRadkuKnihy + i;
                // A third paid in part on a day of March, a tenth paid in full, a few blocked.
                const bool castecne = r % 3 == 0, cela = r % 10 == 1;
                const double f = castka(r);
                // Full payment wins where both apply, as for r = 21. Row 3 is paid by half, 50.555
                // of 101.11, and the same amount remains.
                const double zaplaceno = cela ? f : castecne ? f / 2 : 0;
                q.bind(1, i + 1).bind(2, kRok).bind(3, 100000 + r).bind(4, f).bind(5, f - zaplaceno);
                q.bind(6, QStringLiteral("%1").arg(1000000 + r));
                // The remainder by 28 keeps the day between 1 and 28. An unpaid row gets a null
                // date.
                q.bind(7, zaplaceno > 0 ? QStringLiteral("%1.3.2025").arg(1 + r % 28) : QString());
                q.bind(8, zaplaceno).bind(9, r % 50 == 7);
                q.exec();
            }
        }
        t.commit();
        return db;
    }();
    return *d;
}

// Fills the work table from all nine books and returns its row count. The index is made after the
// last book, so it is built once and not updated with each row; BM_Record needs it under this
// name.
int nacti(db::Database &db, const QString &pracovni)
{
    invoicing::MinulaPlatba m;
    for (int n = 1; n <= kKnih; ++n)
        invoicing::Nacti_data_pro_prikazy(db, n, pracovni, {}, m);
    invoicing::zajisti_index(db, pracovni, QStringLiteral("By_tr1"));
    return int(db.rowCount(pracovni));
}

void BM_Load(benchmark::State &state)
{
    db::Database &db = faktury();
    for (auto _ : state) {
        auto pr = invoicing::zaloz_pracovni_tabulku(db);
        benchmark::DoNotOptimize(nacti(db, pr->name()));
        state.PauseTiming(); // dropping the table is not part of the reading
        pr.reset();
        state.ResumeTiming();
    }
}

// Times only zapis_platby. The work table, the choice of payments and the undoing all fall in
// paused sections.
void BM_Record(benchmark::State &state)
{
    db::Database &db = faktury();
    for (auto _ : state) {
        state.PauseTiming();
        auto pr = invoicing::zaloz_pracovni_tabulku(db);
        nacti(db, pr->name());
        // Picks the first 5,000 rows, provided Pocitadlo counts from 1 in the new table, and pays
        // each one's whole remainder.
        db.exec(QStringLiteral("UPDATE %1 SET Kolik_zaplatime = Zbyva WHERE Pocitadlo <= %2").arg(pr->name()).arg(kPlateb));
        // The books go back after each repetition.
        auto t = std::make_unique<db::Transaction>(db);
        state.ResumeTiming();
        const auto v = invoicing::zapis_platby(db, pr->name(), QStringLiteral("By_tr1"), QStringLiteral("10.04.2025"), -1);
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        // The transaction was never committed, so destroying it takes the payments back and the
        // next repetition meets the same books. The measured time therefore contains no commit.
        t.reset();
        pr.reset();
        state.ResumeTiming();
    }
}

// One iteration in each of three repetitions, from which main prints the median.
BENCHMARK(BM_Load)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Record)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Called before the benchmarks so that a first filling of the books isn't timed.
    faktury();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("load_seconds", medians.real("BM_Load"));
    bench::figure("record_seconds", medians.real("BM_Record"));
    return 0;
}
