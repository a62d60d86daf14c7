// A second program for the exchange tests: unpacks the archive argv[1] into the company folder
// argv[2], says "krok" at the moment argv[3] of the swap and waits there to be killed; argv[4]
// "dve" swaps by two renames.
#include "service/consolidation/exchange.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString zastav = QString::fromLocal8Bit(argv[3]);
    service::KrokyRozbaleni kroky;
    kroky.dvePrejmenovani = argc > 4 && std::strcmp(argv[4], "dve") == 0;
    kroky.predKrokem = [&](const QString &krok) {
        if (krok == zastav) {
            std::printf("krok\n");
            std::fflush(stdout);
            QThread::sleep(600);
        }
    };
    const io::Status s = service::rozbalArchiv(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), {}, kroky);
    std::printf("konec %s\n", s ? "bez zabiti" : qPrintable(s.error()));
    return 1;
}
