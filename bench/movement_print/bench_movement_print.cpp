// The movement print's summary print over 240,000 movements (12 months of 20,000, 2,000 items in
// 10 material groups), sorted by month and material group with sums on both: the work table filled
// from Pohyby and the report laid out. Ends with "pages <n>" and "seconds <s>" (the whole print).
#include "bench/common/figures.h"
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/movement_print/movement_print_layouts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills a movements table with repeatable random data, then times one whole summary print from the
// work table to the page count. zapisPohyby writes the rows through a single inserter and
// transaction before the clock starts. main then hands the work table made by tp::napln to the
// form by name, and the form reads it, lays it out and gives the pages. The fill result must
// therefore outlive the form that reads its table.
constexpr int kPolozek = 2000, kMesicu = 12, kNaMesic = 20000, kSkupin = 10;

void zapisPohyby(db::Database &zasoby)
{
    // A fixed seed gives the same movements on every run, so times of different runs compare.
    QRandomGenerator rnd(54);
    db::Transaction tx(zasoby);
    db::Inserter<inventory::Pohyb> vloz(inventory::pohyby(), zasoby);
    for (int m = 1; m <= kMesicu; ++m)
        for (int n = 0; n < kNaMesic; ++n) {
            const int i = int(rnd.bounded(kPolozek));
            inventory::Pohyb p;
            p.ucetni_obdobi = m;
            // Receipts and issues alternate: even n gets code 10 and a positive quantity, odd n
            // code 60 and a negative one.
            const bool prijem = n % 2 == 0;
            p.pohyb = prijem ? 10 : 60;
            // Spreads the month's rows evenly over days 1 to 28, which exist in February too: n =
            // 19999 gives 1 + 27 = 28.
            p.datum = QDate(2024, m, 1 + n * 28 / kNaMesic);
            p.sklad = 1 + i % 3;
            p.mat_sk = 1 + i % kSkupin;
            p.Nomenklatura = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            p.Nazev = QStringLiteral("Položka %1").arg(i);
            p.MJ = QStringLiteral("ks");
            p.doklad = n / 4;
            p.mnozstvi = (prijem ? 1 : -1) * double(1 + rnd.bounded(20));
            p.cena = 10 + i % 50;
            p.celkem_Kc = p.mnozstvi * p.cena;
            p.polozka_ucetnictvi = n % 3;
            vloz.insert(p);
        }
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Lays its print out without a screen, as the other print benchmarks do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is read when QApplication is constructed, so the default has to be set
    // before this line.
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::Database zasoby(dir.path());
    inventory::zaloz_chybejici_tabulky(zasoby);
    zapisPohyby(zasoby);

    namespace tp = inventory::tisk_pohybu;
    tp::Zadani z;
    z.trideni = {QStringLiteral("1"), QStringLiteral("5"), QString()};
    z.soucty = {QStringLiteral("5"), QStringLiteral("1"), QString()};
    const framework::FiremniUdaje firma{QStringLiteral("Sklad Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"),
                                        QStringLiteral("Dolní"), QStringLiteral("12345678"), {}};
    const inventory::RidZas rid = inventory::RidZas::vychozi();

    // The clock starts after the table is filled and is read after the block below closes, so
    // destroying the form and the work table counts as well.
    QElapsedTimer t;
    t.start();
    int stran = 0;
    {
        io::Result<tp::Naplneni> n = tp::napln(zasoby, tp::Varianta::Sumarni, z, rid);
        if (!n) {
            std::fprintf(stderr, "%s\n", qPrintable(n.error()));
            return 1;
        }
        const tp::TextyTisku texty = tp::textyTisku(z, tp::Varianta::Sumarni, 2024, {});
        tp::TForm20 sestava(firma, texty);
        sestava.nactiData(zasoby, n->tabulka->name());
        sestava.nastavit_sloupecky_na_sestave(texty.tisknoutUroven);
        stran = sestava.QuickRep1().layout().pageCount();
    }
    const double sekund = double(t.nsecsElapsed()) / 1e9;
    std::printf("pages %d\n", stran);
    bench::figure("seconds", sekund);
    return 0;
}
