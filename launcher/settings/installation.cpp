#include "launcher/settings/installation.h"

#include "framework/base/globals.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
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
// Passwords once delivered with the suite or printed in its documents: known to everyone.
bool jeZnamyZastupce(const QString &heslo)
{
    static const QStringList znama{QStringLiteral("zorvat"), QStringLiteral("zorvat7"), QStringLiteral("zorvatzorvat"),
                                   QStringLiteral("heslo"), QStringLiteral("hesloheslo")};
    return znama.contains(heslo.trimmed(), Qt::CaseInsensitive);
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
    const QString a = QStringLiteral("Aktualizace");
    const QString p = QStringLiteral("VzdalenaPomoc");
    s.server = ini.readString(a, QStringLiteral("server"));
    s.cestaVerze = ini.readString(a, QStringLiteral("verze"), s.cestaVerze);
    s.cestaNovinky = ini.readString(a, QStringLiteral("novinky"), s.cestaNovinky);
    s.predponaInstalace = ini.readString(a, QStringLiteral("instalace"), s.predponaInstalace);
    s.klic = dekodujKlic(ini.readString(a, QStringLiteral("klic")));
    s.limitMs = ini.readInteger(a, QStringLiteral("limit_ms"), s.limitMs);
    const int mb = ini.readInteger(a, QStringLiteral("limit_stazeni_mb"), int(s.limitStazeni >> 20));
    if (mb > 0)
        s.limitStazeni = qint64(mb) << 20;
    s.pomocAdresa = ini.readString(p, QStringLiteral("adresa")).trimmed();
    s.pomocPrikaz = ini.readString(p, QStringLiteral("prikaz")).trimmed();
    s.pomocArgumenty = QProcess::splitCommand(ini.readString(p, QStringLiteral("argumenty")));
    return s;
}

QString hesloZalohSoubor()
{
    return io::joinPath(framework::DirAplikace(), QStringLiteral("HesloZaloh"));
}

QString nactiHesloZaloh(const QString &file)
{
    QFile f(io::resolvePath(file));
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "backup password file not readable:" << f.fileName() << f.errorString();
        return {};
    }
    const QString heslo = QString::fromUtf8(f.readAll()).trimmed();
    if (jeZnamyZastupce(heslo)) {
        qWarning() << "the kept backup password is a published placeholder; a new one will be asked for";
        return {};
    }
    return heslo;
}

io::Status overNoveHesloZaloh(const QString &heslo, const QString &znovu)
{
    if (heslo != znovu)
        return io::Status::failure(QStringLiteral("Zadaná hesla se neshodují."));
    if (jeZnamyZastupce(heslo))
        return io::Status::failure(QStringLiteral("Toto heslo je veřejně známé. Zvolte jiné."));
    if (heslo.trimmed() != heslo)
        return io::Status::failure(QStringLiteral("Heslo nesmí začínat ani končit mezerou."));
    if (heslo.size() < kNejkratsiHesloZaloh)
        return io::Status::failure(QStringLiteral("Heslo musí mít alespoň %1 znaků.").arg(kNejkratsiHesloZaloh));
    return {};
}

io::Status ulozHesloZaloh(const QString &heslo, const QString &file)
{
    const io::Status ok = overNoveHesloZaloh(heslo, heslo);
    if (!ok)
        return ok;
    const QString chyba = QStringLiteral("Heslo pro šifrování záloh nelze uložit.");
    QSaveFile f(io::resolvePath(file));
    // Owner-only before any byte is written; the file appears under its name only at commit.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning().noquote() << "cannot write the backup password file" << f.fileName() << f.errorString();
        return io::Status::failure(chyba);
    }
    const QByteArray bytes = heslo.toUtf8();
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        qWarning().noquote() << "cannot write the backup password file" << f.fileName() << f.errorString();
        return io::Status::failure(chyba);
    }
    return {};
}

} // namespace launcher
