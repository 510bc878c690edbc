/*
 * Builds a throwaway P-256 test authority and a server certificate signed by it, all in memory
 * through OpenSSL. A certificate passes through three steps in a fixed order: NewCertificate fills
 * in the common fields, the caller adds the extensions of its role, and Sign runs last because the
 * signature covers everything before it. Failed OpenSSL calls end in Check, which throws while the
 * smart pointers release what was made so far.
 */
#include "tools/standin/TestCertificates.h"

#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace qx::standin {

namespace {

// 30 days is 2,592,000 seconds, counted from now and not from the backdated start, so a
// certificate spans 30 days and one hour.
constexpr long kValidSeconds = 30L * 24 * 3600;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

KeyPtr NewKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

// `value` is in OpenSSL's configuration syntax, such as "critical,CA:TRUE". The context names both
// certificates because key identifiers are computed from them.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
    Check(extension != nullptr, "extension");
    const int added = X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so ours is freed here, before the Check that may throw past it.
    X509_EXTENSION_free(extension);
    Check(added == 1, "adding an extension");
}

// A certificate for `key` named `commonName`; issued by itself when `issuer` is null.
CertificatePtr NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer) {
    CertificatePtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    Check(X509_set_version(cert.get(), 2) == 1, "version");
    // A random serial: browsers and OpenSSL dislike two certificates of one issuer sharing one.
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
    // At most 63 random bits keep the serial positive and within eight bytes.
    Check(serial && BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "serial");
    Check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr, "serial");
    // An hour back, so a clock a little behind still accepts it.
    Check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "validity");
    Check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds) != nullptr, "validity");
    Check(X509_set_pubkey(cert.get(), key) == 1, "public key");
    // This points into the certificate, so the entry is added in place. It must be there before
    // the issuer name is set, since a self-issued certificate copies its own subject.
    X509_NAME* name = X509_get_subject_name(cert.get());
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1,
          "subject");
    X509* signer = issuer != nullptr ? issuer : cert.get();
    Check(X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1, "issuer");
    // Hashes the public key, so the key must already be set. It also comes before the authority
    // identifier, which copies the signer's subject identifier; for a self-issued certificate that
    // is this very extension.
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    return cert;
}

// X509_sign returns the signature's length, not 1, on success, hence the test for a positive
// result.
void Sign(X509* cert, EVP_PKEY* key) { Check(X509_sign(cert, key, EVP_sha256()) > 0, "signing"); }

struct Authority {
    KeyPtr key;
    CertificatePtr cert;
};

Authority NewAuthority(const char* commonName) {
    Authority ca{NewKey(), nullptr};
    ca.cert = NewCertificate(ca.key.get(), commonName, nullptr);
    // A path length of 0 lets this authority sign server certificates directly but no further
    // authority beneath it.
    AddExtension(ca.cert.get(), ca.cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(ca.cert.get(), ca.cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    Sign(ca.cert.get(), ca.key.get());
    return ca;
}

CertificatePtr NewServerCertificate(EVP_PKEY* key, const Authority& ca, const char* altName) {
    CertificatePtr cert = NewCertificate(key, "qx-standin server", ca.cert.get());
    AddExtension(cert.get(), ca.cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), ca.cert.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(cert.get(), ca.cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), ca.cert.get(), NID_subject_alt_name, altName);
    Sign(cert.get(), ca.key.get());
    return cert;
}

}  // namespace

// `ca` is the trusted authority in all three modes, so the client's setup stays the same and only
// the server certificate varies. OtherCa breaks the chain to it; OtherHost keeps the chain but
// names a host other than 127.0.0.1.
TestCertificates TestCertificates::Make(CertificateMode mode) {
    Authority trusted = NewAuthority("qx-standin test CA");
    TestCertificates made;
    made.serverKey = NewKey();
    switch (mode) {
        case CertificateMode::Valid:
            made.server = NewServerCertificate(made.serverKey.get(), trusted, "IP:127.0.0.1");
            break;
        case CertificateMode::OtherCa: {
            const Authority other = NewAuthority("qx-standin other CA");
            made.server = NewServerCertificate(made.serverKey.get(), other, "IP:127.0.0.1");
            break;
        }
        case CertificateMode::OtherHost:
            made.server = NewServerCertificate(made.serverKey.get(), trusted, "DNS:other-host.invalid");
            break;
    }
    // Only the certificate moves out; the authority's private key is freed on return, so nothing
    // more can be signed with it.
    made.ca = std::move(trusted.cert);
    return made;
}

std::string TestCertificates::CaPem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Check(bio && PEM_write_bio_X509(bio.get(), ca.get()) == 1, "writing the CA");
    char* data = nullptr;
    // `data` points into the BIO's own buffer and has no terminating zero, so it is copied by
    // length while `bio` is alive.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace qx::standin
