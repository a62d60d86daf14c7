// A second program for the year-end tests: replaces the next year's journal in argv[1] by one
// opening row, says "naplneno" once the work table is filled and waits there to be killed.
#include "ledger/journal/journal.h"
#include "ledger/yearend/annual_transfer.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    db::Database novy(QString::fromLocal8Bit(argv[1]));
    const db::ExclusiveLock zamek(novy, ledger::tabulkaUctovano());
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2025;
    z.Su = 221;
    z.Kcs_MD = z.Kcs = 5000;
    ledger::yearend::nahradDenik(novy, 2025, {z}, [] {
        std::printf("naplneno\n");
        std::fflush(stdout);
        QThread::sleep(600);
    });
    return 1;
}
