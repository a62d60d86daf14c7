// The transfer of 20,000 provisional invoice rows into a journal of 1,000,000 rows (--rows=N
// changes the journal). Ends with "rows_per_second" (provisional rows moved per second by a whole
// transfer) and "seconds_scan" (the batch numbers read from the journal, the transfer stopped
// after them).
#include "bench/common/figures.h"
#include "invoicing/data/provisional_journal.h"
#include "invoicing/posting/journal_transfer.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// Times the transfer of provisional invoice rows in full, and again with the progress callback
// stopping it early. journal() prepares the large target journal and keeps it between runs,
// provizorni() rebuilds the source rows, and stav() points the transfer at both folders. The row
// count can be changed from the command line, so main must read the arguments before journal()
// compares the table with g_radku.
qint64 g_radku = 1000000;
constexpr int kProvizornich = 20000;

QString slozka(const char *agenda)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/invoice_transfer_data/FIRMA24/")
           + QString::fromLatin1(agenda);
}

void journal()
{
    const QString ucet = slozka("Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    if (d.tableExists(ledger::tabulkaUctovano())) {
        // Rows left by earlier transfers go before the count. With them the table would hold
        // 1,020,000 rows instead of 1,000,000 and be rebuilt for nothing.
        d.exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod = 'FA zboží a služeb'"));
        if (d.rowCount(ledger::tabulkaUctovano()) == g_radku)
            return;
        d.dropTable(ledger::tabulkaUctovano());
    }
    db::TableDef def = ledger::uctovanoDef();
    const std::vector<db::IndexDef> indexy = def.indexes;
    // Only primary indexes exist during the filling. The others are added afterwards from the copy
    // taken above, as building an index once over finished rows costs less than updating it at
    // each insert.
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    QRandomGenerator rnd(17);
    {
        db::Transaction tx(d);
        ledger::PripojovaniDoDeniku pripoj(d);
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = n % 10 ? 2024 : 2023;
            // Months run from 0 to 12, so the journal also holds rows of month 0.
            z.Mesic_zuctovani = int(n % 13);
            z.Davka = 1 + int(n % 40);
            z.Doklad = int(n / 4);
            z.Datum_Zuctovani = QDate(2024, 1 + int(n % 12), 1 + int(n % 28));
            // Every seventh row has account 0; the others fall between 211 and 610.
            z.Su = n % 7 ? 211 + int(rnd.bounded(400)) : 0;
            const double castka = rnd.bounded(1000000) / 100.0;
            (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = castka;
            z.Kcs = castka;
            z.Puvod = QStringLiteral("ruční");
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    // Primary indexes are skipped because createTable has already made them.
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(ledger::tabulkaUctovano(), i);
    (void)ledger::cti_ridici_soubor(ucet);
}

// A fresh provisional journal of invoices over the twelve months.
void provizorni()
{
    // Both the provisional rows and the table of transfer marks are dropped, so a transfer finds
    // no trace of the one before.
    const QString dir = slozka("Faktury");
    QDir().mkpath(dir);
    db::Database d(dir);
    d.dropTable(ledger::tabulkaUctovano());
    d.dropTable(invoicing::tabulkaZnackyPrevodu());
    invoicing::zaloz_provizorni_ucetni_soubor_ve_fakturach(d);
    db::Transaction tx(d);
    db::Inserter<ledger::UcetniZaznam> vloz(invoicing::provizorniUctovano(), d);
    for (int n = 0; n < kProvizornich; ++n) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 1 + n % 12;
        z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 15);
        // Three rows share a document number: n = 0, 1 and 2 all get 4711, on accounts 311, 343
        // and 604. The month follows n, not the document, so those three rows lie in months 1, 2
        // and 3.
        z.Doklad = 4711 + n / 3;
        z.Su = n % 3 == 0 ? 311 : (n % 3 == 1 ? 343 : 604);
        (n % 3 == 0 ? z.Kcs_MD : z.Kcs_Dal) = 1210;
        z.Kcs = 1210;
        z.Text = QStringLiteral("Odběratel a.s.");
        z.Puvod = invoicing::puvodFakturyZbozi();
        z.Dod_odb = 1200;
        z.A1 = QStringLiteral("Odběratel a.s.");
        // Only the first row of each three carries the VAT figures, where base 1,000 and tax 210
        // add up to its amount of 1,210.
        z.DPH22_kod = n % 3 == 0 ? 1 : 0;
        z.DPH22_Kcs = n % 3 == 0 ? 210 : 0;
        z.DPH22_zaklad = n % 3 == 0 ? 1000 : 0;
        z.KH_SEKCE = QStringLiteral("A.4.");
        vloz.insert(z);
    }
    tx.commit();
}

invoicing::StavFaktur stav()
{
    invoicing::StavFaktur s;
    s.firma.nazev = QStringLiteral("FIRMA24");
    s.firma.rok = 2024;
    s.dir_faktury = slozka("Faktury");
    s.dir_ucet = slozka("Ucet");
    s.dir_ucetnictvi = s.dir_ucet;
    return s;
}

void BM_Transfer(benchmark::State &state)
{
    for (auto _ : state) {
        // Removing the last transfer's rows and rebuilding the source stay off the clock. Without
        // the removal the journal would grow by 20,000 rows with each repetition.
        state.PauseTiming();
        db::Database(slozka("Ucet")).exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod = 'FA zboží a služeb'"));
        provizorni();
        invoicing::StavFaktur s = stav();
        state.ResumeTiming();
        const invoicing::VysledekPrevodu v = invoicing::preved_provizorni_polozky_do_ucetnictvi(s);
        // A transfer that ends otherwise or moves another number of rows is reported as an error,
        // so its time does not pass for a result.
        if (v.konec != invoicing::KonecPrevodu::Prevedeno || v.radku != kProvizornich) {
            std::fprintf(stderr, "transfer: %s\n", qPrintable(v.zprava));
            state.SkipWithError("the transfer did not run as expected");
            break;
        }
    }
}

void BM_Scan(benchmark::State &state)
{
    // Once before the loop is enough, as each pass is stopped early and needs the rows only as
    // input.
    provizorni();
    for (auto _ : state) {
        invoicing::StavFaktur s = stav();
        invoicing::PrubehPrevodu p;
        // Returning false asks the transfer to stop. That happens when the reported step reaches
        // 12, and the check below expects the interrupted state.
        p.krok = [](int hotovo) { return hotovo < 12; };
        const invoicing::VysledekPrevodu v = invoicing::preved_provizorni_polozky_do_ucetnictvi(s, p);
        if (v.konec != invoicing::KonecPrevodu::Preruseno || v.davky[0] < 2) {
            state.SkipWithError("the scan did not run as expected");
            break;
        }
    }
}

BENCHMARK(BM_Transfer)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Scan)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    journal();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    const double prevod = medians.real("BM_Transfer");
    // Rows divided by the median time: 2.5 s would give 8,000 rows per second. Without a positive
    // time the figure is 0, which avoids a division by zero.
    bench::figure("rows_per_second", prevod > 0 ? kProvizornich / prevod : 0.0, 0);
    bench::figure("seconds_scan", medians.real("BM_Scan"));
    return 0;
}
