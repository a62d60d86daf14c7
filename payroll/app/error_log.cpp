/*
 * Formats an exception as a fixed block of text and appends it to a log in the user's state
 * folder. Path, text and writing are separate steps: the writer takes the path from its caller,
 * calls the formatter itself and reports a failure by its return value.
 */
#include "payroll/app/error_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace payroll {

QString souborLogu()
{
    QString stav = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is treated like an unset or empty variable, as the XDG rules ask.
    if (stav.isEmpty() || !QDir::isAbsolutePath(stav))
        stav = QDir::homePath() + QStringLiteral("/.local/state");
    return stav + QStringLiteral("/zorvat/error_log.txt");
}

QString zaznam_chyby(const QString &zprava, const QString &posledniAkce, const QDateTime &cas)
{
    // No load address here: both address lines keep the field width with zeros.
    const QString nula = QStringLiteral("00000000");
    const QStringList radky{QStringLiteral("--- CHYBA ---"),
                            QStringLiteral("Čas: ") + cas.toString(QStringLiteral("d.M.yyyy H:mm:ss")),
                            QStringLiteral("Chyba: ") + zprava,
                            QStringLiteral("Základna (HInstance): ") + nula,
                            QStringLiteral("Adresa havárie: ") + nula,
                            QStringLiteral("Poslední akce: ") + posledniAkce,
                            QStringLiteral("-------------")};
    return radky.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool zapis_chybu(const QString &soubor, const QString &zprava, const QString &posledniAkce, const QDateTime &cas)
{
    const QString slozka = QFileInfo(soubor).absolutePath();
    if (!QDir().mkpath(slozka))
        return false;
    // Narrows only the innermost folder, also when it existed before, so the path given must not
    // lie in a folder shared with others.
    QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // An older file made with wider rights is narrowed too.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = zaznam_chyby(zprava, posledniAkce, cas).toUtf8();
    // The size counts UTF-8 bytes, not characters; the flush brings out errors that the buffer
    // still holds back.
    return f.write(text) == text.size() && f.flush();
}

} // namespace payroll
