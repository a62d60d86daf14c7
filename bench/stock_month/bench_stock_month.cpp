// The inventory's month end over 240,000 movements (12 months, 2,000 items in 10 material groups)
// and a journal of 1,000,000 rows (--rows=N changes the journal). Ends with "seconds_posting" (a
// month's first posting), "seconds_rerun" (the same month again: nothing to append),
// "seconds_check" (the stock check over every movement) and "ratio posting" (the posting run / one
// SQL GROUP BY of the month's movements).
#include "bench/common/figures.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/monthend/stock_check.h"
#include "inventory/monthend/stock_posting.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

namespace {

namespace zz = inventory::zuctovani_zasob;

// Size of the journal alone; the movements are fixed at kMesicu * kNaMesic = 240,000.
qint64 g_radku = 1000000;
constexpr int kPolozek = 2000, kMesicu = 12, kNaMesic = 20000, kSkupin = 10;

QString slozka(const char *agenda)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/stock_month_data/FIRMA24/")
           + QString::fromLatin1(agenda);
}

// Makes the journal the postings are appended to, or keeps the one from an earlier run when,
// without the inventory's postings, it has exactly g_radku rows. The control file is written only
// along with a new journal.
void journal()
{
    const QString ucet = slozka("Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    if (d.tableExists(ledger::tabulkaUctovano())) {
        // Earlier runs' postings go; the ledger's own rows stay when they are all there.
        d.exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod = 'zásoby'"));
        if (d.rowCount(ledger::tabulkaUctovano()) == g_radku)
            return;
        d.dropTable(ledger::tabulkaUctovano());
    }
    db::TableDef def = ledger::uctovanoDef();
    const std::vector<db::IndexDef> indexy = def.indexes;
    // The secondary indexes wait until the rows are in, so the load doesn't maintain them.
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    // A fixed seed gives the same accounts and amounts each time the journal is made.
    QRandomGenerator rnd(17);
    {
        db::Transaction tx(d);
        ledger::PripojovaniDoDeniku pripoj(d);
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 1 + int(n % 12);
            z.Davka = 1 + int(n % 4);
            z.Doklad = int(n / 4);
            z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 1 + int(n % 28));
            // Accounts 211 to 610, amounts 0 to 9,999.99. Even rows go to the debit side and odd
            // ones to the credit side.
            z.Su = 211 + int(rnd.bounded(400));
            const double castka = rnd.bounded(1000000) / 100.0;
            (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = castka;
            z.Kcs = castka;
            // Neither origin is 'zásoby', so the deletes here and in vrat can't touch the ledger's
            // own rows.
            z.Puvod = n % 3 ? QStringLiteral("ruční") : QStringLiteral("započtení");
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(ledger::tabulkaUctovano(), i);
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
    // Cost accounts 500 to 599 and revenue accounts 600 to 699; the rules in movements() use 501
    // and 604 from these ranges.
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    (void)ledger::zapis_ridici_soubor(ucet, rid);
}

// Makes the movements with running states that BM_Check must find in agreement, or keeps the
// earlier ones and only clears their posting marks. They are kept when the total fits and the
// 20,000 rows of month 1 span 19,999 counters, which means that they lie together without gaps.
void movements()
{
    const QString dir = slozka("Zasoby");
    QDir().mkpath(dir);
    db::Database d(dir);
    // Data of an earlier layout, where a month's rows lay apart, is made again.
    if (d.tableExists(inventory::tabulkaPohyby())
        && d.rowCount(inventory::tabulkaPohyby()) == qint64(kMesicu) * kNaMesic
        && d.scalar(QStringLiteral("SELECT max(Pocitadlo) - min(Pocitadlo) FROM Pohyby WHERE ucetni_obdobi = 1"))
                   .toLongLong()
               == kNaMesic - 1) {
        d.exec(QStringLiteral("UPDATE Pohyby SET polozka_ucetnictvi = 0"));
        return;
    }
    for (const QString &t : d.tables())
        d.dropTable(t);
    inventory::zaloz_chybejici_tabulky(d);
    {
        db::Transaction tx(d);
        // Five rules for each of the ten material groups; kinds 10, 12, 60 and 70 are those the
        // movements below are given.
        for (int s = 1; s <= kSkupin; ++s)
            for (const auto &[druh, text] : std::initializer_list<std::pair<int, const char *>>{
                     {0, "112"}, {10, "131"}, {12, "321"}, {60, "501,1"}, {70, "604"}})
                inventory::predpisy().insert(d, {0, s, druh, QString::fromLatin1(text)});
        tx.commit();
    }
    QRandomGenerator rnd(5);
    std::vector<inventory::Pohyb> vse;
    vse.reserve(size_t(kMesicu) * kNaMesic);
    for (int m = 1; m <= kMesicu; ++m)
        for (int n = 0; n < kNaMesic; ++n) {
            const int i = int(rnd.bounded(kPolozek));
            inventory::Pohyb p;
            p.ucetni_obdobi = m;
            const bool prijem = n % 2 == 0;
            // Even n are receipts and odd n issues: n = 0 gives 12, n = 2 gives 10, n = 1 gives 60
            // and n = 3 gives 70.
            p.pohyb = prijem ? (n % 4 ? 10 : 12) : (n % 3 ? 60 : 70);
            // Days rise with n from 1 to 28: n = 19,999 gives 1 + 559,972 / 20,000 = 28.
            p.datum = QDate(2024, m, 1 + n * 28 / kNaMesic);
            p.sklad = 1 + i % 3;
            p.mat_sk = 1 + i % kSkupin;
            p.Nomenklatura = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            p.doklad = n / 10;
            p.mnozstvi = prijem ? 1 + rnd.bounded(20) : -1.0;
            // Whole quantities times 12.5 are exact in a double, so the running sums gather no
            // rounding error.
            p.celkem_Kc = p.mnozstvi * 12.5;
            p.Stredisko = 1 + n % 5;
            vse.push_back(p);
        }
    // Running states that agree: summed in the check's order.
    std::stable_sort(vse.begin(), vse.end(), [](const inventory::Pohyb &a, const inventory::Pohyb &b) {
        // Rows equal in all four keys keep their generated order, since the sort is stable.
        return std::tie(a.Nomenklatura, a.mat_sk, a.datum, a.pohyb) < std::tie(b.Nomenklatura, b.mat_sk, b.datum, b.pohyb);
    });
    QString nomenklatura;
    double mno = 0, kc = 0;
    for (inventory::Pohyb &p : vse) {
        // Each item's states start from zero. A receipt of 3 followed by an issue of 1 leaves 3
        // and 37.50, then 2 and 25.00.
        if (p.Nomenklatura != nomenklatura) {
            nomenklatura = p.Nomenklatura;
            mno = kc = 0;
        }
        mno += p.mnozstvi;
        kc += p.celkem_Kc;
        p.stav_mno = mno;
        p.stav_Kc = kc;
    }
    // Entered day by day, as the receipts and issues are: each month's rows lie together.
    std::stable_sort(vse.begin(), vse.end(),
                     [](const inventory::Pohyb &a, const inventory::Pohyb &b) { return a.datum < b.datum; });
    // The rows go in by date, so month 1 gets one unbroken run of counters, as the reuse test
    // above demands. The stable sort by date left rows of one item and day in the order in which
    // their states were summed.
    db::Transaction tx(d);
    for (const inventory::Pohyb &p : vse)
        inventory::pohyby().insert(d, p);
    tx.commit();
}

zz::Zadani zadani(int mesic)
{
    zz::Zadani z;
    z.mesic = mesic;
    z.rok = 2024;
    z.doklad = 41;
    z.dirZasoby = slozka("Zasoby");
    z.dirUcet = slozka("Ucet");
    z.dirUcetnictvi = z.dirUcet;
    z.ridZas = inventory::RidZas::vychozi();
    return z;
}

// Puts the month back to unposted: no rows of this program in the journal, no marks.
void vrat(int mesic)
{
    // A posting leaves traces in two databases, rows in the journal and marks on the movements,
    // and both must go before the month counts as unposted. The month in each condition keeps the
    // other months' postings.
    db::Database(slozka("Ucet")).exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod = 'zásoby' AND Mesic_zuctovani = :m"),
                                      {{QStringLiteral("m"), mesic}});
    db::Database(slozka("Zasoby")).exec(QStringLiteral("UPDATE Pohyby SET polozka_ucetnictvi = 0 WHERE ucetni_obdobi = :m"),
                                        {{QStringLiteral("m"), mesic}});
}

// Posts the month and checks that the run did the work being measured: a first posting must mark
// movements, a repeated one must come back with no counters. Otherwise the benchmark is reported
// as failed, so a run that did nothing can't pass for a fast one.
bool zuctuj(benchmark::State &state, int mesic, bool prvni)
{
    const auto v = zz::zuctuj(zadani(mesic));
    const bool ok = v && v->konec == zz::Konec::Zapsano && (prvni ? v->oznaceno > 0 : v->pocitadla.empty());
    if (!ok) {
        std::fprintf(stderr, "month %d: %s %s\n", mesic, v ? qPrintable(v->zprava) : qPrintable(v.error()),
                     v ? qPrintable(v->nenalezene.join(QLatin1Char('|'))) : "");
        state.SkipWithError("the posting did not run as expected");
    }
    return ok;
}

// Month 6 is reset off the clock, so each repetition measures a first posting.
void BM_Posting(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vrat(6);
        state.ResumeTiming();
        if (!zuctuj(state, 6, true))
            break;
    }
}

// The first posting of month 7 is preparation and runs off the clock; only the second is timed. A
// month other than BM_Posting's keeps the two benchmarks independent of each other.
void BM_Rerun(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vrat(7);
        const bool ok = zuctuj(state, 7, true);
        state.ResumeTiming();
        if (!ok || !zuctuj(state, 7, false))
            break;
    }
}

void BM_Check(benchmark::State &state)
{
    // Opened before the loop, so opening the database isn't timed.
    db::Database d(slozka("Zasoby"));
    for (auto _ : state) {
        const auto chybne = inventory::kontrola_stavu::zjisti_nesrovnalosti(d, false);
        if (!chybne.empty())
            state.SkipWithError("the generated states disagree");
    }
}

// The yardstick for "ratio posting": it groups the movements of month 6, the same month BM_Posting
// posts.
void BM_GroupBy(benchmark::State &state)
{
    db::Database d(slozka("Zasoby"));
    for (auto _ : state) {
        db::Query q = d.query(QStringLiteral(
            "SELECT mat_sk, pohyb, sklad, Stredisko, Vykon, doklad, SUM(mnozstvi), SUM(celkem_Kc) FROM Pohyby "
            "WHERE ucetni_obdobi = ?1 GROUP BY mat_sk, pohyb, sklad, Stredisko, Vykon, doklad"));
        q.bindInteger(1, 6);
        double s = 0;
        while (q.next())
            s += q.number(7);
        // Keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_Posting)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Rerun)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Check)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_GroupBy)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    // Both data sets must be ready before the benchmarks run, and the journal's size comes from
    // the row count taken above.
    journal();
    movements();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    const double posting = medians.real("BM_Posting");
    bench::figure("seconds_posting", posting);
    bench::figure("seconds_rerun", medians.real("BM_Rerun"));
    bench::figure("seconds_check", medians.real("BM_Check"));
    // Both medians come from this same run, so the ratio depends less on the machine than the
    // seconds do.
    bench::figure("ratio posting", bench::ratio(posting, medians.real("BM_GroupBy")), 2);
    return 0;
}
