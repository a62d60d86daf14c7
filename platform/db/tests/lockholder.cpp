// A second program for the lock tests: holds a table the way another agenda would, until stdin
// closes or for the milliseconds of a fourth argument.
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString table = QString::fromLocal8Bit(argv[2]);
    const std::string mode = argv[3];
    try {
        db::Database d(folder);
        std::optional<db::Cursor> cursor;
        std::optional<db::ExclusiveLock> lock;
        std::optional<db::Transaction> writing;
        std::optional<db::WorkTable> work;
        if (mode == "open")
            cursor.emplace(d, table);
        else if (mode == "exclusive")
            lock.emplace(d, table);
        else if (mode == "write") {
            writing.emplace(d);
            d.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        } else if (mode == "work") { // `table` is the work table's prefix; its name is printed
            work.emplace(d, table, std::vector<db::FieldDef>{{QStringLiteral("Su"), db::FieldType::Short, 0, false}});
            std::printf("%s ", qPrintable(work->name()));
        }
        std::printf("ready\n");
        std::fflush(stdout);
        if (argc > 4) { // a held time instead of the end of stdin
            QThread::msleep(ulong(std::atol(argv[4])));
            return 0;
        }
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    } catch (const db::Error &e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
    return 0;
}
