// The late-payment interest run over a journal of 1,000,000 rows, 100,000 of them payments on 311
// (each with its invoice row), half of them late. Ends with "seconds <s>" (one run) and
// "ratio join <run / one SQL join of the payments to their invoices>".
#include "bench/common/figures.h"
#include "invoicing/interest/late_interest.h"
#include "ledger/journal/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Measures the interest run of the application against one SQL join over the same journal, and
// main divides the two medians. denik() supplies the journal, filling it only when the table is
// absent or has another row count, and main calls it before the benchmarks so that neither
// measurement includes the filling. The run also needs a second database, which beh() opens for
// its work file.
constexpr qint64 kRadkuDeniku = 1000000;
constexpr int kPlateb = 100000;

// Creates the folder as well as naming it, so a database can be opened there at once.
QString slozka(const char *jmeno)
{
    const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/interest_data/") + QString::fromLatin1(jmeno);
    QDir().mkpath(s);
    return s;
}

db::Database &denik()
{
    static db::Database *d = [] {
        auto *db = new db::Database(slozka("Ucetnictvi"));
        // A journal kept from an earlier run is reused on its row count alone. After a change to
        // the filling code that keeps the count, the data folder has to be removed for the change
        // to show.
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == kRadkuDeniku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        db->createTable(ledger::uctovanoDef());
        db::Transaction t(*db);
        db::Query q = db->query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Su, Au, St, Dod_odb, Kcs_MD, Kcs_Dal, "
            "Cfa, Datum_Zuctovani, Datum_splatnosti, Text, Puvod) VALUES (2025, 1, 1, ?1, ?2, 0, 0, ?3, ?4, ?5, ?6, ?7, ?8, "
            "'Zápis', 'bench')"));
        const QDate splatno(2025, 3, 31);
        qint64 n = 0;
        // n is both the document number of the row and the count of rows written so far, which the
        // last loop relies on to stop at the total.
        auto vloz = [&](int su, int odb, double md, double dal, double cfa, const QDate &kdy, const QDate &spl) {
            q.bind(1, int(n)).bind(2, su).bind(3, odb).bind(4, md).bind(5, dal).bind(6, cfa);
            q.bindDate(7, kdy).bindDate(8, spl);
            q.exec();
            ++n;
        };
        // The fixed seed gives the same amounts and accounts at each filling, so times stay
        // comparable.
        QRandomGenerator rnd(95);
        for (int i = 0; i < kPlateb; ++i) {
            const int odb = 1 + i % 5000;
            vloz(311, odb, 1000 + i % 977, 0, 250000 + i, splatno.addDays(-30), splatno);
            // Every tenth row of the rest is interleaved, so invoices and payments lie apart.
            for (int k = 0; k < 3; ++k)
                vloz(501 + int(rnd.bounded(80)), 0, rnd.bounded(100000) / 100.0, 0, 0, splatno, QDate());
        }
        // Each payment repeats the customer, amount and Cfa of invoice i, which makes the pair
        // unique. Odd i pays late: i = 61 comes 1 + 1 = 2 days after the due date, on 2 April.
        // Even i pays on time: i = 4 comes four days early and i = 10 on the due date itself.
        for (int i = 0; i < kPlateb; ++i)
            vloz(311, 1 + i % 5000, 0, 1000 + i % 977, 250000 + i, splatno.addDays(i % 2 ? 1 + i % 60 : -(i % 10)), QDate());
        // Invoices with their three filler rows and the payments make 500,000 rows; this adds the
        // other 500,000 on accounts 501 to 580.
        while (n < kRadkuDeniku)
            vloz(501 + int(rnd.bounded(80)), 0, rnd.bounded(100000) / 100.0, 0, 0, splatno, QDate());
        t.commit();
        return db;
    }();
    return *d;
}

// Opens the second database and creates a work file anew in each call, so both are part of the
// measured time. A failed load comes back as -1.
int beh()
{
    db::Database ucet(slozka("Ucet"));
    const auto prace = invoicing::Zaloz_pracovni_soubor_pro_uroky(ucet);
    return invoicing::Nahraj_hodnoty_z_ucetnictvi(denik(), ucet, prace->name(), {-1, -1, -1, -1, -1}).value_or(-1);
}

// The same selection as one statement: the invoice keys found once, joined to the payments.
qint64 spojeni()
{
    // f.n = 1 drops keys shared by several invoices, and the strict comparison drops payments made
    // on the due date. On this data f holds 100,000 keys and the join counts the 50,000 late
    // payments.
    return denik()
        .scalar(QStringLiteral(
            "WITH f AS (SELECT Au, St, Dod_odb, Cfa, COUNT(*) AS n, MAX(Datum_splatnosti) AS splatnost FROM Uctovano "
            "WHERE Su = 311 AND Kcs_Dal = 0 GROUP BY Au, St, Dod_odb, Cfa) "
            "SELECT COUNT(*) FROM Uctovano p JOIN f ON f.Au = p.Au AND f.St = p.St AND f.Dod_odb = p.Dod_odb "
            "AND f.Cfa = p.Cfa WHERE p.Su = 311 AND p.Kcs_Dal >= 0.001 AND f.n = 1 "
            "AND p.Datum_Zuctovani > f.splatnost AND UPPER(p.Text) NOT LIKE '%@U@%'"))
        .toLongLong();
}

void BM_InterestRun(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(beh());
}

void BM_InterestJoin(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(spojeni());
}

BENCHMARK(BM_InterestRun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_InterestJoin)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    denik();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    const double s = medians.real("BM_InterestRun");
    const double j = medians.real("BM_InterestJoin");
    bench::figure("seconds", s);
    bench::figure("ratio join", bench::ratio(s, j));
    // One more run, outside the timing, just to get the number of items to print.
    std::printf("items %d\n", beh());
    return 0;
}
