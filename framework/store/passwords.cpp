/*
 * Stores a password as a one-way PBKDF2 record in an ini file and checks typed text against it.
 * ulozHeslo() derives a key from the password and a random salt and writes both with the iteration
 * count. overHeslo() splits that record, derives a key again with the stored salt and count, and
 * compares the results. An empty value means that no password is set.
 */
#include "framework/store/passwords.h"

#include "platform/io/inifile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace framework {

namespace {
// Used for new records only. Checking takes the count from the record, so changing this leaves
// stored passwords valid.
constexpr int Iterace = 100000;
constexpr int DelkaKlice = 32;
constexpr auto kVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QByteArray klic(const QString &heslo, const QByteArray &sul, int iterace)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, heslo.toUtf8(), sul, iterace, DelkaKlice);
}
} // namespace

QString souborInstalace(const QString &dirAplikace)
{
    return QDir(dirAplikace).filePath(QStringLiteral("Instalace.ini"));
}

bool hesloNastaveno(const QString &iniFile, const QString &section, const QString &key)
{
    return !io::IniFile(iniFile).readString(section, key).isEmpty();
}

bool overHeslo(const QString &iniFile, const QString &section, const QString &key, const QString &heslo)
{
    // pbkdf2-sha256$iterations$salt$key, salt and key in base 64
    const QStringList casti = io::IniFile(iniFile).readString(section, key).split(QLatin1Char('$'));
    // An unset value splits into one empty part, so it fails the size test. Base 64 contains no $,
    // so a well-formed record gives exactly four parts.
    if (casti.size() != 4 || casti[0] != QLatin1String("pbkdf2-sha256") || heslo.isEmpty())
        return false;
    bool ok = false;
    const int iterace = casti[1].toInt(&ok);
    if (!ok || iterace <= 0)
        return false;
    const QByteArray ulozeny = QByteArray::fromBase64(casti[3].toLatin1());
    const QByteArray zadany = klic(heslo, QByteArray::fromBase64(casti[2].toLatin1()), iterace);
    // Keeps the indexing below in range when the stored key is cut short.
    if (ulozeny.size() != zadany.size())
        return false;
    // Gathers differing bits over the full length instead of stopping at the first mismatch: 0x41
    // against 0x43 leaves 0x02, and later equal bytes cannot clear it.
    unsigned char rozdil = 0;
    for (qsizetype i = 0; i < zadany.size(); ++i)
        rozdil |= static_cast<unsigned char>(ulozeny[i] ^ zadany[i]);
    return rozdil == 0;
}

io::Status ulozHeslo(const QString &iniFile, const QString &section, const QString &key, const QString &heslo)
{
    // Owner-only before the hash is written into it.
    if (!QFile::exists(iniFile)) {
        QFile f(iniFile);
        if (!f.open(QIODevice::WriteOnly))
            return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(iniFile));
    }
    if (!QFile::setPermissions(iniFile, kVlastnik))
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(iniFile));
    QString zaznam;
    if (!heslo.isEmpty()) {
        // A fresh salt gives equal passwords different records.
        QByteArray sul(16, Qt::Uninitialized);
        for (char &c : sul)
            c = char(QRandomGenerator::system()->bounded(256));
        zaznam = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                     .arg(Iterace)
                     .arg(QString::fromLatin1(sul.toBase64()), QString::fromLatin1(klic(heslo, sul, Iterace).toBase64()));
    }
    const io::Status s = io::IniFile(iniFile).writeString(section, key, zaznam);
    if (!s)
        return s;
    // Repeated so that the mode also holds if the write put a new file in place of the old one.
    if (!QFile::setPermissions(iniFile, kVlastnik))
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(iniFile));
    return {};
}

} // namespace framework
