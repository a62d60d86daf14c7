// Stand-in for an agenda program: records how it was started, waits a moment and ends.
// With "lock <path>" it takes the launcher's lock and dies without releasing it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "lock") {
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        if (!lock.tryLock(0))
            return 2;
        _exit(3);
    }
    const QByteArray log = qgetenv("ZORVAT_STUB_LOG");
    if (!log.isEmpty()) {
        QFile f(QString::fromLocal8Bit(log));
        if (f.open(QIODevice::WriteOnly))
            f.write(QDir::currentPath().toUtf8() + '\n' + QByteArray::number(argc - 1) + '\n');
    }
    QThread::msleep(qEnvironmentVariableIntValue("ZORVAT_STUB_MS"));
    return 0;
}
