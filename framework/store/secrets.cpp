#include "framework/store/secrets.h"

#include "platform/io/inifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace framework {

namespace {
constexpr int kDelkaKlice = 32;
constexpr int kDelkaNonce = 12;
constexpr int kDelkaZnacky = 16;
constexpr auto kVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QString kPredpona = QStringLiteral("aes256gcm:");

QString chybaUlozeni() { return QStringLiteral("Heslo nelze uložit."); }
QString chybaCteni() { return QStringLiteral("Uložené heslo nelze přečíst. Zadejte je znovu."); }

QByteArray nahodne(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::system()->bounded(256));
    return b;
}

QByteArray nactiKlic(const QString &soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray k = f.readAll();
    return k.size() == kDelkaKlice ? k : QByteArray();
}

QByteArray klicProZapis(const QString &soubor)
{
    QByteArray k = nactiKlic(soubor);
    if (!k.isEmpty())
        return k;
    k = nahodne(kDelkaKlice);
    QSaveFile f(soubor);
    // Owner-only before a byte of the key is written.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(kVlastnik) || f.write(k) != k.size() || !f.commit()) {
        qWarning().noquote() << "cannot write the secret key file" << soubor << f.errorString();
        return {};
    }
    return k;
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray zasifruj(const QByteArray &klic, const QByteArray &text)
{
    const QByteArray nonce = nahodne(kDelkaNonce);
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(text.size() + 16, Qt::Uninitialized);
    int n = 0;
    int m = 0;
    QByteArray znacka(kDelkaZnacky, Qt::Uninitialized);
    const auto *k = reinterpret_cast<const unsigned char *>(klic.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &n,
                             reinterpret_cast<const unsigned char *>(text.constData()), int(text.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + n, &m) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kDelkaZnacky, znacka.data()) != 1)
        return {};
    out.truncate(n + m);
    return nonce + out + znacka;
}

std::optional<QByteArray> desifruj(const QByteArray &klic, const QByteArray &data)
{
    if (data.size() < kDelkaNonce + kDelkaZnacky)
        return std::nullopt;
    const QByteArray nonce = data.left(kDelkaNonce);
    QByteArray znacka = data.right(kDelkaZnacky);
    const QByteArray sifra = data.mid(kDelkaNonce, data.size() - kDelkaNonce - kDelkaZnacky);
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(sifra.size() + 16, Qt::Uninitialized);
    int n = 0;
    int m = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(klic.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &n,
                             reinterpret_cast<const unsigned char *>(sifra.constData()), int(sifra.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kDelkaZnacky, znacka.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + n, &m) != 1)
        return std::nullopt;
    out.truncate(n + m);
    return out;
}
} // namespace

QString souborKliceTajemstvi(const QString &iniFile)
{
    const QFileInfo fi(iniFile);
    return fi.absoluteDir().filePath(fi.completeBaseName() + QStringLiteral(".klic"));
}

io::Status ulozTajemstvi(const QString &iniFile, const QString &section, const QString &key, const QString &value)
{
    QString zaznam;
    if (!value.isEmpty()) {
        const QByteArray klic = klicProZapis(souborKliceTajemstvi(iniFile));
        const QByteArray data = klic.isEmpty() ? QByteArray() : zasifruj(klic, value.toUtf8());
        if (data.isEmpty())
            return io::Status::failure(chybaUlozeni());
        zaznam = kPredpona + QString::fromLatin1(data.toBase64());
    }
    const io::Status s = io::IniFile(iniFile).writeString(section, key, zaznam);
    if (!s)
        return s;
    return {};
}

io::Result<QString> nactiTajemstvi(const QString &iniFile, const QString &section, const QString &key)
{
    const QString zaznam = io::IniFile(iniFile).readString(section, key);
    if (zaznam.isEmpty())
        return QString();
    if (!zaznam.startsWith(kPredpona))
        return io::Result<QString>::failure(chybaCteni());
    const QByteArray klic = nactiKlic(souborKliceTajemstvi(iniFile));
    const auto text = klic.isEmpty() ? std::nullopt
                                     : desifruj(klic, QByteArray::fromBase64(zaznam.mid(kPredpona.size()).toLatin1()));
    if (!text) {
        qWarning() << "a stored secret could not be decrypted:" << section << key;
        return io::Result<QString>::failure(chybaCteni());
    }
    return QString::fromUtf8(*text);
}

} // namespace framework
