#pragma once
// Caps on what a file from outside may cost: a reader refuses a file beyond its limit with a
// Czech message naming the file, instead of holding all of it in memory.
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace io {

// Code lists, report templates and imported CSV lists (the README lists the limits).
constexpr qint64 kMaxTextFile = 16LL * 1024 * 1024;

// "je větší než <n> MB", said of a file after its name.
QString tooLargeReason(qint64 limit);
// "Soubor <name> je větší než <n> MB, nenačítá se."
QString tooLargeMessage(const QString &path, qint64 limit);

// The rest of an open file, or tooLargeMessage() when it holds more than `limit` bytes. Reads
// at most limit + 1 bytes, so a file that grows meanwhile is refused too.
Result<QByteArray> readAllLimited(QFile &file, qint64 limit);

} // namespace io
