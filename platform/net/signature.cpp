/*
 * Checks detached Ed25519 signatures with OpenSSL. verifyFile reads the signature file, has
 * decodeKeyMaterial turn it into raw bytes and passes these with the contents of the file to
 * verifyEd25519. A signature that cannot be decoded becomes an empty array, which the length check
 * there refuses.
 */
#include "platform/net/signature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace net {

bool verifyEd25519(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(publicKey.constData()), 32),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, because Ed25519 does its own hashing and takes the message in one call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size())) == 1;
}

QByteArray decodeKeyMaterial(const QByteArray &text, int rawSize)
{
    // The length decides the form: a raw signature has 64 bytes, its base64 text 88 characters, or
    // more with a line end, which is trimmed below.
    if (text.size() == rawSize)
        return text;
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == rawSize)
        return decoded.decoded;
    return {};
}

bool verifyFile(const QString &path, const QString &signaturePath, const QByteArray &publicKey)
{
    QFile file(path);
    QFile sig(signaturePath);
    if (!file.open(QIODevice::ReadOnly) || !sig.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = decodeKeyMaterial(sig.read(4096), 64);
    // An empty file cannot be mapped, yet a signature over zero bytes can be valid.
    if (file.size() == 0)
        return verifyEd25519(QByteArray(), signature, publicKey);
    // Mapped, not read: an installer of hundreds of megabytes needs no copy on the heap.
    const uchar *bytes = file.map(0, file.size());
    if (!bytes)
        return verifyEd25519(file.readAll(), signature, publicKey);
    // fromRawData makes no copy; the mapping lasts as long as `file`, which outlives this call.
    return verifyEd25519(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), file.size()), signature, publicKey);
}

} // namespace net
