/*
 * Makes a new Ed25519 key pair for each object and signs data with it, so no stored key is needed.
 * The constructor creates the key, publicKey and sign only read it, and the destructor frees it.
 * Key and signature come out raw, as 32 and 64 bytes.
 */
#include "platform/net/testing/signer.h"

#include <openssl/evp.h>

namespace nettest {

Signer::Signer()
{
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &m_key);
    EVP_PKEY_CTX_free(ctx);
}

Signer::~Signer()
{
    EVP_PKEY_free(m_key);
}

QByteArray Signer::publicKey() const
{
    QByteArray k(32, '\0');
    size_t len = 32;
    EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(k.data()), &len);
    return k;
}

QByteArray Signer::sign(const QByteArray &data) const
{
    QByteArray sig(64, '\0');
    size_t len = 64;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(ctx);
    return sig;
}

} // namespace nettest
