/*
 * Encrypts passwords that must be read back, using AES-256-GCM and a random key kept in a file.
 * chranHeslo() turns a password into prefixed base 64 text and ctiChraneneHeslo() reverses it,
 * passing text without the prefix through as a clear password. ulozTajemstvi() and ctiTajemstvi()
 * wrap this pair to keep one secret in a file of its own. Both directions get the key from
 * ctiKlic(), but only encryption may create it.
 */
#include "framework/store/secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>

#include <memory>

namespace framework {

namespace {
const QLatin1String kPredpona("chr1:");
// AES-256 takes a 32-byte key. Key and nonce are filled as quint32 words, so both lengths must
// stay multiples of 4.
constexpr int kDelkaKlice = 32;
// 12 bytes is the default GCM nonce length in OpenSSL, so no call to set the length is needed.
// Another value would need one.
constexpr int kDelkaNonce = 12;
constexpr int kDelkaZnacky = 16;
constexpr auto kVlastnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString nelzeKlic(const QString &soubor)
{
    return QStringLiteral("Klíč pro uložení hesel %1 nelze použít.").arg(QDir::toNativeSeparators(soubor));
}

// Returns the key from the file, or with `zalozit` creates it when the file does not exist.
io::Result<QByteArray> ctiKlic(const QString &soubor, bool zalozit)
{
    using R = io::Result<QByteArray>;
    QFile f(soubor);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            return R::failure(nelzeKlic(soubor));
        const QByteArray k = f.readAll();
        // A key of the wrong length is an error and is not replaced: a new key could not decrypt
        // texts protected with the old one.
        if (k.size() != kDelkaKlice)
            return R::failure(nelzeKlic(soubor));
        return k;
    }
    // Reading must not create a key, because a fresh one could not open an existing text.
    if (!zalozit)
        return R::failure(nelzeKlic(soubor));
    QByteArray k(kDelkaKlice, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(k.data()),
                                         reinterpret_cast<quint32 *>(k.data() + k.size()));
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath()))
        return R::failure(nelzeKlic(soubor));
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed write leaves no
    // partial key behind.
    QSaveFile s(soubor);
    // Owner-only before the key is written into it.
    if (!s.open(QIODevice::WriteOnly) || !s.setPermissions(kVlastnik) || s.write(k) != k.size() || !s.commit())
        return R::failure(nelzeKlic(soubor));
    return k;
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

} // namespace

QString souborKliceHesel()
{
    // GenericConfigLocation does not include the application's name, so programs run by the same
    // user share this key.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Zorvat/klic_hesel"));
}

bool jeChraneneHeslo(const QString &ulozeno)
{
    return ulozeno.startsWith(kPredpona);
}

io::Result<QString> chranHeslo(const QString &heslo, const QString &souborKlice)
{
    using R = io::Result<QString>;
    // Returns before the key is touched, so an empty password creates no key file.
    if (heslo.isEmpty())
        return QString();
    const auto klic = ctiKlic(souborKlice, true);
    if (!klic)
        return R::failure(klic.error());
    // GCM requires a different nonce for each encryption under the same key, so it is drawn anew
    // here and stored with the text.
    QByteArray nonce(kDelkaNonce, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(nonce.data()),
                                         reinterpret_cast<quint32 *>(nonce.data() + nonce.size()));
    const QByteArray text = heslo.toUtf8();
    // GCM adds no padding: the cipher text is as long as the UTF-8 text.
    QByteArray sifra(text.size(), Qt::Uninitialized);
    QByteArray znacka(kDelkaZnacky, Qt::Uninitialized);
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int konec = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(klic->constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The || chain stops at the first failure, and its order matters: the tag can be fetched only
    // after EVP_EncryptFinal_ex.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(sifra.data()), &n,
                             reinterpret_cast<const unsigned char *>(text.constData()), int(text.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(sifra.data()) + n, &konec) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kDelkaZnacky, znacka.data()) != 1)
        return R::failure(QStringLiteral("Heslo nelze zašifrovat."));
    // A 5-byte password gives 12 + 5 + 16 = 33 bytes, which is 44 base 64 characters, or 49 with
    // the prefix.
    return kPredpona + QString::fromLatin1((nonce + sifra + znacka).toBase64());
}

io::Result<UlozeneHeslo> ctiChraneneHeslo(const QString &ulozeno, const QString &souborKlice)
{
    using R = io::Result<UlozeneHeslo>;
    if (ulozeno.isEmpty())
        return UlozeneHeslo{};
    if (!jeChraneneHeslo(ulozeno))
        return UlozeneHeslo{ulozeno, true};
    const QString nelze = QStringLiteral("Uložené heslo nelze přečíst, zadejte ho znovu.");
    const QByteArray data = QByteArray::fromBase64(ulozeno.mid(kPredpona.size()).toLatin1());
    // At least 28 bytes are needed for nonce and tag, which keeps the cipher length computed below
    // from going negative.
    if (data.size() < kDelkaNonce + kDelkaZnacky)
        return R::failure(nelze);
    const auto klic = ctiKlic(souborKlice, false);
    if (!klic)
        return R::failure(nelze);
    const QByteArray nonce = data.left(kDelkaNonce);
    // What lies between nonce and tag: for 33 bytes of data, 33 - 12 - 16 = 5 bytes from offset
    // 12.
    const QByteArray sifra = data.mid(kDelkaNonce, data.size() - kDelkaNonce - kDelkaZnacky);
    QByteArray znacka = data.right(kDelkaZnacky);
    QByteArray text(sifra.size(), Qt::Uninitialized);
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0;
    int konec = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(klic->constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The tag must be set before EVP_DecryptFinal_ex, which checks it. Until that call succeeds
    // the decrypted bytes are unverified, so `text` is used only after the whole chain passes.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, iv) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(text.data()), &n,
                             reinterpret_cast<const unsigned char *>(sifra.constData()), int(sifra.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kDelkaZnacky, znacka.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(text.data()) + n, &konec) != 1)
        return R::failure(nelze);
    return UlozeneHeslo{QString::fromUtf8(text.left(n + konec)), false};
}

QString souborTajemstvi(const QString &jmeno)
{
    return QFileInfo(souborKliceHesel()).dir().filePath(jmeno);
}

io::Status ulozTajemstvi(const QString &soubor, const QString &heslo, const QString &souborKlice)
{
    const QString chyba = QStringLiteral("Heslo nelze uložit do souboru %1.").arg(QDir::toNativeSeparators(soubor));
    // The condition groups as (no file or removed) ? success : failure, so clearing a secret that
    // was never stored succeeds.
    if (heslo.isEmpty())
        return !QFile::exists(soubor) || QFile::remove(soubor) ? io::Status() : io::Status::failure(chyba);
    const io::Result<QString> chranene = chranHeslo(heslo, souborKlice);
    if (!chranene)
        return io::Status::failure(chranene.error());
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath()))
        return io::Status::failure(chyba);
    QSaveFile f(soubor);
    // Prefix and base 64 are plain ASCII, so Latin-1 loses nothing.
    const QByteArray data = chranene->toLatin1();
    // Permissions are narrowed before the text is written, and commit() comes last, so a failure
    // earlier in the chain leaves the previous file in place.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(kVlastnik) || f.write(data) != data.size() || !f.commit())
        return io::Status::failure(chyba);
    return {};
}

io::Result<UlozeneHeslo> ctiTajemstvi(const QString &soubor, const QString &souborKlice)
{
    QFile f(soubor);
    // A missing file is a valid empty secret, while one that exists but cannot be opened is an
    // error.
    if (!f.exists())
        return UlozeneHeslo{};
    if (!f.open(QIODevice::ReadOnly))
        return io::Result<UlozeneHeslo>::failure(QStringLiteral("Uložené heslo nelze přečíst, zadejte ho znovu."));
    // Trimming drops a line end after a clear text typed into the file by hand. Base 64 has no
    // outer blanks to lose.
    return ctiChraneneHeslo(QString::fromUtf8(f.readAll()).trimmed(), souborKlice);
}

} // namespace framework
