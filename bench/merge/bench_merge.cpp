// The merge of postings typed on another computer: 2,000,000 rows of the other journal
// (`--rows=N`) appended here and deleted there, once (the merge uses up its input, so it merges
// a copy of a journal made on the first run and kept beside the program). Ends with
// "rows", "seconds" and "peak_mb", the most memory the process held during the merge (goal < 500).
#include "bench/common/figures.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "ledger/yearend/merge.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The other computer's journal, filled without its secondary indexes, which come afterwards.
void naplnVzdaleny(db::Database &d, qint64 radku)
{
    ledger::zaloz_firmu(d);
    db::TableDef def = ledger::uctovanoDef();
    const std::vector<db::IndexDef> indexy(def.indexes.begin() + 1, def.indexes.end());
    def.indexes.resize(1);
    d.createTable(def, true);
    {
        db::Transaction tx(d);
        db::Query q = d.query(QStringLiteral(
            "INSERT INTO Uctovano (Rok_zuctovani, Mesic_zuctovani, Davka, Datum_Zuctovani, Doklad, Su, Au, St, "
            "Kcs_MD, Kcs_Dal, Kcs, Text, Puvod) VALUES (2024, ?, 1, ?, ?, ?, ?, 0, ?, ?, ?, 'Zápis na jiném počítači', 'ruční vstup')"));
        for (qint64 i = 0; i < radku; ++i) {
            const int mesic = int(i * 12 / radku) + 1;
            const double kcs = double(i % 100000) / 100.0 + 1;
            q.bindInteger(1, mesic).bindDate(2, QDate(2024, mesic, 1 + int(i / 4 % 28))).bindInteger(3, i / 2 + 1);
            q.bindInteger(4, i % 2 ? 221 : 501).bindInteger(5, int(i % 10)).bindNumber(6, i % 2 ? 0 : kcs);
            q.bindNumber(7, i % 2 ? kcs : 0).bindNumber(8, kcs);
            q.exec();
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        d.addIndex(ledger::tabulkaUctovano(), i);
}

// The resident-memory peak of the process since the last reset, in MB.
double spickaMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &radek : f.readAll().split('\n'))
        if (radek.startsWith("VmHWM:"))
            return radek.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void vynulujSpicku()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 radku = 2000000;
    bench::takeRows(argc, argv, radku, qint64(1000));
    // The other journal is made once and kept; each run merges a copy of it.
    const QString vzor = QCoreApplication::applicationDirPath() + QStringLiteral("/merge_data/JINY24-%1").arg(radku);
    if (!db::Database::existsIn(vzor) || !db::Database(vzor).tableExists(ledger::tabulkaUctovano())) {
        QDir(vzor).removeRecursively();
        QDir().mkpath(vzor);
        db::Database d(vzor);
        std::printf("making the other journal of %lld rows in %s\n", radku, qPrintable(vzor));
        std::fflush(stdout);
        naplnVzdaleny(d, radku);
    }
    QTemporaryDir koren(QCoreApplication::applicationDirPath() + QStringLiteral("/merge_data/run-XXXXXX"));
    const QString tento = koren.filePath(QStringLiteral("BENCH24"));
    const QString jiny = koren.filePath(QStringLiteral("JINY24"));
    QDir().mkpath(tento + QStringLiteral("/Ucet"));
    QDir().mkpath(jiny + QStringLiteral("/Ucet"));
    {
        db::Database d(tento + QStringLiteral("/Ucet"));
        ledger::zaloz_firmu(d);
        ledger::zaloz_ucetni_pripady(d);
    }
    ledger::zapis_ridici_soubor(tento + QStringLiteral("/Ucet"), ledger::RidUcet());
    db::Database(vzor).snapshotTo(jiny + QStringLiteral("/Ucet/") + db::Database::fileName());

    vynulujSpicku();
    QElapsedTimer t;
    t.start();
    const auto v = ledger::yearend::dohraj({tento, 2024, jiny, false});
    const double sekundy = double(t.nsecsElapsed()) / 1e9;
    const double spicka = spickaMb();
    if (!v || v->pocet != radku) {
        std::fprintf(stderr, "the merge failed: %s\n", v ? "rows missing" : qPrintable(v.error()));
        return 1;
    }
    std::printf("rows %lld\n", radku);
    bench::figure("seconds", sekundy);
    bench::figure("peak_mb", spicka, 0);
    return 0;
}
