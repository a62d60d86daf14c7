// The print centre's wide list over 10,000 generated long-term assets in ten centres, five accounting
// and six depreciation groups: the work table filled, sorted by three keys and subtotalled on three
// levels, laid out and written to PDF. Ends with "pages <n>" and "seconds <s>" (the whole output).
#include "assets/prints/asset_lists.h"
#include "assets/prints/print_tables.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"
#include "bench/common/figures.h"
#include "platform/report/render.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kMajetku = 10000;
constexpr int kRok = 2024;

void zapisMajetky(db::Database &invMaj)
{
    QRandomGenerator rnd(78);
    db::Transaction t(invMaj);
    for (int i = 0; i < kMajetku; ++i) {
        assets::Majetek m;
        m.Inv_cislo = QString::number(i + 1);
        m.Nazev = QStringLiteral("Majetek %1").arg(i + 1);
        m.Skp = QString::number(100 + rnd.bounded(800));
        const double cena = 5000 + rnd.bounded(3000000);
        m.Vstupni_cena_ucetni_11 = cena;
        m.Opravky_ucetni_11 = double(rnd.bounded(int(cena / 2)));
        m.Ucetni_procento = 10;
        m.Ucetni_skupina = 1 + rnd.bounded(5);
        m.Odpisova_skupina = 1 + rnd.bounded(6);
        m.Stredisko = 1 + rnd.bounded(10);
        m.Vykon = rnd.bounded(50);
        m.Rok_zarazeni = 2010 + rnd.bounded(14);
        m.Mesic_zarazeni = 1 + rnd.bounded(12);
        for (int k = 1; k <= 12; ++k) {
            m.vst[size_t(k)] = cena;
            m.odpis[size_t(k)] = double(qRound64(cena / 120));
        }
        assets::zapisMajetek(invMaj, m);
    }
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Lays its print out without a screen, as the other print benchmarks do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::Database invMaj(dir.path());
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    zapisMajetky(invMaj);

    assets::tisky::Zadani z;
    z.mesic = QStringLiteral("12");
    z.trideni = {QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("4")};
    z.soucty = {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("5")};
    const framework::FiremniUdaje firma{QStringLiteral("ZD Podhůří a.s."), QStringLiteral("Polní 3"),
                                        QStringLiteral("Podhůří"), QStringLiteral("87654321"), {}};

    QElapsedTimer t;
    t.start();
    int stran = 0;
    {
        io::Result<assets::tisky::Naplneni> n = assets::tisky::naplnVystup(invMaj, assets::tisky::Vystup::Siroka, z, kRok);
        if (!n) {
            std::fprintf(stderr, "%s\n", qPrintable(n.error()));
            return 1;
        }
        const assets::tisky::Meze meze = assets::tisky::nastav_meze(z);
        assets::TForm8 sestava(firma, assets::tisky::textyVystupu(z, meze, kRok));
        sestava.nactiData(invMaj, n->tabulka->name());
        const report::Document doc = sestava.QuickRep1().layout();
        stran = doc.pageCount();
        if (!report::writePdf(doc, dir.filePath(QStringLiteral("siroka.pdf"))).ok())
            return 1;
    }
    const double sekund = double(t.nsecsElapsed()) / 1e9;
    std::printf("pages %d\n", stran);
    bench::figure("seconds", sekund);
    return 0;
}
