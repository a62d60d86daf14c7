// A second program for the sweep test: keeps a work table of a folder open the way a running
// agenda would, prints its name, and lets it go when stdin closes.
#include "platform/db/db.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    try {
        db::Database d(QString::fromLocal8Bit(argv[1]));
        db::WorkTable prace(d, QString::fromLocal8Bit(argv[2]), {{QStringLiteral("Su"), db::FieldType::Short, 0, false}});
        std::printf("%s\n", qPrintable(prace.name()));
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    } catch (const db::Error &e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
    return 0;
}
