// A second program for the block tests: replaces the journal without the block argv[3]..argv[4],
// says "zapsano" after the commit and waits there to be killed.
#include "service/journaltools/block_delete.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    db::Database ucet(QString::fromLocal8Bit(argv[1]));
    const qint64 od = std::atoll(argv[3]), po = std::atoll(argv[4]);
    const auto stav = service::zaloz_nove_ucetni_pripady(ucet, od, po);
    if (!stav)
        return 1;
    const auto r = service::nahradDenik(ucet, *stav, QString::fromLocal8Bit(argv[2]), od, po, [] {
        std::printf("zapsano\n");
        std::fflush(stdout);
        QThread::sleep(600);
    });
    std::printf("konec %s\n", r ? "bez zabiti" : qPrintable(r.error()));
    return 1;
}
