// A second program for the block tests: replaces the journal without the block argv[3]..argv[4],
// says "zapsano" after the commit (or "zalohovano" after the backup, before the commit, with
// argv[5] "pred") and waits there to be killed.
#include "service/journaltools/block_delete.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>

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
    const auto cekej = [](const char *co) {
        return [co] {
            std::printf("%s\n", co);
            std::fflush(stdout);
            QThread::sleep(600);
        };
    };
    const bool pred = argc > 5 && std::strcmp(argv[5], "pred") == 0;
    const auto r = pred ? service::nahradDenik(ucet, *stav, QString::fromLocal8Bit(argv[2]), od, po, {}, cekej("zalohovano"))
                        : service::nahradDenik(ucet, *stav, QString::fromLocal8Bit(argv[2]), od, po, cekej("zapsano"));
    std::printf("konec %s\n", r ? "bez zabiti" : qPrintable(r.error()));
    return 1;
}
