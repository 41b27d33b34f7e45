#pragma once

// A throw-away server identity for the TLS tests: a fresh key and a
// self-signed certificate for 127.0.0.1, made when the test runs. Its PEM
// file is what a client trusts to accept the fixture.

#include <filesystem>
#include <memory>

typedef struct ssl_ctx_st SSL_CTX;

namespace testsupport {

class TlsIdentity {
public:
    // Writes the certificate as PEM to `certificateFile`.
    explicit TlsIdentity(std::filesystem::path certificateFile);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    const std::filesystem::path& certificateFile() const { return certificateFile_; }
    // A server context presenting the certificate; owned by this object.
    SSL_CTX* serverContext() const { return context_; }

private:
    std::filesystem::path certificateFile_;
    SSL_CTX* context_ = nullptr;
};

} // namespace testsupport
