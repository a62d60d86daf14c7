// The check of books 1 to 9 (20,000 rows each) against a journal of 1,000,000 rows, 100,000 of
// them on the supplier account in the month checked. Ends with "seconds <s>" (one check) and
// "pairs <n>" (its paired invoices).
#include "bench/common/figures.h"
#include "invoicing/books/book_reconciliation.h"
#include "ledger/journal/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKnih = 9;
constexpr int kRadkuKnihy = 20000;
constexpr qint64 kRadkuDeniku = 1000000;
constexpr int kNaUctu = 100000;
constexpr int kRok = 2025, kMesic = 3, kUcet = 321;

QString slozka(const char *jmeno)
{
    const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/book_reconciliation_data/")
                      + QString::fromLatin1(jmeno);
    QDir().mkpath(s);
    return s;
}

// Invoice numbers in a scattered order, so that new keys land all over the pairing list.
double cisloFaktury(int radek) { return 100000 + (qint64(radek) * 7919) % (kKnih * kRadkuKnihy); }
double castka(int radek) { return 100 + (radek * 37 % 100000) / 100.0; }
// These two tests decide both what the books hold and what the journal gets, which is why the two
// sides can be paired. Of 180,000 invoices, 45,000 fall in the month and 60,000 are paid in it.
bool fakturovanoVMesici(int radek) { return radek % 4 == 0; }
bool placenoVMesici(int radek) { return radek % 3 == 0; }

// Reuses the stored books when the last one has its full row count. All nine are filled in one
// transaction, so an interrupted filling is not taken for a finished one.
db::Database &faktury()
{
    static db::Database *d = [] {
        auto *db = new db::Database(slozka("Faktury"));
        if (db->tableExists(invoicing::tabulkaKnihy(kKnih)) && db->rowCount(invoicing::tabulkaKnihy(kKnih)) == kRadkuKnihy)
            return db;
        db::Transaction t(*db);
        for (int n = 1; n <= kKnih; ++n) {
            db->dropTable(invoicing::tabulkaKnihy(n));
            invoicing::zaloz_knihu_faktur(*db, n);
            db::Query q = db->query(QStringLiteral("INSERT INTO %1 (Por_cislo, Rok, Cfa, Fakturovano, Zbyva, Mesic_zuctovani, "
                                                   "Zapl1_datum, Zapl1_Kcs) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                        .arg(invoicing::tabulkaKnihy(n)));
            for (int i = 0; i < kRadkuKnihy; ++i) {
                const int r = (n - 1) * kRadkuKnihy + i;
                const bool placeno = placenoVMesici(r);
                // The invoice numbers don't repeat: 7919 has no common factor with 180,000, so
                // each r gives another remainder. Row 1 gets 107919.
                q.bind(1, i + 1).bind(2, kRok).bind(3, cisloFaktury(r)).bind(4, castka(r));
                // Invoices outside the checked month go to January or February, never to March: r
                // = 1 gives 2 and r = 2 gives 1.
                q.bind(5, placeno ? 0.0 : castka(r)).bind(6, fakturovanoVMesici(r) ? kMesic : 1 + r % 2);
                q.bind(7, placeno ? QStringLiteral("%1.3.2025").arg(1 + r % 28) : QString());
                q.bind(8, placeno ? castka(r) : 0.0);
                q.exec();
            }
        }
        t.commit();
        return db;
    }();
    return *d;
}

// Makes the journal in three parts: credits for the month's invoices, their payments up to 100,000
// rows, then filler up to 1,000,000. Only the total row count decides whether a stored journal is
// reused, so after a change to kNaUctu, kMesic or the amounts the data folder must be deleted.
db::Database &ucet()
{
    static db::Database *d = [] {
        auto *db = new db::Database(slozka("Ucet"));
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == kRadkuDeniku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        // Index1 and the index by year, month and account; the others only slow the filling.
        db::TableDef def = ledger::uctovanoDef();
        std::erase_if(def.indexes, [](const db::IndexDef &i) {
            return i.name != QLatin1String("Index1") && i.name != QLatin1String("By_Tr5");
        });
        db->createTable(def);
        db::Transaction t(*db);
        db::Query q = db->query(QStringLiteral("INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Su, "
                                               "Au, St, Kcs_MD, Kcs_Dal, Cfa, Text, Puvod) "
                                               "VALUES (?, ?, 1, ?, ?, 0, 0, ?, ?, ?, 'Zápis', 'bench')"));
        qint64 n = 0;
        // The month's supplier rows: a credit for each invoice of the month, then the payments.
        for (int r = 0; r < kKnih * kRadkuKnihy && n < kNaUctu; ++r)
            if (fakturovanoVMesici(r)) {
                q.bind(1, kRok).bind(2, kMesic).bind(3, int(n)).bind(4, kUcet).bind(5, 0.0).bind(6, castka(r)).bind(7, cisloFaktury(r));
                q.exec();
                ++n;
            }
        // The credits took 45,000 rows, so 55,000 payments fit, the last for r = 164997. The 5,000
        // later paid invoices have no payment in the journal. The loop has no limit on r: with
        // kNaUctu above 105,000 it would run past the last invoice in the books.
        for (int r = 0; n < kNaUctu; ++r)
            if (placenoVMesici(r)) {
                q.bind(1, kRok).bind(2, kMesic).bind(3, int(n)).bind(4, kUcet).bind(5, castka(r)).bind(6, 0.0).bind(7, cisloFaktury(r));
                q.exec();
                ++n;
            }
        QRandomGenerator rnd(91);
        for (; n < kRadkuDeniku; ++n) {
            const bool dodavatel = n % 2 == 0;
            // Even rows are on the supplier account and would fall in odd months, March among
            // them. Those with n % 12 == 2 are moved to April, which keeps the supplier rows of
            // March at exactly 100,000.
            const int mesic = dodavatel ? (n % 12 == 2 ? 4 : 1 + int(n % 12)) : 1 + int(n % 12);
            q.bind(1, kRok).bind(2, mesic).bind(3, int(n)).bind(4, dodavatel ? kUcet : 501 + int(rnd.bounded(80)));
            q.bind(5, rnd.bounded(100000) / 100.0).bind(6, 0.0).bind(7, 0.0);
            q.exec();
        }
        t.commit();
        return db;
    }();
    return *d;
}

std::optional<invoicing::VysledekKontroly> kontrola()
{
    // The arguments name the same year, month and account that the journal was filled with; other
    // values would miss the prepared rows.
    return invoicing::zkontroluj(faktury(), ucet(), {kRok, kMesic, kUcet, invoicing::CisloVUcetnictvi::SkutecneCislo});
}

void BM_BookReconciliation(benchmark::State &state)
{
    for (auto _ : state) {
        const auto v = kontrola();
        benchmark::DoNotOptimize(v);
    }
}

BENCHMARK(BM_BookReconciliation)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both databases are opened, and filled if needed, before the run, so the timing covers the
    // check alone.
    faktury();
    ucet();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds", medians.real("BM_BookReconciliation"));
    // The benchmark discards its results, so one more check, not timed, supplies the number of
    // pairs. A check that returns no value is printed as 0.
    const auto v = kontrola();
    std::printf("pairs %d\n", v ? int(v->sparovane.size()) : 0);
    return 0;
}
