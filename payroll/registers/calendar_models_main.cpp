// Build step: the model work calendars' text into the templates database of the program root.
#include "payroll/registers/calendars.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Parses a calendar text and stores its calendars in the database of the given folder. It returns
// 2 for a wrong argument count and 1 when the text cannot be read or parsed. The database is
// opened only after the whole text has parsed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <calendar text> <templates folder>\n", argv[0]);
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const auto kalendare = payroll::rozeber_vzory(QString::fromUtf8(f.readAll()));
    if (!kalendare) {
        std::fprintf(stderr, "%s\n", qPrintable(kalendare.error()));
        return 1;
    }
    db::Database sablony(QString::fromLocal8Bit(argv[2]));
    payroll::zapis_vzory(sablony, kalendare.value());
    return 0;
}
