// The full journal check (summary mode and all three boxes) over a journal of 1,000,000 rows
// (12 months, 500 accounts, 20 cost centres, 100 performances, 20 subledger accounts), against a
// plain SQL read of the same rows in By_Tr3 order. Ends with "seconds <s>" (the check) and
// "ratio scan <check / plain read>".
#include "ledger/check/journal_check.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace ledger;

namespace {

constexpr qint64 kRadku = 1000000;
constexpr int kUctu = 500;

QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/journal_check_data");
}

// Synthetic accounts 100..892 in steps of 8, five analytic accounts each: 500 to 599 are costs,
// 600 to 699 revenues, 300 to 399 the subledger.
std::pair<int, int> ucet(int k)
{
    // Five successive numbers share a synthetic account: 0 gives 100 and 0, 7 gives 108 and 2, and
    // 499 gives 892 and 4.
    return {100 + k / 5 * 8, k % 5};
}

// Used both by naplnDenik and by the check, so the two class the accounts alike. The customer
// accounts are 300 to 372 and the supplier accounts 380 to 452, in the same steps of 8 as ucet(),
// so all twenty exist in the chart.
RidUcet ridiciZaznam()
{
    RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    for (int i = 0; i < 10; ++i) {
        rid.ucty_odberatelu[size_t(i)] = qint16(300 + i * 8);
        rid.ucty_dodavatelu[size_t(i)] = qint16(380 + i * 8);
    }
    return rid;
}

void naplnRegistry(db::Database &d)
{
    zaloz_osnovu(d);
    zaloz_vykony(d);
    zaloz_kalkulacni_jednotky(d);
    db::Transaction tx(d);
    // Shared by the accounts and the performances. Every 50th entry ends its range at 9 instead of
    // 17, which concerns 10 accounts and 2 performances. Centre 18, which naplnDenik draws as
    // well, is in neither the places nor the range of any entry.
    auto strediska = [](int k) {
        // Centres 0 and 19 by place, 1 to 17 by range; some entries allow fewer.
        QVariantMap m{{QStringLiteral("St1"), 0}, {QStringLiteral("St2"), 19}, {QStringLiteral("Stod"), 1},
                      {QStringLiteral("Stdo"), k % 50 == 0 ? 9 : 17}};
        // Unused places hold -1, because 0 is itself a centre.
        for (int i = 3; i <= 10; ++i)
            m.insert(QStringLiteral("St%1").arg(i), -1);
        return m;
    };
    for (int k = 0; k < kUctu; ++k) {
        QVariantMap m = strediska(k);
        m.insert(QStringLiteral("Su"), ucet(k).first);
        m.insert(QStringLiteral("Au"), ucet(k).second);
        m.insert(QStringLiteral("Nazev"), QStringLiteral("Účet %1").arg(k));
        db::Cursor c(d, QStringLiteral("Osnova"));
        c.append();
        for (auto it = m.begin(); it != m.end(); ++it)
            c.setValue(it.key(), it.value());
        c.post();
    }
    // Numbers 0 to 99, the same range from which naplnDenik draws.
    for (int v = 0; v < 100; ++v) {
        QVariantMap m = strediska(v);
        m.insert(QStringLiteral("Vykon"), v);
        m.insert(QStringLiteral("Text"), QStringLiteral("Výkon %1").arg(v));
        db::Cursor c(d, QStringLiteral("Vykony"));
        c.append();
        for (auto it = m.begin(); it != m.end(); ++it)
            c.setValue(it.key(), it.value());
        c.post();
    }
    // Units 1 to 50 cover what naplnDenik writes: every tenth row gets i % 60, which is 0, 10, 20,
    // 30, 40 or 50.
    for (int j = 1; j <= 50; ++j)
        d.exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (:c, 'jednotka')"), {{QStringLiteral("c"), j}});
    tx.commit();
}

// Documents of four rows, months taken in turn so that the By_Tr3 order differs from the writing
// order; every thousandth document does not balance and one subledger row in 500 lies in the next month.
void naplnDenik(db::Database &d)
{
    db::TableDef def = uctovanoDef();
    // The other indexes are copied before the list is cut to its first entry, and they are added
    // after the load. The first entry must therefore be the one the table needs from the start.
    const std::vector<db::IndexDef> indexy(def.indexes.begin() + 1, def.indexes.end());
    def.indexes.resize(1);
    d.createTable(def);
    // The seed is fixed, but some draws below happen only for certain accounts, so a change to any
    // condition shifts all the random values after it.
    QRandomGenerator rnd(24);
    const RidUcet rid = ridiciZaznam();
    const TridyUctu tridy(rid);
    db::Transaction tx(d);
    db::Query q = d.query(QStringLiteral(
        "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, Vykon, "
        "Kcs_MD, Kcs_Dal, Kalk_jed, Text, Puvod) VALUES (2024, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Zápis', 'bench')"));
    for (qint64 i = 0; i < kRadku; ++i) {
        const qint64 dokladCelkem = i / 4;
        // Document 13 of the whole, rows 52 to 55, becomes document 2 of month 2: 13 % 12 + 1 and
        // 13 / 12 + 1.
        const int mesic = int(dokladCelkem % 12) + 1;
        const int doklad = int(dokladCelkem / 12) + 1;
        const auto [su, au] = ucet(int(rnd.bounded(kUctu)));
        const int st = int(rnd.bounded(20));
        // Drawn only for accounts that need a performance; the others get 0.
        const int vykon = tridy.vykonNutny(su) ? int(rnd.bounded(100)) : 0;
        const double castka = double(dokladCelkem % 997 + 1);
        const bool md = i % 4 < 2;
        // The first two rows of a document are debits and the last two credits of the same amount,
        // so it balances. In documents 0, 1000, 2000 and so on the last row is 0.5 short: document
        // 1000 has 4 + 4 against 4 + 3.5. That makes 250 of the 250,000.
        const double dal = !md && dokladCelkem % 1000 == 0 && i % 4 == 3 ? castka - 0.5 : castka;
        QDate datum(2024, mesic, 1 + int(i % 28));
        // The random number is drawn for subledger accounts alone. The day is at most 28, so the
        // next month has it too, and a December date moves to January 2025.
        if (tridy.saldokontni(su) && rnd.bounded(500) == 0)
            datum = datum.addMonths(1);
        // The positions count from 1 and follow the question marks in the statement; year, batch,
        // text and origin are written into it as constants.
        q.bind(1, mesic).bind(2, datum).bind(3, doklad).bind(4, su).bind(5, au).bind(6, st).bind(7, vykon);
        q.bind(8, md ? castka : 0.0).bind(9, md ? 0.0 : dal).bind(10, i % 10 == 0 ? int(i % 60) : 0);
        q.exec();
    }
    tx.commit();
    for (const db::IndexDef &x : indexy)
        d.addIndex(QStringLiteral("Uctovano"), x);
}

// The generated company is kept beside the benchmark and reused while its journal is complete.
db::Database &ucetniSlozka()
{
    static db::Database *d = [] {
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        // The registers are filled before the journal, so a journal with all its rows means that
        // they were written too. Only the count is compared: after a change to the generated data
        // the folder must be deleted.
        if (db->tableExists(tabulkaUctovano()) && db->rowCount(tabulkaUctovano()) == kRadku)
            return db;
        // All four go together, since the two filling functions create them again from nothing.
        for (const char *t : {"Uctovano", "Osnova", "Vykony", "Kalk_jed"})
            db->dropTable(QString::fromLatin1(t));
        naplnRegistry(*db);
        naplnDenik(*db);
        return db;
    }();
    return *d;
}

// Mean seconds of one run of each benchmark, for the closing lines.
std::map<std::string, double> g_sekund;

// Times each pass with a clock of its own, because main needs the means after the library has
// finished. The mean is stored under jmeno, and main must look it up by the same name.
template <class Beh>
void zmer(benchmark::State &state, const std::string &jmeno, const Beh &beh)
{
    double celkem = 0;
    int behu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        beh();
        celkem += double(t.nsecsElapsed()) / 1e9;
        ++behu;
    }
    g_sekund[jmeno] = behu > 0 ? celkem / behu : 0.0;
}

void BM_FullCheck(benchmark::State &state)
{
    db::Database &d = ucetniSlozka();
    // The lists and the control record are prepared before timing, so only the check itself is
    // measured.
    const Seznamy seznamy = nactiSeznamy(d);
    const RidUcet rid = ridiciZaznam();
    qint64 kroku = 0;
    size_t nalezu = 0;
    zmer(state, "kontrola", [&] {
        const VysledekKontroly v = proved_kontrolu(d, 2024, seznamy, rid, VolbyKontroly{}, [&](int, qint64, qint64) {
            ++kroku;
            return true;
        });
        // Assigned afresh in each pass, so the counter shows the findings of one check and not the
        // sum of three.
        nalezu = v.seznamy[0].size() + v.seznamy[1].size() + v.seznamy[2].size() + v.seznamy[3].size();
        benchmark::DoNotOptimize(nalezu);
    });
    state.counters["findings"] = double(nalezu);
}

void BM_PlainRead(benchmark::State &state)
{
    db::Database &d = ucetniSlozka();
    zmer(state, "cteni", [&] {
        // Takes the rows of 2024 without month 0, which is every row naplnDenik writes.
        db::Query q = d.query(QStringLiteral(
            "SELECT Pocitadlo, Mesic_zuctovani, Doklad, Su, Kcs_MD, Kcs_Dal, Kalk_jed, Datum_zuctovani FROM Uctovano "
            "WHERE Rok_zuctovani = :rok AND Mesic_zuctovani <> 0 "
            "ORDER BY Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo"));
        q.bind(QStringLiteral("rok"), 2024);
        double soucet = 0;
        qint64 n = 0;
        while (q.next()) {
            // Each selected column is fetched and goes into a total handed to DoNotOptimize, so
            // that the compiler can't drop the reading.
            n += q.integer(0) + q.integer(1) + q.integer(2) + q.integer(3) + q.integer(6);
            soucet += q.number(4) - q.number(5);
            n += q.text(7).size();
        }
        benchmark::DoNotOptimize(soucet);
        benchmark::DoNotOptimize(n);
    });
}

BENCHMARK(BM_FullCheck)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Generates or opens the data before the benchmarks run; otherwise the first of them would do
    // it.
    ucetniSlozka();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark left out by a command-line filter has no entry, and the look-up then gives 0.
    // For that reason the ratio is printed as 0.00 when there is no plain read to divide by.
    const double kontrola = g_sekund["kontrola"];
    const double cteni = g_sekund["cteni"];
    std::printf("seconds %.3f\n", kontrola);
    std::printf("ratio scan %.2f\n", cteni > 0 ? kontrola / cteni : 0.0);
    return 0;
}
