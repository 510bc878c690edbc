#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "tools/standin/Options.h"

namespace qx::standin {

struct X509Free { void operator()(X509* cert) const { X509_free(cert); } };
struct KeyFree { void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); } };
using CertificatePtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

// The TLS identity of one run, made at start-up: a test CA that the client trusts, and the
// server's certificate and key as the certificate mode asks. Keys stay in memory; only the CA's
// certificate is written out (`CaPem`). Throws std::runtime_error when OpenSSL fails.
struct TestCertificates {
    CertificatePtr ca;
    CertificatePtr server;
    KeyPtr serverKey;

    static TestCertificates Make(CertificateMode mode);
    std::string CaPem() const;
};

}  // namespace qx::standin
