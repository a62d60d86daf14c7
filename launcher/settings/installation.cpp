#include "launcher/settings/installation.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QProcess>
#include <QtDebug>

namespace launcher {

namespace {
// The key as kept in the settings: base64 of the raw 32 bytes.
QByteArray dekodujKlic(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == 32)
        return decoded.decoded;
    qWarning() << "update key in the installation settings is not a base64 Ed25519 public key";
    return {};
}
} // namespace

QUrl Instalace::adresa(const QString &cesta) const
{
    QString base = server.trimmed();
    if (base.isEmpty())
        return {};
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QUrl(base).resolved(QUrl(cesta));
}

QString instalaceIni()
{
    return io::joinPath(framework::DirAplikace(), QStringLiteral("Instalace.ini"));
}

Instalace nactiInstalaci(const QString &file)
{
    const io::IniFile ini(io::resolvePath(file));
    Instalace s;
    const QString z = QStringLiteral("Zalohy");
    const QString a = QStringLiteral("Aktualizace");
    const QString p = QStringLiteral("VzdalenaPomoc");
    s.hesloZaloh = ini.readString(z, QStringLiteral("heslo"));
    s.server = ini.readString(a, QStringLiteral("server"));
    s.cestaVerze = ini.readString(a, QStringLiteral("verze"), s.cestaVerze);
    s.cestaNovinky = ini.readString(a, QStringLiteral("novinky"), s.cestaNovinky);
    s.predponaInstalace = ini.readString(a, QStringLiteral("instalace"), s.predponaInstalace);
    s.klic = dekodujKlic(ini.readString(a, QStringLiteral("klic")));
    s.limitMs = ini.readInteger(a, QStringLiteral("limit_ms"), s.limitMs);
    s.pomocAdresa = ini.readString(p, QStringLiteral("adresa")).trimmed();
    s.pomocPrikaz = ini.readString(p, QStringLiteral("prikaz")).trimmed();
    s.pomocArgumenty = QProcess::splitCommand(ini.readString(p, QStringLiteral("argumenty")));
    return s;
}

} // namespace launcher
