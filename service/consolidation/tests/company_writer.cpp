// A second program for the swap tests: opens the folder argv[1] and writes documents into its
// table Doklady (made when missing) one transaction after another, each with a text long enough
// that the log is checkpointed now and then, until stdin closes; a line "stuj" stops the writing
// with the connection still open ("stojim"). Says "cekam" when its open first has to wait,
// "zapsano N" after every hundredth document and at the end, "chyba" and the message when refused.
#include "platform/db/db.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    std::atomic<bool> konec{false}, stuj{false};
    std::thread cteni([&] {
        std::string radek;
        while (std::getline(std::cin, radek))
            if (radek == "stuj")
                stuj = true;
        konec = true;
    });
    bool ceka = false;
    db::setWaitObserver([&] {
        if (!ceka) {
            ceka = true;
            std::printf("cekam\n");
            std::fflush(stdout);
        }
    });
    int zapsano = 0;
    try {
        db::Database d(QString::fromLocal8Bit(argv[1]));
        if (!d.tableExists(QStringLiteral("Doklady")))
            d.createTable({QStringLiteral("Doklady"),
                           {{QStringLiteral("Cislo"), db::FieldType::Long, 0}, {QStringLiteral("Text"), db::FieldType::Memo, 0}},
                           {}});
        const QString text(6000, QLatin1Char('x'));
        bool stoji = false;
        while (!konec) {
            if (stuj) {
                if (!stoji) {
                    stoji = true;
                    std::printf("zapsano %d\nstojim\n", zapsano);
                    std::fflush(stdout);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            db::Transaction t(d);
            d.exec(QStringLiteral("INSERT INTO Doklady (Cislo, Text) VALUES (:c, :t)"),
                   {{QStringLiteral("c"), zapsano + 1}, {QStringLiteral("t"), text}});
            t.commit();
            if (++zapsano % 100 == 0) {
                std::printf("zapsano %d\n", zapsano);
                std::fflush(stdout);
            }
        }
    } catch (const db::Error &e) {
        std::printf("chyba %s\n", qPrintable(e.message()));
        std::fflush(stdout);
    }
    cteni.join();
    std::printf("zapsano %d\nkonec\n", zapsano);
    std::fflush(stdout);
    return 0;
}
