#include "platform/net/signature.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace {

struct KeyPair {
    QByteArray publicKey;
    EVP_PKEY *key = nullptr;
    KeyPair()
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
        size_t len = 32;
        publicKey.resize(32);
        EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(publicKey.data()), &len);
    }
    ~KeyPair() { EVP_PKEY_free(key); }
    QByteArray sign(const QByteArray &data) const
    {
        QByteArray sig(64, '\0');
        size_t len = 64;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(ctx);
        return sig;
    }
};

TEST(Signature, OnlyTheSignedBytesUnderThePinnedKeyVerify)
{
    const KeyPair maker;
    const KeyPair other;
    const QByteArray data("installer bytes");
    const QByteArray sig = maker.sign(data);

    struct Case {
        const char *what;
        QByteArray data, sig, key;
        bool ok;
    };
    QByteArray flipped = sig;
    flipped[10] = char(flipped[10] ^ 1);
    const std::vector<Case> cases{
        {"genuine", data, sig, maker.publicKey, true},
        {"changed data", data + "!", sig, maker.publicKey, false},
        {"changed signature", data, flipped, maker.publicKey, false},
        {"other key", data, sig, other.publicKey, false},
        {"signed by other", data, other.sign(data), maker.publicKey, false},
        {"short signature", data, sig.left(63), maker.publicKey, false},
        {"empty key", data, sig, QByteArray(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(net::verifyEd25519(c.data, c.sig, c.key), c.ok);
    }
}

TEST(Signature, FileWithBase64OrRawSignature)
{
    const KeyPair maker;
    QTemporaryDir dir;
    const QByteArray data(5000, 'z');
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString file = write(QStringLiteral("setup.exe"), data);
    const QString raw = write(QStringLiteral("raw.sig"), maker.sign(data));
    const QString b64 = write(QStringLiteral("b64.sig"), maker.sign(data).toBase64() + "\n");
    const QString junk = write(QStringLiteral("junk.sig"), "not a signature");

    EXPECT_TRUE(net::verifyFile(file, raw, maker.publicKey));
    EXPECT_TRUE(net::verifyFile(file, b64, maker.publicKey));
    EXPECT_FALSE(net::verifyFile(file, junk, maker.publicKey));
    EXPECT_FALSE(net::verifyFile(file, dir.filePath(QStringLiteral("missing.sig")), maker.publicKey));
    EXPECT_EQ(net::decodeKeyMaterial(maker.publicKey.toBase64(), 32), maker.publicKey);
    EXPECT_TRUE(net::decodeKeyMaterial("abc", 32).isEmpty());
}

} // namespace
