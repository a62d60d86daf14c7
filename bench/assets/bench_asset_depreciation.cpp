// The year's depreciation of 10,000 generated assets (every tax group and method, assets entered
// during the year, retired ones): the accounting plan and the tax amount computed, then every asset
// written back in one transaction (only the computed columns). The floor is one prepared UPDATE of the same computed values.
#include "assets/odpisy/asset_depreciation.h"
#include "assets/tables/asset_record.h"
#include "assets/tables/tables.h"
#include "bench/common/figures.h"
#include "bench/common/generated_assets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMajetku = 10000;
constexpr int kRok = 2024;
constexpr int kOpakovani = 5;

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
    std::vector<assets::Majetek> zaklad = bench::vygenerujMajetek(kMajetku, kRok);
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
