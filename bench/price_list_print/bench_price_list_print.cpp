// The price-list print rebuilt for the end of month 1: 20,000 items in 10 material groups and
// 240,000 movements (twelve a month per item spread over the year), every movement after January
// taken back out item by item into the print's work table. Ends with "seconds <s>" (one run)
// and "items <n>" (items printed).
#include "bench/common/figures.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/stocklists/price_list_print.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

namespace tc = inventory::tisk_ceniku;

// kNaPolozku is also the last month number written below, so it cannot go above 12.
constexpr int kPolozek = 20000, kNaPolozku = 12, kSkupin = 10;
qint64 g_vybrano = 0;

QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/price_list_print_data/FIRMA24/Zasoby");
}

// Data left by an earlier run is reused when both row counts match. Only the counts are compared,
// so after changing the generated values the folder must be deleted to get new rows.
void data()
{
    const QString dir = slozka();
    QDir().mkpath(dir);
    db::Database d(dir);
    if (d.tableExists(inventory::tabulkaPohyby()) && d.rowCount(inventory::tabulkaPohyby()) == qint64(kPolozek) * kNaPolozku
        && d.rowCount(inventory::tabulkaCenik()) == kPolozek)
        return;
    for (const QString &t : d.tables())
        d.dropTable(t);
    inventory::zaloz_chybejici_tabulky(d);
    db::Transaction tx(d);
    for (int i = 0; i < kPolozek; ++i) {
        inventory::PolozkaCeniku p;
        p.sklad = 1 + i % 3;
        p.mat_sk = 1 + i % kSkupin;
        p.Nomenklatura = QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0'));
        p.Nazev = QStringLiteral("Položka %1").arg(i);
        p.MJ = QStringLiteral("ks");
        double mno = 0, kc = 0;
        for (int m = 1; m <= kNaPolozku; ++m) {
            inventory::Pohyb h;
            h.ucetni_obdobi = m;
            // The day stays within 1 to 28 and is valid in February too: i = 27, m = 1 gives 1
            // January.
            h.datum = QDate(2024, m, 1 + (i + m) % 28);
            h.sklad = p.sklad;
            h.mat_sk = p.mat_sk;
            h.Nomenklatura = p.Nomenklatura;
            // Months 3, 6, 9 and 12 are issues. Eight receipts of 5 less four issues of 2 leave 32
            // pieces at year end, while January alone leaves 5.
            const bool vydej = m % 3 == 0;
            h.pohyb = vydej ? 60 : 10;
            h.mnozstvi = vydej ? -2 : 5;
            h.cena = 10 + i % 7;
            h.celkem_Kc = h.mnozstvi * h.cena;
            mno += h.mnozstvi;
            kc += h.celkem_Kc;
            // Each movement carries the balance after itself, so months must be generated in
            // ascending order: after month 3 it is 5 + 5 - 2 = 8.
            h.stav_mno = mno;
            h.stav_Kc = kc;
            inventory::pohyby().insert(d, h);
        }
        p.mnozstvi = mno;
        p.Kcs_celkem = kc;
        // The price is constant within an item, so the quotient gives it back: 320 / 32 = 10 for
        // item 0.
        p.cena_skladova = mno != 0 ? kc / mno : 0;
        inventory::cenik().insert(d, p);
    }
    tx.commit();
}

void BM_Reconstruction(benchmark::State &state)
{
    db::Database d(slozka());
    tc::Zadani z;
    z.mesic = QStringLiteral("1");
    // Prepared ahead of the loop, so its cost stays out of the measured time; nastav_meze and the
    // row count are inside it.
    const tc::Rekonstrukce r = tc::rekonstrukce(z).value();
    for (auto _ : state) {
        auto t = tc::napln_polozky(d, z, tc::nastav_meze(z), r, true);
        g_vybrano = d.rowCount(t->name());
    }
}

BENCHMARK(BM_Reconstruction)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before data(), because slozka() asks for the application's directory.
    QCoreApplication app(argc, argv);
    data();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds", medians.real("BM_Reconstruction"));
    bench::figure("items", double(g_vybrano), 0);
    return 0;
}
