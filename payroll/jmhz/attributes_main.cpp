// Build step: the delivered attribute register's text into the templates database of the program root.
#include "payroll/jmhz/attributes.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Exit code 2 means a wrong number of arguments and 1 an unreadable source or a failed load, so a
// build script can stop on either.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <atributy.csv> <templates folder>\n", argv[0]);
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The paths come in the local 8-bit encoding, the register text in UTF-8.
    db::Database sablony(QString::fromLocal8Bit(argv[2]));
    const io::Status st = payroll::jmhz::nahrajAtributy(sablony, QString::fromUtf8(f.readAll()));
    if (!st) {
        std::fprintf(stderr, "%s\n", qPrintable(st.error()));
        return 1;
    }
    return 0;
}
