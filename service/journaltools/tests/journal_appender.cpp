// A second program for the block tests: appends one journal row, as a posting agenda would.
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    try {
        db::Database d(QString::fromLocal8Bit(argv[1]));
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 1;
        z.Su = 999;
        ledger::pripoj(d, z);
    } catch (const db::Error &e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
    return 0;
}
