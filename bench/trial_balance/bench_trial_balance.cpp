// Trial balance run over a journal of 1,000,000 rows (12 months, 500 accounts, 20 cost centres),
// against summing the same journal with one SQL GROUP BY. Ends with "seconds <s>" (the run) and
// "ratio groupby <run / GROUP BY>".
#include "bench/ratio_report.h"
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_sums.h"
#include "ledger/journal/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>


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

BENCHMARK(BM_TrialBalanceRun)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_TrialBalanceRunWithOverheads)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_PlainGroupBy)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    denik();
    bench::spustAVypis("BM_TrialBalanceRun", "BM_PlainGroupBy");
    return 0;
}
