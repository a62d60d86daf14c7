/*
 * Checks Ed25519 verification with key pairs made anew for each test, so no key is stored here.
 * The first test works on bytes in memory, the second on files whose signature is raw or Base64,
 * and on the decoding of keys.
 */
#include "platform/net/signature.h"
#include "platform/net/testing/signer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using nettest::Signer;

TEST(Signature, OnlyTheSignedBytesUnderThePinnedKeyVerify)
{
    const Signer maker;
    const Signer other;
    const QByteArray data("installer bytes");
    const QByteArray sig = maker.sign(data);

    struct Case {
        const char *what;
        QByteArray data, sig, key;
        bool ok;
    };
    QByteArray flipped = sig;
    // One flipped bit keeps the length at 64, so the refusal must come from the signature check
    // and not from a length test.
    flipped[10] = char(flipped[10] ^ 1);
    // The first row is the control; every other row changes just one of data, signature and key.
    const std::vector<Case> cases{
        {"genuine", data, sig, maker.publicKey(), true},
        {"changed data", data + "!", sig, maker.publicKey(), false},
        {"changed signature", data, flipped, maker.publicKey(), false},
        {"other key", data, sig, other.publicKey(), false},
        {"signed by other", data, other.sign(data), maker.publicKey(), false},
        {"short signature", data, sig.left(63), maker.publicKey(), false},
        {"empty key", data, sig, QByteArray(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(net::verifyEd25519(c.data, c.sig, c.key), c.ok);
    }
}

TEST(Signature, FileWithBase64OrRawSignature)
{
    const Signer maker;
    QTemporaryDir dir;
    const QByteArray data(5000, 'z');
    // The file is closed when f goes out of scope, so the bytes are on disk before verifyFile()
    // opens it.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString file = write(QStringLiteral("setup.exe"), data);
    const QString raw = write(QStringLiteral("raw.sig"), maker.sign(data));
    // 64 bytes make 88 Base64 characters, and the line end that text tools add must be tolerated.
    const QString b64 = write(QStringLiteral("b64.sig"), maker.sign(data).toBase64() + "\n");
    const QString junk = write(QStringLiteral("junk.sig"), "not a signature");

    EXPECT_TRUE(net::verifyFile(file, raw, maker.publicKey()));
    EXPECT_TRUE(net::verifyFile(file, b64, maker.publicKey()));
    EXPECT_FALSE(net::verifyFile(file, junk, maker.publicKey()));
    EXPECT_FALSE(net::verifyFile(file, dir.filePath(QStringLiteral("missing.sig")), maker.publicKey()));
    EXPECT_EQ(net::decodeKeyMaterial(maker.publicKey().toBase64(), 32), maker.publicKey());
    // Three characters cannot hold 32 bytes, and a wrong length gives an empty array.
    EXPECT_TRUE(net::decodeKeyMaterial("abc", 32).isEmpty());
}

} // namespace
