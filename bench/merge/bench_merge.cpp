// The merge of postings typed on another computer: 2,000,000 rows of the other journal
// (`--rows=N`) appended here and deleted there, once (the merge uses up its input, so it merges
// a copy of a journal made on the first run and kept beside the program). Ends with "rows",
// "seconds", "peak_mb", the most memory of the process's own it held during the merge (goal < 500),
// and "mapped_mb", the most of the journals' files it had mapped (SQLite reads through a memory
// map, whose pages count as resident but are the files' own and given back at need).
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// The process's own resident memory and the resident pages of mapped files, in MB.
struct Pamet {
    double vlastni = 0, soubory = 0;
};

Pamet pamet()
{
    Pamet p;
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return p;
    for (const QByteArray &radek : f.readAll().split('\n')) {
        const double mb = radek.mid(radek.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024;
        if (radek.startsWith("RssAnon:"))
            p.vlastni = mb;
        else if (radek.startsWith("RssFile:"))
            p.soubory = mb;
    }
    return p;
}

// The highest of both while it runs, looked at every 10 ms.
class Spicka {
public:
    Spicka() : m_zacatek(pamet()), m_vlakno([this] {
        while (!m_konec) {
            const Pamet p = pamet();
            std::lock_guard<std::mutex> g(m_mutex);
            m_nejvic.vlastni = std::max(m_nejvic.vlastni, p.vlastni);
            m_nejvic.soubory = std::max(m_nejvic.soubory, p.soubory);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }) {}
    // The process's own memory at most, and the mapped files' pages at most above those at the start
    // (the program's own code).
    Pamet konec()
    {
        m_konec = true;
        m_vlakno.join();
        return {m_nejvic.vlastni, std::max(0.0, m_nejvic.soubory - m_zacatek.soubory)};
    }

private:
    Pamet m_zacatek, m_nejvic;
    std::atomic<bool> m_konec{false};
    std::mutex m_mutex;
    std::thread m_vlakno;
};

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

    QElapsedTimer t;
    t.start();
    Spicka mereni;
    const auto v = ledger::yearend::dohraj({tento, 2024, jiny, false});
    const Pamet spicka = mereni.konec();
    const double sekundy = double(t.nsecsElapsed()) / 1e9;
    if (!v || v->pocet != radku) {
        std::fprintf(stderr, "the merge failed: %s\n", v ? "rows missing" : qPrintable(v.error()));
        return 1;
    }
    std::printf("rows %lld\n", radku);
    bench::figure("seconds", sekundy);
    bench::figure("peak_mb", spicka.vlastni, 0);
    bench::figure("mapped_mb", spicka.soubory, 0);
    return 0;
}
