// The VAT return's computation over a year of 200,000 journal rows, a third of them with VAT
// entries in one of the three rate groups, and a few row rules. Goal: under 1 s.
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/vat/vat_return.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {

constexpr qint64 kRadku = 200000;

// Lies beside the executable, so the data survive from one start to the next.
QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vat_data");
}

// Kept beside the benchmark and reused while complete.
db::Database &denik()
{
    static db::Database *d = [] {
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        ledger::vat::zaloz_rid_dph(*db);
        // The rules go in only when the table is empty; otherwise each start on the kept data
        // would add the four again.
        if (db->rowCount(ledger::vat::tabulkaRidDph()) == 0)
            for (const auto &[r, su, au] : {std::tuple{20, 604, "1**"}, {21, 602, "*"}, {50, 648, "0"}, {47, 22, "0"}})
                ledger::vat::uloz_pravidlo(*db, {0, r, su, QLatin1String(au)});
        // An exact row count is the test for a finished journal. With any other count the table is
        // dropped and generated again, so changing kRadku also renews the data.
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == kRadku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        db::TableDef def = ledger::uctovanoDef();
        // Keeps the first index only, so the inserts maintain one index and the computation runs
        // with that one.
        def.indexes.resize(1);
        db->createTable(def);
        // The length must match the bounded(10) that picks from it below.
        const int kody[] = {1, 2, 35, 40, 41, 30, 25, 210, 330, 140};
        QRandomGenerator rnd(33);
        db::Transaction tx(*db);
        db::Query q = db->query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Doklad, Su, Au, Kcs_MD, Kcs_Dal, DPH22_kod, "
            "DPH22_zaklad, DPH22_Kcs, DPH5_kod, DPH5_zaklad, DPH5_Kcs, DPH10_kod, DPH10_zaklad, DPH10_kcs) "
            "VALUES (2024, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (qint64 i = 0; i < kRadku; ++i) {
            const double castka = rnd.bounded(100000) / 100.0;
            const bool md = rnd.bounded(2) == 0;
            // Parameters count from 1 and the year is a literal in the statement. Months cycle
            // through 1 to 12 and three rows share a document.
            q.bind(1, int(i % 12) + 1).bind(2, int(i / 3)).bind(3, 300 + int(rnd.bounded(400)));
            q.bind(4, int(rnd.bounded(300))).bind(5, md ? castka : 0.0).bind(6, md ? 0.0 : castka);
            // Two rows in three get -1, which equals no s below, so all three of their groups are
            // written as zeros.
            const int skupina = i % 3 == 0 ? int(rnd.bounded(3)) : -1;
            for (int s = 0; s < 3; ++s) {
                const bool ano = s == skupina;
                // Each group takes three parameters in a row: s = 0 fills 7 to 9, s = 1 fills 10
                // to 12 and s = 2 fills 13 to 15.
                q.bind(7 + 3 * s, ano ? kody[rnd.bounded(10)] : 0).bind(8 + 3 * s, ano ? castka : 0.0);
                // The tax is 21 % of the base in whichever group was drawn: 100.00 gives 21.00.
                q.bind(9 + 3 * s, ano ? castka * 0.21 : 0.0);
            }
            q.exec();
        }
        tx.commit();
        return db;
    }();
    return *d;
}

void BM_Return(benchmark::State &state)
{
    db::Database &db = denik();
    // Read once outside the loop, so loading the rules is not timed.
    const auto pravidla = ledger::vat::nacti_pravidla(db);
    for (auto _ : state) {
        const auto v = ledger::vat::vypocti_priznani(db, 2024, 1, 12, pravidla);
        benchmark::DoNotOptimize(v.pole.size());
    }
}

BENCHMARK(BM_Return)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Fills or reopens the journal before the timed part begins.
    denik();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds_return", medians.real("BM_Return"));
    return 0;
}
