#pragma once
// Detached Ed25519 signatures: a downloaded file is trusted only when it verifies against a pinned key.
#include <QByteArray>
#include <QString>

namespace net {

// key: the raw 32-byte public key; signature: the raw 64 bytes. False for any malformed input.
bool verifyEd25519(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// A key or signature as kept in settings and .sig files: base64 text, or the raw bytes themselves.
QByteArray decodeKeyMaterial(const QByteArray &text, int rawSize);

// Verifies the file at `path` against the signature file at `signaturePath`.
bool verifyFile(const QString &path, const QString &signaturePath, const QByteArray &publicKey);

} // namespace net
