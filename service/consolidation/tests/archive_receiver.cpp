// A second program for the exchange tests: unpacks the archive argv[1] into the company folder
// argv[2], says "krok" at the moment argv[3] of the swap and waits there to be killed; argv[4]
// "dve" swaps by two renames. With "--pis" and a folder: writes a row into its table Pokus again
// and again, as an agenda writing into the company, says "pisu" after the first and, when stdin
// closes, "zapsano" and how many it wrote.
#include "service/consolidation/exchange.h"

#include "platform/db/db.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <atomic>

int pis(const QString &slozka)
{
    std::atomic<bool> konec{false};
    std::thread cteni([&] {
        std::string radek;
        while (std::getline(std::cin, radek)) {
        }
        konec = true;
    });
    int zapsano = 0;
    try {
        db::Database d(slozka);
        while (!konec) {
            d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES ('zapsany')"));
            if (++zapsano == 1) {
                std::printf("pisu\n");
                std::fflush(stdout);
            }
            QThread::msleep(5);
        }
    } catch (const db::Error &e) {
        std::printf("chyba %s\n", e.what());
    }
    cteni.join();
    std::printf("zapsano %d\n", zapsano);
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--pis") == 0)
        return pis(QString::fromLocal8Bit(argv[2]));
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
