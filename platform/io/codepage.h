#pragma once
// Czech Windows (1250) and DOS (852) code pages for files exchanged with outside parties.
#include <QByteArray>
#include <QString>

namespace io {

QByteArray toCp1250(const QString &text);
QString fromCp1250(const QByteArray &bytes);
// XML text in code page 1250: a character the code page cannot hold becomes "&#n;".
QByteArray toCp1250Xml(const QString &text);
QByteArray toCp852(const QString &text);
QString fromCp852(const QByteArray &bytes);
// Text for other programs: the 30 Czech letters with diacritics as code page 852, everything
// else as code page 1250 (the postal data file, the journal text exports).
QByteArray uprav_text(const QString &text);

} // namespace io
