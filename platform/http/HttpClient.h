#pragma once

// A plain HTTP client: GET into a string or a file (HTTP/1.1) and multipart
// POST of a body the caller builds byte for byte (HTTP/1.0). Redirects are
// never followed, only a 2xx status counts as success, and no transfer can
// hang: connecting and every quiet stretch afterwards are bounded.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::http {

struct Timeouts {
    std::chrono::milliseconds connect{30000};
    // The longest time a transfer may go on without a single byte moving.
    std::chrono::milliseconds stall{60000};
};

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
    explicit HttpClient(Timeouts timeouts = {});

    // Each call throws HttpError unless the server answered with 2xx and the
    // whole body arrived.
    std::string get(const std::string& url) const;
    // Creates or empties `file`; on failure no file is left behind.
    void getToFile(const std::string& url, const std::filesystem::path& file) const;
    // Sends `body` as multipart/form-data with the given boundary; returns the answer.
    std::string postMultipart(const std::string& url, std::string_view boundary, std::string_view body) const;

private:
    Timeouts timeouts_;
};

} // namespace platform::http
