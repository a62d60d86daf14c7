// The company export of a journal of 200,000 rows (--rows=N changes the size) into a Firebird
// database of a private server on this computer: "rows_per_second" of the whole run (the table in
// one transaction), "raw_rows_per_second" of a bare libfbclient loop writing the same rows already
// converted (one prepared insert executed per row), their "ratio raw", and "seconds_all" of every
// box over a company of 100,000 stock movements and twelve payroll months of 200 employees.
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "platform/fb/testing/private_server.h"
#include "service/export/export_run.h"
#include "service/export/testing/company_fill.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ibase.h>

#include <cstring>

namespace {

// Fills a local journal, exports it to a Firebird server, reads the exported table back in the
// server's own layout, and then times the export against a loop that only inserts those rows. The
// globals carry the server, folders, database and raw rows from main to the benchmarks, which take
// no arguments of their own. The order in main matters: the journal and database come first, then
// one untimed export, then nactiSurove, and only then the benchmarks. The medians are turned into
// rates and a ratio at the end.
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
        // n * 12 / g_radku runs from 0 to 11, so the months rise evenly through the year; at
        // 200,000 rows, row 100,000 falls in month 7.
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

// The exported journal as the server returns it: one buffer per row with each column's value and
// null indicator where the described message puts them, so the raw loop converts nothing.
struct SuroveRadky {
    QStringList sloupce;
    std::vector<XSQLVAR> popis;
    std::vector<int> hodnota, indikator;
    int delka = 0;
    std::vector<std::vector<char>> radky;
};
SuroveRadky g_surove;

// A status vector starting with 1 and a nonzero code is an error; a zero code there means success,
// possibly with warnings. An error ends the whole process, so callers go on without testing
// anything.
void check(const ISC_STATUS *status)
{
    if (status[0] == 1 && status[1] != 0) {
        const ISC_STATUS *p = status;
        char text[512];
        while (fb_interpret(text, sizeof text, &p) > 0)
            std::fprintf(stderr, "%s\n", text);
        std::exit(1);
    }
}

// The descriptor lives inside `misto`, which must outlive it. Another call with the same vector
// overwrites or moves the storage, so the earlier pointer is no longer valid.
XSQLDA *oblast(std::vector<char> &misto, int n)
{
    misto.assign(XSQLDA_LENGTH(n), 0);
    auto *da = reinterpret_cast<XSQLDA *>(misto.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

void nactiSurove(fb::Database &db)
{
    ISC_STATUS_ARRAY status;
    fb::Transaction tr(db);
    FB_API_HANDLE st = 0;
    isc_dsql_allocate_statement(status, db.handle(), &st);
    check(status);
    std::vector<char> misto;
    // Room for one column is enough to learn the real count from sqld; the area is then made again
    // with n entries and described in full.
    XSQLDA *da = oblast(misto, 1);
    const char *sql = "select * from uctovano";
    isc_dsql_prepare(status, tr.handle(), &st, 0, sql, SQL_DIALECT_V6, da);
    check(status);
    const int n = da->sqld;
    da = oblast(misto, n);
    isc_dsql_describe(status, &st, SQL_DIALECT_V6, da);
    check(status);
    SuroveRadky &s = g_surove;
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = da->sqlvar[i];
        s.sloupce << QString::fromUtf8(v.sqlname, v.sqlname_length);
        // A VARYING value carries a two-byte length before its text, which sqllen leaves out. The
        // mask drops the nullable bit before the type is compared.
        const int velikost = (v.sqltype & ~1) == SQL_VARYING ? v.sqllen + 2 : v.sqllen;
        s.hodnota.push_back(s.delka);
        // Rounded up to a multiple of 8 so the next slot stays aligned: 82 bytes take 88. The
        // two-byte indicator gets 8 bytes for the same reason.
        s.delka += (velikost + 7) / 8 * 8;
        s.indikator.push_back(s.delka);
        s.delka += 8;
        // Marks the column as nullable whatever the table says, so an indicator goes with each
        // value in both the fetch and the later insert.
        v.sqltype = short(v.sqltype | 1);
        s.popis.push_back(v);
    }
    std::vector<char> radek(size_t(s.delka));
    // The pointers can be set only now, when delka is final and the row buffer no longer changes
    // size.
    for (int i = 0; i < n; ++i) {
        da->sqlvar[i].sqldata = radek.data() + s.hodnota[size_t(i)];
        da->sqlvar[i].sqlind = reinterpret_cast<short *>(radek.data() + s.indikator[size_t(i)]);
    }
    isc_dsql_execute(status, tr.handle(), &st, SQL_DIALECT_V6, nullptr);
    check(status);
    // Each fetch writes into the same buffer, so the row is copied out before the next one.
    while (isc_dsql_fetch(status, &st, SQL_DIALECT_V6, da) == 0)
        s.radky.push_back(radek);
    isc_dsql_free_statement(status, &st, DSQL_drop);
    tr.commit();
}

// The floor: the table emptied and the same rows written by one prepared insert each, one
// transaction, over a connection of its own as the export makes.
void BM_Raw(benchmark::State &state)
{
    const SuroveRadky &s = g_surove;
    QStringList otazniky;
    for (qsizetype i = 0; i < s.sloupce.size(); ++i)
        otazniky << QStringLiteral("?");
    const QByteArray vloz = QStringLiteral("insert into uctovano (%1) values (%2)")
                                .arg(s.sloupce.join(QLatin1Char(',')), otazniky.join(QLatin1Char(',')))
                                .toUtf8();
    // Outlives the iterations, since the descriptor made in each of them points into it.
    std::vector<char> misto;
    for (auto _ : state) {
        ISC_STATUS_ARRAY status;
        std::unique_ptr<fb::Database> db = fb::Database::attach(g_server->settings(), g_databaze);
        fb::Transaction tr(*db);
        // The delete makes the start independent of which benchmark ran before. It shares the
        // transaction with the inserts, and connecting, deleting and committing all count in the
        // measured time.
        isc_dsql_execute_immediate(status, db->handle(), tr.handle(), 0, "delete from uctovano", SQL_DIALECT_V6, nullptr);
        check(status);
        FB_API_HANDLE st = 0;
        isc_dsql_allocate_statement(status, db->handle(), &st);
        check(status);
        isc_dsql_prepare(status, tr.handle(), &st, 0, vloz.constData(), SQL_DIALECT_V6, nullptr);
        check(status);
        XSQLDA *da = oblast(misto, int(s.popis.size()));
        da->sqld = short(s.popis.size());
        // The descriptions of the selected columns serve as those of the parameters, which works
        // because the insert names the columns in the same order.
        std::memcpy(da->sqlvar, s.popis.data(), s.popis.size() * sizeof(XSQLVAR));
        for (const std::vector<char> &r : s.radky) {
            // The call takes a non-const pointer, but an input message is only read. Pointing at
            // the stored row spares a copy of its data.
            char *zaklad = const_cast<char *>(r.data());
            for (size_t i = 0; i < s.popis.size(); ++i) {
                da->sqlvar[i].sqldata = zaklad + s.hodnota[i];
                da->sqlvar[i].sqlind = reinterpret_cast<short *>(zaklad + s.indikator[i]);
            }
            isc_dsql_execute(status, tr.handle(), &st, SQL_DIALECT_V6, da);
            check(status);
        }
        isc_dsql_free_statement(status, &st, DSQL_drop);
        tr.commit();
    }
}

// Real time, because much of the work happens in the server process, whose CPU time this process's
// clock doesn't include.
BENCHMARK(BM_Raw)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

BENCHMARK(BM_Export)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_ExportAll(benchmark::State &state)
{
    service::exportdat::ParametryExportu p;
    p.slozka = g_celaFirma;
    p.soubor = g_databaze;
    // Only items that have a function to run are ticked.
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
    // Has to precede zalozDenik, which divides by g_radku; the floor of 1000 keeps it above zero.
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
    // One export first, so the raw loop has the converted rows to write.
    {
        service::exportdat::ParametryExportu p;
        p.slozka = g_slozka;
        p.soubor = g_databaze;
        p.zaskrtnute = {QStringLiteral("scUctovano")};
        const io::Status e = service::exportdat::spustExport(p, server.settings());
        if (!e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.error()));
            return 1;
        }
        // A connection of its own, opened after the export has finished, so the rows read are the
        // committed ones.
        std::unique_ptr<fb::Database> db = fb::Database::attach(server.settings(), g_databaze);
        nactiSurove(*db);
    }
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    // Rows over median seconds: 200,000 rows in 4 s print 50000. A benchmark left out by a filter
    // has a median of 0, and ratio then gives 0.
    bench::figure("rows_per_second", bench::ratio(double(g_radku), medians.real("BM_Export")), 0);
    const double raw = bench::ratio(double(g_radku), medians.real("BM_Raw"));
    bench::figure("raw_rows_per_second", raw, 0);
    // The export's rate over the raw one: 4 s against 2 s for the raw loop gives 0.500, and 1
    // would mean the export costs no more than the bare inserts.
    bench::figure("ratio raw", bench::ratio(bench::ratio(double(g_radku), medians.real("BM_Export")), raw));
    bench::figure("seconds_all", medians.real("BM_ExportAll"), 1);
    return 0;
}
