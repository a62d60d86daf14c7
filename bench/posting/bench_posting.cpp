// Appending documents of four lines through the posting form's writer, one transaction each.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/zapis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kDokladu = 10000;
double g_zaSekundu = 0;

ledger::Doklad doklad(int cislo)
{
    ledger::Doklad d;
    d.hlavicka.doklad = QString::number(cislo);
    d.hlavicka.mesic = 3;
    d.hlavicka.rok = 2024;
    d.hlavicka.davka = 1;
    d.hlavicka.datumZuctovani = QDate(2024, 3, 15);
    d.hlavicka.partner = QStringLiteral("12");
    d.hlavicka.adresa[0] = QStringLiteral("Dodavatel s.r.o.");
    const char *radky[4][11] = {
        {"1210", "501", "", "01", "5", "321", "", "", "", "Materiál", "2024001"},
        {"210", "343", "21", "", "", "321", "", "", "", "DPH", "2024001"},
        {"300", "518", "", "01", "5", "211", "", "", "", "Služby", ""},
        {"45,5", "211", "", "", "", "602", "", "", "1", "Tržba", ""},
    };
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 11; ++c)
            d.radky(i + 1, c + 1) = QString::fromUtf8(radky[i][c]);
    d.panel.kod[0] = QStringLiteral("40");
    d.panel.dan[0] = QStringLiteral("210,00");
    d.panel.zaklad[0] = QStringLiteral("1000,00");
    d.panel.doklad = QStringLiteral("2024001");
    return d;
}

void BM_ZapisDokladu(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        db::Database ucet(dir.path());
        ledger::zaloz_ucetni_pripady(ucet);
        ledger::RidUcet rid;
        rid.ucty_dodavatelu[0] = 321;
        rid.ucet_dph = 343;
        rid.vybrane_ucty[4] = 211;
        rid.naklady_od = 501;
        rid.naklady_do = 599;
        rid.vynosy_od = 601;
        rid.vynosy_do = 699;
        ledger::zapis_ridici_soubor(dir.path(), rid);
        ledger::ZapisDokladu zapis(ucet, dir.path(), {21, 12, 0});
        std::vector<ledger::Doklad> doklady;
        doklady.reserve(kDokladu);
        for (int i = 0; i < kDokladu; ++i)
            doklady.push_back(doklad(i + 1));
        QElapsedTimer t;
        t.start();
        for (const ledger::Doklad &d : doklady)
            if (!zapis.zapis_vseobecna_data_do_souboru(d).ok()) {
                state.SkipWithError("document not written");
                return;
            }
        const double s = t.nsecsElapsed() / 1e9;
        g_zaSekundu = kDokladu / s;
        state.counters["documents_per_second"] = g_zaSekundu;
        state.counters["rows"] = double(ucet.rowCount(QStringLiteral("Uctovano")));
    }
}
BENCHMARK(BM_ZapisDokladu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("documents_per_second %.0f\n", g_zaSekundu);
    return 0;
}
