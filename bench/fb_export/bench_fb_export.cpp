// The company export of a journal of 200,000 rows (--rows=N changes the size) into a Firebird
// database of a private server on this computer: "rows_per_second" of the whole run (each row one
// prepared insert, the table in one transaction), and "seconds_all" of every box over a company of
// 100,000 stock movements and twelve payroll months of 200 employees.
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "platform/fb/testing/private_server.h"
#include "service/export/export_run.h"
#include "service/export/testing/company_fill.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qint64 g_radku = 200000;
fb::testing::PrivateServer *g_server = nullptr;
QString g_slozka;
QString g_databaze;
QString g_celaFirma;

void zalozDenik(const QString &ucet)
{
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zaloz_ucetni_pripady(d);
    db::Transaction tx(d);
    ledger::PripojovaniDoDeniku pripoj(d);
    for (qint64 n = 0; n < g_radku; ++n) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 1 + int((n * 12) / g_radku);
        z.Doklad = int(n / 4);
        z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 1 + int(n % 28));
        z.Datum_vystaveni = z.Datum_Zuctovani;
        z.Datum_Zapisu = QDateTime(z.Datum_Zuctovani, QTime(10, 0));
        z.Su = 211 + int(n % 400);
        z.Au = int(n % 3);
        z.St = int(n % 10);
        (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = double(n % 100000) / 100.0;
        z.Kcs = double(n % 100000) / 100.0;
        z.Text = QStringLiteral("Zápis %1").arg(n % 1000);
        z.A1 = QStringLiteral("Dřevo a.s.");
        z.A4 = QStringLiteral("779 00 Olomouc");
        z.Dic = QStringLiteral("CZ12345678");
        z.Banka = QStringLiteral("123456789/800");
        z.DPH22_zaklad = 1000;
        z.DPH22_Kcs = 210;
        z.Cfa = double(20240000 + n % 5000);
        pripoj.pripoj(z);
    }
    tx.commit();
}

void BM_Export(benchmark::State &state)
{
    service::exportdat::ParametryExportu p;
    p.slozka = g_slozka;
    p.soubor = g_databaze;
    p.zaskrtnute = {QStringLiteral("scUctovano")};
    for (auto _ : state) {
        const io::Status s = service::exportdat::spustExport(p, g_server->settings());
        if (!s)
            state.SkipWithError(s.error().toStdString().c_str());
    }
}

BENCHMARK(BM_Export)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_ExportAll(benchmark::State &state)
{
    service::exportdat::ParametryExportu p;
    p.slozka = g_celaFirma;
    p.soubor = g_databaze;
    for (const service::exportdat::PolozkaExportu &pol : service::exportdat::polozkyExportu())
        if (pol.spust)
            p.zaskrtnute.insert(pol.box);
    for (auto _ : state) {
        const io::Status s = service::exportdat::spustExport(p, g_server->settings());
        if (!s)
            state.SkipWithError(s.error().toStdString().c_str());
    }
}

BENCHMARK(BM_ExportAll)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    fb::testing::PrivateServer server;
    if (!server.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    g_server = &server;
    QTemporaryDir data;
    g_slozka = data.filePath(QStringLiteral("BENCH24"));
    zalozDenik(g_slozka + QStringLiteral("/Ucet"));
    g_celaFirma = data.filePath(QStringLiteral("CELA23"));
    exporttest::naplnFirmu(g_celaFirma, 100000, 200);
    g_databaze = server.file(QStringLiteral("bench.fdb"));
    const io::Status s = service::exportdat::zalozDatabazi(g_databaze, server.settings());
    if (!s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.error()));
        return 1;
    }
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("rows_per_second", bench::ratio(double(g_radku), medians.real("BM_Export")), 0);
    bench::figure("seconds_all", medians.real("BM_ExportAll"), 1);
    return 0;
}
