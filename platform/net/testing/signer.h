#pragma once
// An Ed25519 key pair made for one test, standing in for the maker's signing key.
#include <QByteArray>

typedef struct evp_pkey_st EVP_PKEY;

namespace nettest {

class Signer {
public:
    Signer();
    ~Signer();
    Signer(const Signer &) = delete;
    Signer &operator=(const Signer &) = delete;

    QByteArray publicKey() const; // 32 raw bytes
    QByteArray sign(const QByteArray &data) const; // 64 raw bytes

private:
    EVP_PKEY *m_key = nullptr;
};

} // namespace nettest
