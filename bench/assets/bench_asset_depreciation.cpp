// The year's depreciation of 10,000 generated assets (every tax group and method, assets entered
// during the year, retired ones): the accounting plan and the tax amount computed, then every asset
// written back in one transaction (only the computed columns). The floor is one prepared UPDATE of the same computed values.
#include "assets/odpisy/asset_depreciation.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"
#include "bench/common/figures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMajetku = 10000;
constexpr int kRok = 2024;
constexpr int kOpakovani = 5;

std::vector<assets::Majetek> vygeneruj()
{
    QRandomGenerator rnd(12);
    const int skupiny[] = {0, 1, 2, 3, 4, 5, 6, 11};
    std::vector<assets::Majetek> v;
    v.reserve(kMajetku);
    for (int i = 0; i < kMajetku; ++i) {
        assets::Majetek m;
        m.Inv_cislo = QStringLiteral("M%1").arg(i);
        m.Nazev = QStringLiteral("Majetek %1").arg(i);
        const double cena = 20000 + rnd.bounded(2000000);
        m.Vstupni_cena_ucetni_11 = cena;
        m.Opravky_ucetni_11 = rnd.bounded(4) == 0 ? 0.0 : double(rnd.bounded(int(cena)));
        m.Ucetni_procento = 5 + rnd.bounded(30);
        const bool novy = i % 5 == 0;
        m.Rok_zarazeni = novy ? kRok : 2015 + rnd.bounded(9);
        m.Mesic_zarazeni = 1 + rnd.bounded(12);
        if (i % 17 == 0)
            m.Mesic_vyrazeni = 1 + rnd.bounded(12);
        if (i % 23 == 0)
            m.radek[1] = QStringLiteral("VKLAD %1").arg(qint64(*m.Rok_zarazeni));
        m.Vstupni_cena_danova_11 = cena;
        m.Opravky_danove_11 = assets::hodnota(m.Opravky_ucetni_11);
        const int g = skupiny[i % 8];
        m.Danova_skupina = g;
        if (g == 0) {
            m.Danove_procento = 99;
        } else if (i % 2) {
            m.Ktery_rok = 1 + rnd.bounded(6);
            if (i % 11 == 0)
                m.Rok_zvyseni_vstupni_ceny = kRok - 1;
        } else {
            m.Danove_procento = 10 + rnd.bounded(20);
        }
        v.push_back(m);
    }
    return v;
}

void spocitej(std::vector<assets::Majetek> &v)
{
    for (assets::Majetek &m : v) {
        assets::odpisy::proved_vypocty_ucetni(m, kRok);
        assets::odpisy::proved_vypocty_danove(m, kRok);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::Database invMaj(dir.path());
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    std::vector<assets::Majetek> zaklad = vygeneruj();
    {
        db::Transaction t(invMaj);
        for (assets::Majetek &m : zaklad)
            assets::zapisMajetek(invMaj, m);
        t.commit();
    }

    // The floor's statement differs in text from the writer's, so each keeps its own preparation.
    QString sql = QStringLiteral("UPDATE Him SET ");
    for (int k = 1; k <= 12; ++k)
        sql += QStringLiteral("vst%1 = ?%1, odpis%1 = ?%2, ").arg(k).arg(k + 12);
    sql += QStringLiteral("Rocni_danovy_odpis = ?25 WHERE Pocitadlo = ?26");

    std::vector<double> vypocet, celkem, podlaha;
    for (int r = 0; r < kOpakovani; ++r) {
        std::vector<assets::Majetek> v = zaklad;
        QElapsedTimer t;
        t.start();
        spocitej(v);
        vypocet.push_back(double(t.nsecsElapsed()) / 1e9);
        {
            db::Transaction tx(invMaj);
            for (const assets::Majetek &m : v)
                assets::zapisOdpisy(invMaj, m);
            tx.commit();
        }
        celkem.push_back(double(t.nsecsElapsed()) / 1e9);

        t.restart();
        {
            db::Transaction tx(invMaj);
            db::Query q(invMaj, sql);
            for (const assets::Majetek &m : v) {
                for (int k = 1; k <= 12; ++k) {
                    q.bindNumber(k, assets::hodnota(m.vst[size_t(k)]));
                    q.bindNumber(k + 12, assets::hodnota(m.odpis[size_t(k)]));
                }
                q.bindNumber(25, assets::hodnota(m.Rocni_danovy_odpis));
                q.bindInteger(26, m.Pocitadlo);
                q.exec();
            }
            tx.commit();
        }
        podlaha.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("assets %d\n", kMajetku);
    bench::figure("seconds_compute", median(vypocet), 4);
    bench::figure("seconds_total", median(celkem), 4);
    bench::figure("ratio write", bench::ratio(median(celkem), median(podlaha)));
    return 0;
}
