/*
 * Reads Instalace.ini into an Instalace and keeps the password of the backup archives. Loading the
 * password looks in the user's store of secrets first; only when that file is missing are the two
 * old clear-text places searched, and what they hold is stored before it is deleted there. A
 * password known to everyone comes back as empty, the same as none at all. Saving applies the
 * rules for a new password first. The texts in a failed Status are for the user, while the log
 * gets warnings without the password.
 */
#include "launcher/settings/installation.h"

#include "framework/base/globals.h"
#include "framework/store/secrets.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

namespace launcher {

namespace {
// The key as kept in the settings: base64 of the raw 32 bytes.
QByteArray dekodujKlic(const QString &text)
{
    // Blank is the ordinary unset state and gives no warning, unlike text that is present but
    // wrong.
    if (text.trimmed().isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The raw key is 32 bytes, 44 characters in base64. Text that decodes without error to another
    // length is dropped too.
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
    // Compares the whole text without case and outer blanks: " ZORVAT7 " is known, zorvat77 is
    // not.
    return znama.contains(heslo.trimmed(), Qt::CaseInsensitive);
}

} // namespace

QUrl Instalace::adresa(const QString &cesta) const
{
    QString base = server.trimmed();
    if (base.isEmpty())
        return {};
    // Without the slash, resolved() would replace the last segment: a base ending in /app would
    // lose app from the result.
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
    // The struct's own defaults are the fallback, so a key missing from the ini leaves the field
    // as it was.
    s.cestaVerze = ini.readString(a, QStringLiteral("verze"), s.cestaVerze);
    s.cestaNovinky = ini.readString(a, QStringLiteral("novinky"), s.cestaNovinky);
    s.predponaInstalace = ini.readString(a, QStringLiteral("instalace"), s.predponaInstalace);
    s.klic = dekodujKlic(ini.readString(a, QStringLiteral("klic")));
    s.limitMs = ini.readInteger(a, QStringLiteral("limit_ms"), s.limitMs);
    // Shifting by 20 turns bytes into megabytes and back: the default reads as 512, and 20 in the
    // ini gives 20971520 bytes. Zero or less keeps the default. Widening to qint64 before the
    // shift matters from 2048 up, where an int would overflow.
    const int mb = ini.readInteger(a, QStringLiteral("limit_stazeni_mb"), int(s.limitStazeni >> 20));
    if (mb > 0)
        s.limitStazeni = qint64(mb) << 20;
    s.pomocAdresa = ini.readString(p, QStringLiteral("adresa")).trimmed();
    s.pomocPrikaz = ini.readString(p, QStringLiteral("prikaz")).trimmed();
    // Splits at blanks but keeps a part in double quotes together as one argument.
    s.pomocArgumenty = QProcess::splitCommand(ini.readString(p, QStringLiteral("argumenty")));
    return s;
}

QString hesloZalohSoubor()
{
    return framework::souborTajemstvi(QStringLiteral("heslo_zaloh"));
}

QString stareHesloZalohSoubor()
{
    return io::joinPath(framework::DirAplikace(), QStringLiteral("HesloZaloh"));
}

namespace {

// Keeps a password found in the clear for this user; true when it is kept (a published
// placeholder is not kept, and needs no keeping).
bool prevezmi(const QString &file, QString &heslo)
{
    // Cleared through the reference, so the caller returns an empty password as well, while the
    // true result still lets it delete the old text.
    if (jeZnamyZastupce(heslo)) {
        qWarning() << "the old backup password is a published placeholder; a new one will be asked for";
        heslo.clear();
    }
    if (heslo.isEmpty())
        return true;
    if (!framework::ulozTajemstvi(io::resolvePath(file), heslo)) {
        // Left where it was: the next start tries again rather than losing the password.
        qWarning() << "the old backup password could not be taken over";
        return false;
    }
    return true;
}

// What older launchers kept in the clear in the shared program root, the file HesloZaloh or the
// key heslo of [Zalohy] in Instalace.ini: taken over by the first user who backs up, then
// removed, so no other account finds it there.
QString prevezmiStareHeslo(const QString &file, const QString &stary, const QString &ini)
{
    QFile f(io::resolvePath(stary));
    // The file goes before the ini: while it exists the ini is not looked at, even when the file
    // cannot be opened.
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "old backup password file not readable:" << f.fileName() << f.errorString();
            return {};
        }
        QString heslo = QString::fromUtf8(f.readAll()).trimmed();
        f.close();
        // The order protects the password: removal is tried only after prevezmi has stored it or
        // found nothing to keep. If storing fails, the old text stays and the password is still
        // returned for this run.
        if (prevezmi(file, heslo) && !f.remove())
            qWarning().noquote() << "old backup password file could not be removed:" << f.fileName() << f.errorString();
        return heslo;
    }
    const QString sekce = QStringLiteral("Zalohy"), klic = QStringLiteral("heslo");
    io::IniFile nastaveni(io::resolvePath(ini));
    if (!nastaveni.valueExists(sekce, klic))
        return {};
    QString heslo = nastaveni.readString(sekce, klic).trimmed();
    if (prevezmi(file, heslo) && !nastaveni.deleteKey(sekce, klic))
        qWarning() << "the old backup password could not be removed from the installation settings";
    return heslo;
}

} // namespace

QString nactiHesloZaloh(const QString &file, const QString &stary, const QString &ini)
{
    const QString cesta = io::resolvePath(file);
    if (!QFileInfo::exists(cesta))
        return prevezmiStareHeslo(file, stary, ini);
    const io::Result<framework::UlozeneHeslo> ulozene = framework::ctiTajemstvi(cesta);
    // A store file that exists but cannot be read does not lead back to the old places; the result
    // is empty.
    if (!ulozene) {
        qWarning() << "the kept backup password cannot be read; a new one will be asked for";
        return {};
    }
    const QString heslo = ulozene->heslo;
    if (jeZnamyZastupce(heslo)) {
        qWarning() << "the kept backup password is a published placeholder; a new one will be asked for";
        return {};
    }
    // A form the store reports as zastarale is written again. A failure there is only logged, as
    // the password itself was read.
    if (ulozene->zastarale && !framework::ulozTajemstvi(cesta, heslo))
        qWarning() << "the kept backup password could not be protected";
    return heslo;
}

io::Status overNoveHesloZaloh(const QString &heslo, const QString &znovu)
{
    // The first broken rule picks the message: zorvat typed twice is reported as known, although
    // it is also too short.
    if (heslo != znovu)
        return io::Status::failure(QStringLiteral("Zadaná hesla se neshodují."));
    if (jeZnamyZastupce(heslo))
        return io::Status::failure(QStringLiteral("Toto heslo je veřejně známé. Zvolte jiné."));
    if (heslo.trimmed() != heslo)
        return io::Status::failure(QStringLiteral("Heslo nesmí začínat ani končit mezerou."));
    // Exactly eight pass. size() counts UTF-16 units, so ž is one and an emoji usually two or
    // more.
    if (heslo.size() < kNejkratsiHesloZaloh)
        return io::Status::failure(QStringLiteral("Heslo musí mít alespoň %1 znaků.").arg(kNejkratsiHesloZaloh));
    return {};
}

io::Status ulozHesloZaloh(const QString &heslo, const QString &file)
{
    // Given as its own repetition, the password passes the comparison, and the other rules stay in
    // force.
    const io::Status ok = overNoveHesloZaloh(heslo, heslo);
    if (!ok)
        return ok;
    if (!framework::ulozTajemstvi(io::resolvePath(file), heslo)) {
        qWarning() << "cannot write the backup password";
        return io::Status::failure(QStringLiteral("Heslo pro šifrování záloh nelze uložit."));
    }
    return {};
}

} // namespace launcher
