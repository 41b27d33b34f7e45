#pragma once

// A plain HTTP client: GET into a string or a file (HTTP/1.1) and multipart
// POST of a body the caller builds byte for byte (HTTP/1.0). "https://" URLs
// go over TLS with the peer's certificate and host name verified. Redirects
// are never followed, only a 2xx status counts as success, and no transfer
// can hang: connecting and every quiet stretch afterwards are bounded, and a
// caller may bound the whole transfer and the size of the answer too.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform::http {

struct Timeouts {
    std::chrono::milliseconds connect{30000};
    // The longest time a transfer may go on without a single byte moving.
    std::chrono::milliseconds stall{60000};
    // The longest a whole transfer may take; zero: only the limits above.
    std::chrono::milliseconds total{0};
};

// The certificates a "https://" server must chain to.
struct Trust {
    // A PEM file of certificate authorities; empty: the system's store.
    std::filesystem::path caFile;
};

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

class HttpError : public std::runtime_error {
public:
    // `status` is the HTTP status, or 0 when the transfer itself failed.
    HttpError(const std::string& what, long status) : std::runtime_error(what), status_(status) {}
    long status() const { return status_; }

private:
    long status_;
};

class HttpClient {
public:
    explicit HttpClient(Timeouts timeouts = {}, Trust trust = {});

    // A transfer under way ends with HttpError soon after a stop is requested
    // here, so a thread that waits on it can be joined at once.
    void stopOn(std::stop_token token) { stop_ = std::move(token); }

    // Each call throws HttpError unless the server answered with 2xx and the
    // whole body arrived; a GET also when the body is longer than `maxBytes`.
    std::string get(const std::string& url, std::uint64_t maxBytes = kNoSizeLimit) const;
    // Creates or empties `file`; on failure no file is left behind.
    void getToFile(const std::string& url, const std::filesystem::path& file,
                   std::uint64_t maxBytes = kNoSizeLimit) const;
    // Sends `body` as multipart/form-data with the given boundary; returns the
    // answer, which must not be longer than `maxBytes`.
    std::string postMultipart(const std::string& url, std::string_view boundary, std::string_view body,
                              std::uint64_t maxBytes = kNoSizeLimit) const;

private:
    Timeouts timeouts_;
    Trust trust_;
    std::stop_token stop_;
};

} // namespace platform::http
