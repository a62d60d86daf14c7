// A second program for the lock tests: holds a table the way another agenda would, until stdin
// closes or for the milliseconds of a fourth argument. "connect" only has the folder's tables open;
// "busy" writes short transactions one after another for those milliseconds, as a ledger writer
// posts documents, says "waiting" when one first has to wait, and at the end how many went
// through and how many were refused.
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
        if (mode == "busy" && argc > 4) {
            std::printf("ready\n");
            std::fflush(stdout);
            static bool waited = false; // outlives the connection, which may still wait as it closes
            db::setWaitObserver([] {
                if (!waited) {
                    waited = true;
                    std::printf("waiting\n");
                    std::fflush(stdout);
                }
            });
            int done = 0, refused = 0;
            for (const QDeadlineTimer end(std::atol(argv[4])); !end.hasExpired();) {
                try {
                    db::Transaction t(d);
                    d.select(QStringLiteral("SELECT MAX(Pocitadlo) FROM \"%1\"").arg(table));
                    d.exec(QStringLiteral("INSERT INTO \"%1\"(Doklad) VALUES(1)").arg(table));
                    QThread::msleep(5); // a document's rows take their time; the gaps between are short
                    t.commit();
                    ++done;
                } catch (const db::Error &e) {
                    ++refused;
                    std::printf("refusal %s\n", e.what());
                }
            }
            std::printf("done %d refused %d\n", done, refused);
            return 0;
        }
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
