#pragma once
// The payroll's exception log: seven lines per exception appended to error_log.txt before the box.
#include <QDateTime>
#include <QString>

namespace payroll {

// error_log.txt in the user's state folder ($XDG_STATE_HOME, else ~/.local/state) under "zorvat".
QString souborLogu();

// The seven lines, each ended by a line break.
QString zaznam_chyby(const QString &zprava, const QString &posledniAkce, const QDateTime &cas);

// Appends the entry in UTF-8 to a file readable by its owner only; false when it cannot be written.
bool zapis_chybu(const QString &soubor, const QString &zprava, const QString &posledniAkce,
                 const QDateTime &cas = QDateTime::currentDateTime());

} // namespace payroll
