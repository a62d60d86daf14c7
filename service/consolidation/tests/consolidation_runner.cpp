// A second program for the consolidation tests: consolidates argv[4..] into the summary argv[2]
// of the data root argv[1], says "krok" before the step argv[3] of the swap and waits there to
// be killed.
#include "service/consolidation/consolidation.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    service::ZadaniKonsolidace z;
    z.dataRoot = QString::fromLocal8Bit(argv[1]);
    z.sumar = QString::fromLocal8Bit(argv[2]);
    const QString zastav = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i)
        z.firmy << QString::fromLocal8Bit(argv[i]);
    z.udaje.Adr1 = QStringLiteral("Souhrn s.r.o.");
    service::PrubehKonsolidace p;
    p.predKrokem = [&](const QString &krok, const QString &) {
        if (krok == zastav) {
            std::printf("krok\n");
            std::fflush(stdout);
            QThread::sleep(600);
        }
        return io::Status{};
    };
    const auto r = service::konsoliduj(z, p);
    std::printf("konec %s\n", r ? "bez zabiti" : qPrintable(r.error()));
    return 1;
}
