// The merge of postings typed on another computer: 2,000,000 rows of the other journal
// (`--rows=N`) appended here and deleted there, once (the merge uses up its input, so it merges
// a copy of a journal made on the first run and kept beside the program). Ends with
// "rows", "seconds" and "peak_mb", the most memory the process held during the merge (goal < 500).
#include "bench/common/figures.h"
#include "bench/common/large_journal.h"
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
    const QString vzor = QCoreApplication::applicationDirPath() + QStringLiteral("/merge_data/JINY24");
    QDir().mkpath(vzor);
    {
        db::Database d(vzor);
        bench::pripravVelkyDenik(d, radku, vzor);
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
