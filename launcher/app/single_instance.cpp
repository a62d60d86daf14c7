/*
 * Keeps a second launcher from starting by means of a lock file whose path falls back to the
 * temporary folder when there is no runtime folder. The lock lasts as long as the returned object,
 * so the caller must keep it until the program ends.
 */
#include "launcher/app/single_instance.h"

#include "platform/ui/modal.h"

#include <QDir>
#include <QStandardPaths>

namespace launcher {

QString cestaZamku()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Zorvat-{E5249CA3-D275-4443-ABD1-5A85B72F7340}.lock"));
}

std::unique_ptr<QLockFile> zamkniInstanci(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Never stale by age: only a lock whose process is gone is taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

std::unique_ptr<QLockFile> jedinaInstance(const QString &path)
{
    auto lock = zamkniInstanci(path);
    if (!lock)
        ui::warning(QStringLiteral("Aplikace je již spuštěna !!!"), QStringLiteral("Upozornění"));
    return lock;
}

} // namespace launcher
