/*
 * Generates a key with OpenSSL on construction and gives out its raw public half and signatures
 * made with it, so a test can play both the right signer and a wrong one.
 */
#pragma once
// An Ed25519 key pair made for one test, standing in for the maker's signing key.
#include <QByteArray>

#include <openssl/evp.h>

namespace launchertest {

class Signer {
public:
    Signer()
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &m_key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~Signer() { EVP_PKEY_free(m_key); }
    // A copy would hold the same EVP_PKEY pointer, and both destructors would free it.
    Signer(const Signer &) = delete;
    Signer &operator=(const Signer &) = delete;

    QByteArray publicKey() const
    {
        QByteArray k(32, '\0');
        size_t len = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(k.data()), &len);
        return k;
    }
    QByteArray sign(const QByteArray &data) const
    {
        QByteArray sig(64, '\0');
        size_t len = 64;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // No digest is named because Ed25519 does its own hashing; it also needs the whole message
        // in one call.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(ctx);
        return sig;
    }

private:
    EVP_PKEY *m_key = nullptr;
};

} // namespace launchertest
