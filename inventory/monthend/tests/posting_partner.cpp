// The other program of the stock posting tests. With a folder and milliseconds: runs the stock
// posting of the folders under it for that long and prints what became of the runs. With
// "--zapsano" and the stock and ledger folders: one run of March that says "zapsano" after the
// journal's commit and waits there to be killed.
#include "inventory/monthend/tests/concurrent_posting.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--zapsano") == 0) {
        using namespace inventory::zuctovani_zasob;
        Zadani z;
        z.mesic = 3;
        z.rok = 2024;
        z.doklad = 41;
        z.dirZasoby = QString::fromLocal8Bit(argv[2]);
        z.dirUcet = z.dirUcetnictvi = QString::fromLocal8Bit(argv[3]);
        z.ridZas = inventory::RidZas::vychozi();
        z.ridZas.majetkove_ucty = z.ridZas.nakladove_ucty = 1; // accounts tracked by cost centre
        Prubeh prubeh;
        prubeh.poZapisu = [] {
            std::printf("zapsano\n");
            std::fflush(stdout);
            QThread::sleep(600);
        };
        const auto r = zuctuj(z, prubeh);
        std::printf("konec %s\n", r ? "bez zabiti" : qPrintable(r.error()));
        return 1;
    }
    if (argc < 3)
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    const concurrent::Pocty p = concurrent::zuctujZasoby(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]));
    std::printf("hotovo %d odmitnuto %d\n", p.hotovo, p.odmitnuto);
    for (const QString &z : p.zpravy)
        std::printf("zprava %s\n", qPrintable(z));
    return 0;
}
