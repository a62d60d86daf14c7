// Invoices to pay loaded from a journal of 1,000,000 rows, 300,000 of them on subledger accounts
// (100,000 invoices of three rows), against the same sums by one SQL GROUP BY. Ends with
// "seconds <s>" (the load) and "ratio groupby <load / GROUP BY>".
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/invoices_to_pay.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>


namespace {

// Compares the application's load of unpaid invoices with a plain GROUP BY over the same journal.
// denik() fills the journal or reuses one with the right row count, and main calls it ahead of the
// benchmarks to keep that out of the times. The accounts in rid(), in the filling loop and in the
// SQL text are the same three and have to be changed together, or the two measurements would no
// longer cover the same rows.
constexpr qint64 kRadku = 1000000;
constexpr int kFaktur = 100000;

QString slozkaDeniku()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/invoices_to_pay_data");
}

ledger::RidUcet rid()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_odberatelu[1] = 315;
    r.ucty_dodavatelu[0] = 321;
    return r;
}

db::Database &denik()
{
    // Runs once per process; later calls return the same database, which is kept open until the
    // process ends.
    static db::Database *d = [] {
        QDir().mkpath(slozkaDeniku());
        auto *db = new db::Database(slozkaDeniku());
        if (db->tableExists(ledger::tabulkaUctovano()) && db->rowCount(ledger::tabulkaUctovano()) == kRadku)
            return db;
        db->dropTable(ledger::tabulkaUctovano());
        // Index1 and the account index the subledger reads by; the others only slow the filling.
        db::TableDef def = ledger::uctovanoDef();
        std::erase_if(def.indexes, [](const db::IndexDef &i) {
            return i.name != QLatin1String("Index1") && i.name != QLatin1String("By_Tr4");
        });
        db->createTable(def);
        // A fixed seed, so a rebuilt journal has the same amounts and partners.
        QRandomGenerator rnd(44);
        db::Transaction tx(*db);
        db::Query q = db->query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Doklad, Su, Au, St, Kcs_MD, Kcs_Dal, Cfa, "
            "Dod_odb, A1, Datum_vystaveni, Datum_splatnosti, Text, Puvod) "
            "VALUES (2024, ?, 1, ?, ?, 0, 0, ?, ?, ?, ?, 'Partner', ?, ?, 'Zápis', 'bench')"));
        // The day is 1 + doklad % 28, at most 28, so the date is valid in February too. With fa
        // set the row gets an issue date and a due date ten days later; otherwise both are stored
        // as null.
        auto radek = [&](int mesic, int doklad, int su, double md, double dal, double cfa, int dod, bool fa) {
            const QDate vystaveno(2024, mesic, 1 + doklad % 28);
            q.bind(1, mesic).bind(2, doklad).bind(3, su).bind(4, md).bind(5, dal).bind(6, cfa).bind(7, dod);
            q.bind(8, fa ? QVariant(vystaveno) : QVariant()).bind(9, fa ? QVariant(vystaveno.addDays(10)) : QVariant());
            q.exec();
        };
        qint64 n = 0;
        for (int i = 0; i < kFaktur; ++i) {
            const int su = i % 3 == 0 ? 321 : i % 3 == 1 ? 311 : 315;
            const double castka = 100 + rnd.bounded(100000) / 100.0;
            // Two payments of this size follow each invoice. Every fourth invoice is paid in two
            // halves and closes at zero; the others get two thirds, so 300 is paid by 100 and 100
            // and leaves 100 open.
            const double platba = i % 4 == 0 ? castka / 2 : castka / 3;
            const int dod = 1 + int(rnd.bounded(5000));
            const int mesic = 1 + i % 12;
            const bool dodavatel = su == 321;
            // A supplier invoice stands on the Dal side and a customer invoice on MD, with the
            // payments on the opposite side. All three rows share the account, partner and Cfa,
            // 100000 + i, which ties them together.
            radek(mesic, i, su, dodavatel ? 0 : castka, dodavatel ? castka : 0, 100000 + i, dod, true);
            for (int p = 0; p < 2; ++p)
                radek(mesic, i, su, dodavatel ? platba : 0, dodavatel ? 0 : platba, 100000 + i, dod, false);
            n += 3;
        }
        // The remaining 700,000 rows lie on accounts 501 to 580, outside the three subledger
        // accounts, so both measurements have to pass them over.
        for (; n < kRadku; ++n)
            radek(1 + int(n % 12), int(n / 4), 501 + int(rnd.bounded(80)), rnd.bounded(100000) / 100.0, 0, 0, 0, false);
        tx.commit();
        return db;
    }();
    return *d;
}

void BM_InvoicesToPayLoad(benchmark::State &state)
{
    db::Database &d = denik();
    for (auto _ : state) {
        // A new work table for each pass; creating it counts towards the load time.
        db::WorkTable t(d, QStringLiteral("UHA"), ledger::uha().tableDef().fields, ledger::uhaIndexy());
        const auto n = ledger::nacti_soubor_UHA(d, t.name(), rid(), [](int, int) { return true; });
        benchmark::DoNotOptimize(n.faktur);
    }
}

void BM_PlainGroupBy(benchmark::State &state)
{
    db::Database &d = denik();
    for (auto _ : state) {
        // Cfa is a floating-point column, so it is rounded to a whole number before it serves as a
        // grouping key.
        db::Query q = d.query(QStringLiteral(
            "SELECT Su, Au, St, Dod_odb, CAST(round(Cfa) AS INTEGER) AS c, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano "
            "WHERE Su <> 0 AND Su IN (311, 315, 321) GROUP BY Su, Au, St, Dod_odb, c"));
        // Summing the differences makes the loop fetch and use each group, so reading the result
        // is part of the time.
        double soucet = 0;
        while (q.next())
            soucet += q.number(5) - q.number(6);
        benchmark::DoNotOptimize(soucet);
    }
}

BENCHMARK(BM_InvoicesToPayLoad)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PlainGroupBy)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    denik();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    const double beh = medians.real("BM_InvoicesToPayLoad");
    bench::figure("seconds", beh);
    bench::figure("ratio groupby", bench::ratio(beh, medians.real("BM_PlainGroupBy")), 2);
    return 0;
}
