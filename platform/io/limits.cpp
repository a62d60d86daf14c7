/*
 * Reads what is left of an open file under a byte limit and words the Czech refusal. The reported
 * size is checked first, so a file known to be too large is not read at all; then the bytes
 * received are counted.
 */
#include "platform/io/limits.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace io {

QString tooLargeReason(qint64 limit)
{
    return QStringLiteral("je větší než %1 MB").arg(limit / (1024 * 1024));
}

QString tooLargeMessage(const QString &path, qint64 limit)
{
    return QStringLiteral("Soubor %1 %2, nenačítá se.").arg(QDir::toNativeSeparators(path), tooLargeReason(limit));
}

Result<QByteArray> readAllLimited(QFile &file, qint64 limit)
{
    const QString name = file.fileName();
    if (file.size() - file.pos() > limit) {
        qWarning().noquote() << "refused" << name << "of" << file.size() << "bytes";
        return Result<QByteArray>::failure(tooLargeMessage(name, limit));
    }
    // Not the size told beforehand: a pipe or a file still being written tells less.
    QByteArray data = file.read(limit + 1);
    // The spare byte tells a file of exactly `limit` bytes, which passes, from a longer one.
    if (data.size() > limit) {
        qWarning().noquote() << "refused" << name << "growing past" << limit << "bytes";
        return Result<QByteArray>::failure(tooLargeMessage(name, limit));
    }
    return data;
}

} // namespace io
