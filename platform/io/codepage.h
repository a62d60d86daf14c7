#pragma once
// Czech Windows (1250) and DOS (852) code pages for files exchanged with outside parties.
#include <QByteArray>
#include <QString>

namespace io {

QByteArray toCp1250(const QString &text);
QString fromCp1250(const QByteArray &bytes);
QByteArray toCp852(const QString &text);
QString fromCp852(const QByteArray &bytes);

} // namespace io
