/*
 * Builds a fresh P-256 key and a certificate signed with it, writes only the certificate to disk,
 * then loads both into a server context. The key stays in memory, so a client gets nothing but the
 * PEM file to trust. A failing step that is checked throws with OpenSSL's own reason attached.
 */
#include "TlsIdentity.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

// Takes the earliest error from OpenSSL's queue for this thread, so it must run before other calls
// disturb that queue.
[[noreturn]] void fail(const std::string& what) {
    char detail[256];
    ERR_error_string_n(ERR_get_error(), detail, sizeof detail);
    throw std::runtime_error("tls identity: " + what + ": " + detail);
}

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension || !X509_add_ext(certificate, extension, -1)) fail("certificate extension");
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

std::unique_ptr<X509, CertificateFree> selfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    if (!certificate) fail("certificate");
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago until a day ahead, so a slightly slow client clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last, since it covers every field set above.
    if (!X509_sign(certificate.get(), key, EVP_sha256())) fail("signing");
    return certificate;
}

} // namespace

TlsIdentity::TlsIdentity(std::filesystem::path certificateFile)
    : certificateFile_(std::move(certificateFile)) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    if (!key) fail("key");
    auto certificate = selfSigned(key.get());
    {
        // The inner scope closes the file, which flushes it before the constructor returns.
        std::unique_ptr<std::FILE, FileClose> out(std::fopen(certificateFile_.c_str(), "w"));
        if (!out || !PEM_write_X509(out.get(), certificate.get()))
            fail("writing " + certificateFile_.string());
    }
    context_ = SSL_CTX_new(TLS_server_method());
    if (!context_) fail("server context");
    if (SSL_CTX_use_certificate(context_, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context_, key.get()) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        SSL_CTX_free(context_);
        fail("server identity");
    }
}

TlsIdentity::~TlsIdentity() {
    SSL_CTX_free(context_);
}

} // namespace testsupport
