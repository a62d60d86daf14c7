// Build step: the statement model text into the templates database of the program root.
#include "ledger/statements/statement_lines.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Exit code 2 means a wrong number of arguments, 1 a model text that cannot be read or parsed, 0
// that the tables were written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <model text> <templates folder>\n", argv[0]);
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The whole text is parsed before the database is opened, so a malformed row ends the run with
    // no table replaced.
    const auto radky = ledger::statements::rozeberVzor(QString::fromUtf8(f.readAll()));
    if (!radky.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(radky.error()));
        return 1;
    }
    db::Database sablony(QString::fromLocal8Bit(argv[2]));
    ledger::statements::zapisVzory(sablony, radky.value());
    return 0;
}
