// The annual transfer over a journal of 1,000,000 rows (100,000 invoices of which 20,000 stay
// open, 640,000 other rows on 500 accounts and 20 cost centres), against one read of the same
// rows in the journal's Su, Au, St, Vykon order. Ends with "seconds <s>" (the transfer) and
// "ratio scan <transfer / ordered scan>". The fixed-asset transfer carries 10,000 assets of every
// tax group and method: "seconds_assets". The livestock transfer carries 5,000 animals (a fifth
// kept as assets) and 20,000 group rows: "seconds_livestock".
#include "assets/tables/tables.h"
#include "assets/yearend/annual_transfer.h"
#include "bench/common/figures.h"
#include "bench/common/generated_assets.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "ledger/yearend/annual_transfer.h"
#include "livestock/data/tables.h"
#include "livestock/yearend/annual_transfer.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

using namespace ledger;

namespace {

// Invoices make 360,000 of these rows: 100,000 times two for the invoice and 80,000 times two for
// the payment. The other rows fill up the rest.
constexpr qint64 kRadku = 1000000;
constexpr int kFaktur = 100000;

// The name must end in the two digits of the year: BM_AnnualTransfer cuts them off and appends 25
// to find the folder of the new year.
QString slozkaFirmy()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/year_end_data/BENCH24");
}

QString ucet()
{
    return slozkaFirmy() + QStringLiteral("/Ucet");
}

// The control record the transfer works from. Its account ranges have to agree with what
// naplnDenik posts.
RidUcet ridiciZaznam()
{
    RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    // Gives customers 311 to 315 and suppliers 321 to 325, the accounts naplnDenik reaches with k
    // % 5.
    for (int i = 0; i < 5; ++i) {
        rid.ucty_odberatelu[size_t(i)] = qint16(311 + i);
        rid.ucty_dodavatelu[size_t(i)] = qint16(321 + i);
    }
    return rid;
}

// Synthetic accounts 100..892 in steps of 8 (costs and revenues among them), two analytic each.
std::pair<int, int> ucetKrok(int k)
{
    // Steps 0 and 1 give account 100, step 199 gives 892 and step 200 begins again at 100.
    return {100 + (k / 2) * 8 % 800, k % 2};
}

// Writes invoices with their payments first, then pairs of other rows until the journal has
// exactly kRadku rows. Each event is a debit and a credit of the same amount, so the journal
// balances.
void naplnDenik(db::Database &d)
{
    db::TableDef def = uctovanoDef();
    // The indexes after the first are set aside here, before resize cuts them off, and added once
    // the rows are in. Building them at the end costs less than updating them a million times.
    const std::vector<db::IndexDef> indexy(def.indexes.begin() + 1, def.indexes.end());
    def.indexes.resize(1);
    d.createTable(def, true);
    db::Transaction tx(d);
    db::Query q = d.query(QStringLiteral(
        "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
        "Kcs_MD, Kcs_Dal, Kcs, Cfa, Dod_odb, Text, Puvod) VALUES (2024, ?, 1, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 'Zápis', 'bench')"));
    qint64 n = 0;
    // Adds one row and counts it in n. The document number is n / 2 + 1, so calls must come in
    // pairs: rows 0 and 1 share document 1, rows 2 and 3 document 2. One of md and dal is zero, so
    // their sum is the amount.
    auto pridej = [&](int mesic, int su, int st, double md, double dal, double cfa, int dod) {
        q.bindInteger(1, mesic).bindDate(2, QDate(2024, mesic, 1 + int(n % 28))).bindInteger(3, int(n / 2) + 1);
        q.bindInteger(4, su).bindInteger(5, st).bindNumber(6, md).bindNumber(7, dal).bindNumber(8, md + dal);
        q.bindNumber(9, cfa).bindInteger(10, dod);
        q.exec();
        ++n;
    };
    for (int k = 0; k < kFaktur; ++k) {
        const bool odberatel = k % 2 == 0;
        // For k = 6, a customer, the account is 311 + 1 = 312; for k = 7, a supplier, it is 321 +
        // 2 = 323.
        const int su = (odberatel ? 311 : 321) + k % 5;
        const int dod = k % 997 + 1;
        const double castka = 100 + k % 900;
        const int mesic = k % 12 + 1;
        if (odberatel) {
            // The invoice number k + 1 and the partner stand on the customer or supplier row only.
            // The payment repeats both, so the two sides of a paid invoice can be matched and
            // cancel out.
            pridej(mesic, su, 0, castka, 0, k + 1, dod);
            pridej(mesic, 604, 0, 0, castka, 0, 0);
        } else {
            pridej(mesic, su, 0, 0, castka, k + 1, dod);
            pridej(mesic, 504, 0, castka, 0, 0, 0);
        }
        // The account also depends on k % 5, so the open invoices all lie on 311 and 321.
        if (k % 5 == 0)
            continue; // 20,000 stay open
        // Paid in the following month; an invoice of December is paid in December, so no row
        // leaves the year.
        const int platba = std::min(12, mesic + 1);
        if (odberatel) {
            pridej(platba, 221, 0, castka, 0, 0, 0);
            pridej(platba, su, 0, 0, castka, k + 1, dod);
        } else {
            pridej(platba, su, 0, castka, 0, k + 1, dod);
            pridej(platba, 221, 0, 0, castka, 0, 0);
        }
    }
    // Starts with n at 360,000 and adds two rows a pass, so it ends after 320,000 passes at
    // exactly 1,000,000. pripravFirmu relies on that exact count to recognise a finished journal.
    for (qint64 i = 0; n < kRadku; ++i) {
        const auto [su1, au1] = ucetKrok(int(i % 500));
        // A different stride through the same steps: i = 0 pairs account 100 with step 3, account
        // 108.
        const auto [su2, au2] = ucetKrok(int((i * 7 + 3) % 500));
        Q_UNUSED(au1);
        Q_UNUSED(au2);
        const double castka = double(i % 997 + 1);
        pridej(int(i % 12) + 1, su1, int(i % 20), castka, 0, 0, 0);
        // If both steps give the same account, the credit moves one number up so that the two
        // sides stay apart.
        pridej(int(i % 12) + 1, su2 == su1 ? su2 + 1 : su2, int(i * 3 % 20), 0, castka, 0, 0);
    }
    tx.commit();
    // Comes after the commit, when all the rows are in place.
    for (const db::IndexDef &x : indexy)
        d.addIndex(tabulkaUctovano(), x);
}

// Makes the company on the first start and reuses it later; the journal is generated again only
// when its row count is wrong.
void pripravFirmu()
{
    QDir().mkpath(ucet());
    db::Database d(ucet());
    if (!d.tableExists(tabulkaSetup())) {
        zaloz_firmu(d);
        zapisFiremniUdaje(d, {QStringLiteral("Bench s.r.o."), {}, {}, QStringLiteral("12345678"), {}});
    }
    // Written at every start, so a change in ridiciZaznam takes effect even when the journal is
    // reused.
    zapis_ridici_soubor(ucet(), ridiciZaznam());
    if (!(d.tableExists(tabulkaUctovano()) && d.rowCount(tabulkaUctovano()) == kRadku))
        naplnDenik(d);
}

// Times the transfer from 2024 to 2025. An error result is reported through the library instead of
// passing as a fast run.
void BM_AnnualTransfer(benchmark::State &state)
{
    yearend::ParametryPrevodu p;
    p.slozkaFirmy = slozkaFirmy();
    p.rok = 2024;
    p.datumPoc = QDate(2025, 1, 1);
    p.sazby = {2024, 21, 12};
    qint64 radku = 0;
    for (auto _ : state) {
        const auto r = yearend::rocni_prevod(p);
        if (!r)
            state.SkipWithError(qPrintable(r.error()));
        state.PauseTiming();
        // Counts the journal of the new year, BENCH25/Ucet. Opening that database and counting are
        // both outside the measured time.
        radku = db::Database(slozkaFirmy().chopped(2) + QStringLiteral("25/Ucet")).rowCount(tabulkaUctovano());
        state.ResumeTiming();
    }
    state.counters["rows_written"] = double(radku);
}

// The yardstick for the transfer: one pass over the same million rows, with the database opened
// before the loop.
void BM_OrderedScan(benchmark::State &state)
{
    db::Database d(ucet());
    for (auto _ : state) {
        // Pocitadlo comes last to settle the order of rows equal in the other four columns.
        db::Query q = d.query(QStringLiteral("SELECT Pocitadlo, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Dod_odb, Cfa, Text "
                                             "FROM Uctovano ORDER BY Su, Au, St, Vykon, Pocitadlo"));
        double soucet = 0;
        qint64 n = 0;
        while (q.next()) {
            // All ten columns are fetched and folded into two totals, so the scan pays for reading
            // the values. The totals have no meaning of their own; n is not a row count.
            n += q.integer(0) + q.integer(1) + q.integer(2) + q.integer(3) + q.integer(4) + q.integer(7);
            soucet += q.number(5) - q.number(6) + q.number(8);
            n += q.text(9).size();
        }
        benchmark::DoNotOptimize(soucet);
        benchmark::DoNotOptimize(n);
    }
}

QString slozkaZvirat()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/year_end_data/ZVIRATA24");
}

constexpr int kZvirat = 5000;
constexpr int kHromadnych = 20000;

// Prepares the source year with its herd, and the ledger folders of both years. The livestock
// folder of the new year is left to the transfer.
void pripravZvirata()
{
    const QString rok25 = slozkaZvirat().chopped(2) + QStringLiteral("25/Ucet");
    for (const QString &ucet : {slozkaZvirat() + QStringLiteral("/Ucet"), rok25}) {
        QDir().mkpath(ucet);
        db::Database d(ucet);
        if (!d.tableExists(tabulkaSetup()))
            zaloz_firmu(d);
    }
    QDir().mkpath(slozkaZvirat() + QStringLiteral("/Zvirata"));
    db::Database z(slozkaZvirat() + QStringLiteral("/Zvirata"));
    // Zvi_pol is filled last and in the same transaction as the others, so its full count stands
    // for the whole set.
    if (z.tableExists(QStringLiteral("Zvi_pol")) && z.rowCount(QStringLiteral("Zvi_pol")) == kZvirat)
        return;
    // Old tables are dropped first, because the call below creates the missing ones and the
    // inserts need them empty.
    for (const char *t : {"Pohyby", "Kateg", "Staje", "Zvi_hrom", "Zvi_pol", "Predpis", "Dod_odb"})
        z.dropTable(QLatin1String(t));
    livestock::tabulky::zaloz_chybejici_tabulky(z);
    db::Transaction tx(z);
    for (int k = 0; k < 50; ++k) {
        livestock::Kategorie kat;
        kat.Cislo = 101 + k;
        kat.Nazev = QStringLiteral("Kategorie %1").arg(k);
        kat.Jaka_cena = 1 + k % 2;
        // Categories 101, 106, 111 and so on get 3; the others alternate between 1 and 2.
        kat.Jaka_evidence = k % 5 == 0 ? 3 : 1 + k % 2;
        livestock::kategorie().insert(z, kat);
    }
    for (int i = 0; i < kHromadnych; ++i) {
        livestock::HromadnyPohyb h;
        // Category, stable and movement repeat together after 200 rows, so the 20,000 rows form
        // 200 combinations of 100 rows each.
        h.Kategorie = 101 + i % 50;
        h.Staj = 1 + i % 20;
        h.Pohyb = 1 + i % 40;
        h.Ksp = 1 + i % 7;
        h.Kgp = 80 + i % 300;
        h.Kcsp = 1000 + i % 9000;
        h.mesic_zuctovani = 1 + i % 12;
        livestock::zvirataHromadna().insert(z, h);
    }
    db::Query q = z.query(QStringLiteral(
        "INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, mesic_zuctovani_vyr, kcs_0, opravky_0, "
        "kg_0, koruny_0, kg_3, Koruny_3, odpis_1, odpis_2, odpis_3, Ucetni_procento, Vstupni_cena_danova_11, "
        "Danove_procento, Rocni_danovy_odpis, Danova_skupina, Ktery_rok) "
        "VALUES (?, ?, ?, 1, ?, ?, 0, ?, ?, 20, 900, 200, 200, 200, 20, ?, 20, 2400, 2, ?)"));
    for (int i = 0; i < kZvirat; ++i) {
        // i = 1 gives 107, i = 2 gives 111 and i = 10 is back at 101, so the animals gather in ten
        // of the fifty categories.
        const int kategorie = 101 + (i * 5) % 50 + i % 2;
        q.bindInteger(1, kategorie).bindInteger(2, 1 + i % 20).bindInteger(3, 100000 + i);
        // Every tenth animal gets month 6 in mesic_zuctovani_vyr, the others 0. Parameter 5 and
        // parameter 8 below use the same formula, so kcs_0 equals the tax entry price.
        q.bindInteger(4, i % 10 == 0 ? 6 : 0).bindNumber(5, 12000 + i % 500).bindInteger(6, 300 + i % 100);
        q.bindNumber(7, 15000 + i % 700).bindNumber(8, 12000 + i % 500).bindInteger(9, i % 3 == 0 ? 1 : 0);
        q.exec();
    }
    tx.commit();
}

QString slozkaMajetku()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/year_end_data/MAJETEK24");
}

constexpr int kMajetku = 10000;

// Prepares the ledger folders of both years and the assets of the source year.
void pripravMajetek()
{
    for (const QString &ucet : {slozkaMajetku() + QStringLiteral("/Ucet"), slozkaMajetku().chopped(2) + QStringLiteral("25/Ucet")}) {
        QDir().mkpath(ucet);
        db::Database d(ucet);
        if (!d.tableExists(tabulkaSetup()))
            zaloz_firmu(d);
    }
    const QString invMaj = slozkaMajetku() + QStringLiteral("/Inv_maj");
    QDir().mkpath(invMaj);
    db::Database m(invMaj);
    // Runs before the count, which needs the Him table to exist.
    assets::tabulky::zaloz_chybejici_tabulky(m);
    if (m.rowCount(QStringLiteral("Him")) == kMajetku)
        return;
    // Clears an incomplete set, so the generated assets end at exactly kMajetku and are reused
    // next time.
    m.exec(QStringLiteral("DELETE FROM Him"));
    db::Transaction tx(m);
    for (assets::Majetek &a : bench::vygenerujMajetek(kMajetku, 2024))
        assets::zapisMajetek(m, a);
    tx.commit();
}

void BM_AssetTransfer(benchmark::State &state)
{
    const QString cil = slozkaMajetku().chopped(2) + QStringLiteral("25/Inv_maj");
    qint64 majetku = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the assets of the new year before each run, untimed, so each transfer begins
        // without a target. The ledger folder beside it stays.
        QDir(cil).removeRecursively();
        state.ResumeTiming();
        const auto r = assets::prevod::rocni_prevod({slozkaMajetku(), 2024});
        if (!r)
            state.SkipWithError(qPrintable(r.error()));
        state.PauseTiming();
        majetku = db::Database(cil).rowCount(QStringLiteral("Him"));
        state.ResumeTiming();
    }
    state.counters["assets_written"] = double(majetku);
}

// Follows the same course as BM_AssetTransfer, with the livestock folder as the target.
void BM_LivestockTransfer(benchmark::State &state)
{
    const QString cil = slozkaZvirat().chopped(2) + QStringLiteral("25/Zvirata");
    qint64 zvirat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cil).removeRecursively();
        state.ResumeTiming();
        const auto r = livestock::prevod::rocni_prevod({slozkaZvirat(), 2024});
        if (!r)
            state.SkipWithError(qPrintable(r.error()));
        state.PauseTiming();
        zvirat = db::Database(cil).rowCount(QStringLiteral("Zvi_pol"));
        state.ResumeTiming();
    }
    state.counters["animals_written"] = double(zvirat);
}

// One transfer per repetition; main then takes the median of the three, which a single slow run
// does not move.
BENCHMARK(BM_AnnualTransfer)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_OrderedScan)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_AssetTransfer)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LivestockTransfer)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // All three data sets must be ready before the benchmarks, which open them without checking.
    pripravFirmu();
    pripravMajetek();
    pripravZvirata();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    // The lookup goes by the name of the benchmark function, so renaming one means changing it
    // here too.
    const double prevod = medians.real("BM_AnnualTransfer");
    const double scan = medians.real("BM_OrderedScan");
    bench::figure("seconds", prevod);
    bench::figure("scan_seconds", scan);
    // A transfer of 12 s against a scan of 4 s gives 3.
    bench::figure("ratio scan", bench::ratio(prevod, scan), 2);
    bench::figure("seconds_assets", medians.real("BM_AssetTransfer"));
    bench::figure("seconds_livestock", medians.real("BM_LivestockTransfer"));
    return 0;
}
