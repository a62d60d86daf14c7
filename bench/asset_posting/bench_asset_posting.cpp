// The month-6 posting of 10,000 long-term assets into a journal of 1,000,000 rows over twelve
// months, then its rerun (everything read back, nothing left to write). The journal is made once
// beside the benchmark and brought back to its rows after a run.
#include "assets/posting/asset_posting.h"
#include "assets/tables/tables.h"
#include "bench/common/figures.h"
#include "bench/common/large_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {

constexpr qint64 kDenik = 1000000;
constexpr int kMajetku = 10000;

// The folder lies beside the program and outlives the run, which lets the large journal be reused.
QString slozka(const char *agenda)
{
    const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/asset_posting_data/") + QLatin1String(agenda);
    QDir().mkpath(s);
    return s;
}

// Both tables are dropped first because only missing ones are created afterwards. Every run thus
// starts from the same assets, with no trace of an earlier posting.
void pripravMajetek(const QString &invMaj)
{
    db::Database im(invMaj);
    for (const QString &t : {QStringLiteral("Him"), QStringLiteral("pred_him")})
        im.dropTable(t);
    assets::tabulky::zaloz_chybejici_tabulky(im);
    db::Transaction t(im);
    // Codes 10 and 20 match Kod_zarazeni and Kod_vyrazeni set below, and the loop adds codes 1 to
    // 9 to match Ucetni_skupina. An asset with a code outside these would have no row here.
    im.exec(QStringLiteral("INSERT INTO pred_him(Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota) VALUES "
                           "(10, 22, 0, -1, 0, 42, 0, -1, 0, 'POŘ'), (20, 82, 0, -1, 0, 22, 0, -1, 0, 'POŘ'), "
                           "(20, 541, 0, -1, 0, 82, 0, -1, 0, 'ZŮST')"));
    for (int g = 1; g <= 9; ++g)
        im.exec(QStringLiteral("INSERT INTO pred_him(Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota) "
                               "VALUES(%1, 551, %1, -1, -1, 82, %1, -1, 0, 'POŘ')").arg(g));
    // The fixed seed repeats the same prices, so runs can be compared.
    QRandomGenerator rnd(6);
    for (int i = 0; i < kMajetku; ++i) {
        assets::Majetek m;
        m.Inv_cislo = QString::number(100000 + i);
        m.Nazev = QStringLiteral("Majetek %1").arg(i);
        const double cena = 10000 + rnd.bounded(500000);
        m.Vstupni_cena_ucetni_11 = cena;
        // Every twentieth asset, 500 in all, enters in June 2024. The 200 retired in June have i %
        // 50 == 1, which is odd, so no asset does both.
        m.Rok_zarazeni = i % 20 == 0 ? 2024 : 2018;
        m.Mesic_zarazeni = i % 20 == 0 ? 6 : 1;
        m.Kod_zarazeni = 10;
        m.Ucetni_skupina = 1 + i % 9;
        m.Stredisko = i % 30;
        m.Vykon = i % 7;
        if (i % 50 == 1) {
            m.Mesic_vyrazeni = 6;
            m.Kod_vyrazeni = 20;
        }
        for (int k = 1; k <= 12; ++k) {
            // A retired asset has a price from January to May, a new one from June to December,
            // and the others all year.
            const bool drzen = !(m.Mesic_vyrazeni && k >= 6) && !(m.Rok_zarazeni == 2024 && k < 6);
            m.vst[size_t(k)] = drzen ? cena : 0.0;
            // The limit is 6 for a new asset and 0 for the others. Asset 0 therefore has its price
            // from June but depreciation from July, while asset 2 has both from January.
            m.odpis[size_t(k)] = drzen && k > 6 - (m.Rok_zarazeni == 2024 ? 0 : 6) ? std::round(cena / 120) : 0.0;
        }
        assets::zapisMajetek(im, m);
    }
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString ucet = slozka("Ucet"), invMaj = slozka("Inv_maj");
    {
        db::Database u(ucet);
        bench::pripravVelkyDenik(u, kDenik, ucet);
    }
    pripravMajetek(invMaj);
    const assets::zuctovani::Zadani z{6, 2024, 6001, true, invMaj, ucet, ucet};

    QElapsedTimer t;
    t.start();
    const auto prvni = assets::zuctovani::zuctuj(z);
    const double posting = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    // The same order again: the first call has already written the month, so this one should find
    // nothing to write.
    const auto druhy = assets::zuctovani::zuctuj(z);
    const double rerun = double(t.nsecsElapsed()) / 1e9;
    {
        db::Database u(ucet);
        // Restored before the results are checked, so the journal is also put back when the check
        // below ends the program with 1.
        bench::pripravVelkyDenik(u, kDenik, ucet);
    }
    if (!prvni || !druhy || prvni->konec != assets::zuctovani::Konec::Zapsano || !druhy->pocitadla.empty()) {
        std::fprintf(stderr, "the posting did not run as expected\n");
        return 1;
    }
    bench::figure("seconds_posting", posting);
    bench::figure("seconds_rerun", rerun);
    bench::figure("rows_written", double(prvni->pocitadla.size()), 0);
    return 0;
}
