/*
 * Runs blocking HTTP transfers through libcurl. Each public call builds a fresh Request, which
 * owns the easy handle, sets the options and lets performBounded drive the transfer, watching
 * progress and the stop token. Body bytes come in through onBody, which checks status and size
 * before it passes them to a sink, a string or a file stream. Its refusals stay as flags in
 * BodyTarget, and Request::perform turns flags, curl's result and status into an HttpError or a
 * normal return.
 */
#include "HttpClient.h"

#include "CurlLibrary_p.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace platform::http {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Receives body bytes; false stops the transfer.
using Sink = std::function<bool(const char* data, std::size_t size)>;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl().multi_cleanup(multi); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl().slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

bool isSuccess(long status) {
    return status >= 200 && status <= 299;
}

// Shared by Request and onBody: curl learns only that the callback gave up, so the flags keep the
// reason for perform() to report.
struct BodyTarget {
    CURL* easy;
    Sink sink;
    std::uint64_t maxBytes = kNoSizeLimit;
    std::uint64_t taken = 0;
    bool refused = false; // the status was not 2xx, so the body was not taken
    bool tooLarge = false;
    bool sinkFailed = false;
};

// curl fixes the unnamed item size at 1. Returning anything but `size` makes it end the transfer
// with a write error, so each refusal sets its flag first and then returns 0.
std::size_t onBody(char* data, std::size_t, std::size_t size, void* user) {
    auto* target = static_cast<BodyTarget*>(user);
    long status = 0;
    curl().easy_getinfo(target->easy, CURLINFO_RESPONSE_CODE, &status);
    if (!isSuccess(status)) {
        target->refused = true;
        return 0;
    }
    // `taken` never exceeds `maxBytes`, so the subtraction cannot wrap, while a sum could under a
    // huge limit. With a limit of 100 and 90 taken, a piece of 20 is refused whole. This also
    // bounds answers that announce no length.
    if (size > target->maxBytes - target->taken) {
        target->tooLarge = true;
        return 0;
    }
    target->taken += size;
    if (!target->sink(data, size)) {
        target->sinkFailed = true;
        return 0;
    }
    return size;
}

// Bytes moved so far in either direction, headers included.
curl_off_t bytesMoved(CURL* easy) {
    curl_off_t up = 0, down = 0;
    long headers = 0;
    curl().easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &up);
    curl().easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl().easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headers);
    return up + down + headers;
}

// The connect time stays 0 until the connection stands; every request has new handles, so no
// reused connection can leave it at 0.
bool isConnected(CURL* easy) {
    curl_off_t connectTime = 0;
    curl().easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
    return connectTime > 0;
}

// Runs the transfer, ending it once no byte has moved for `timeouts.stall`
// after the connection stood (connecting has its own time-out, which also
// bounds how long the wait for "connected" counts as progress), or once a
// stop is requested. Returns curl's result, or nullopt when the transfer
// stalled or was stopped.
std::optional<CURLcode> performBounded(CURL* easy, const Timeouts& timeouts, const std::stop_token& stop) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl().multi_init());
    if (!multi || curl().multi_add_handle(multi.get(), easy) != CURLM_OK)
        throw HttpError("cannot start a transfer", 0);
    std::optional<CURLcode> result;
    curl_off_t seen = -1;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastMove = start;
    // The stop token cannot wake the poll, so the wait is a quarter of the stall time, held
    // between 1 and 100 ms: a limit of 60000 gives 100, one of 200 gives 50, and one of 2 gives 1
    // rather than a busy loop.
    const int pollMs = static_cast<int>(std::clamp<long long>(timeouts.stall.count() / 4, 1, 100));
    while (!stop.stop_requested()) {
        int running = 0;
        if (curl().multi_perform(multi.get(), &running) != CURLM_OK) break;
        // Only one handle was added, so none running means this transfer has ended, well or badly.
        // Its result is copied because the message does not outlive the handle's removal.
        if (running == 0) {
            int queued = 0;
            while (CURLMsg* msg = curl().multi_info_read(multi.get(), &queued))
                if (msg->msg == CURLMSG_DONE) result = msg->data.result;
            break;
        }
        Clock::time_point now = Clock::now();
        curl_off_t moved = bytesMoved(easy);
        bool connecting = !isConnected(easy) && now - start < timeouts.connect;
        if (moved != seen || connecting) {
            seen = moved;
            lastMove = now;
        } else if (now - lastMove >= timeouts.stall) {
            break;
        }
        curl().multi_poll(multi.get(), nullptr, 0, pollMs, nullptr);
    }
    // The easy handle belongs to the caller and must leave the multi handle before `multi` is
    // cleaned up.
    curl().multi_remove_handle(multi.get(), easy);
    return result;
}

// One transfer: construct, set further options, perform. curl keeps the addresses of `body_` and
// `errorText_`, so the object must not move once constructed.
class Request {
public:
    Request(const std::string& url, const Timeouts& timeouts, const Trust& trust, std::stop_token stop,
            Sink sink, std::uint64_t maxBytes = kNoSizeLimit)
        : easy_(curl().easy_init()), url_(url), timeouts_(timeouts),
          stop_(std::move(stop)), body_{easy_.get(), std::move(sink), maxBytes} {
        if (!easy_) throw HttpError("cannot create an HTTP request", 0);
        errorText_[0] = '\0';
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trust.caFile.empty()) set(CURLOPT_CAINFO, trust.caFile.c_str());
        if (timeouts.total.count() > 0) set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
        // An announced length over the limit is refused before any byte is taken.
        if (maxBytes != kNoSizeLimit)
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(
                                               maxBytes, std::numeric_limits<curl_off_t>::max())));
        set(CURLOPT_PROXY, ""); // never one from the environment
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
        set(CURLOPT_ERRORBUFFER, errorText_);
        set(CURLOPT_WRITEFUNCTION, onBody);
        set(CURLOPT_WRITEDATA, &body_);
    }

    // curl_easy_setopt is variadic, so nothing converts `value`: its type must be exactly what the
    // option reads, hence the long and curl_off_t casts at the callers.
    template <typename T> void set(CURLoption option, T value) {
        if (curl().easy_setopt(easy_.get(), option, value) != CURLE_OK)
            throw HttpError("cannot set up the request for " + url_, 0);
    }

    // The order of the checks puts the cause before its symptom: a stop also leaves no result, and
    // a refusal by onBody also shows up as curl's write error.
    void perform() {
        std::optional<CURLcode> result = performBounded(easy_.get(), timeouts_, stop_);
        long status = 0;
        curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (stop_.stop_requested()) throw HttpError("stopped: " + url_, 0);
        if (!result)
            throw HttpError("no data for " + std::to_string(timeouts_.stall.count()) + " ms from " + url_, 0);
        // An error answer without a body never reaches onBody, so the status is checked here as
        // well.
        if (body_.refused || (*result == CURLE_OK && !isSuccess(status)))
            throw HttpError("HTTP status " + std::to_string(status) + " from " + url_, status);
        if (body_.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            throw HttpError("the answer from " + url_ + " is longer than " + std::to_string(body_.maxBytes) +
                                " bytes",
                            0);
        if (body_.sinkFailed) throw HttpError("cannot store the answer from " + url_, 0);
        if (*result != CURLE_OK) {
            std::string detail = errorText_[0] ? errorText_ : curl().easy_strerror(*result);
            throw HttpError(url_ + ": " + detail, 0);
        }
    }

private:
    // Must stay declared before `body_`, whose initialiser reads the handle.
    Easy easy_;
    std::string url_;
    Timeouts timeouts_;
    std::stop_token stop_;
    BodyTarget body_;
    char errorText_[CURL_ERROR_SIZE];
};

Sink intoString(std::string& out) {
    return [&out](const char* data, std::size_t size) {
        out.append(data, size);
        return true;
    };
}

} // namespace

HttpClient::HttpClient(Timeouts timeouts, Trust trust) : timeouts_(timeouts), trust_(std::move(trust)) {}

std::string HttpClient::get(const std::string& url, std::uint64_t maxBytes) const {
    std::string body;
    Request request(url, timeouts_, trust_, stop_, intoString(body), maxBytes);
    request.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    request.perform();
    return body;
}

// The file is opened before the transfer starts, so its old content is gone even when the server
// then refuses.
void HttpClient::getToFile(const std::string& url, const std::filesystem::path& file,
                           std::uint64_t maxBytes) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw HttpError("cannot create " + file.string(), 0);
    try {
        Request request(
            url, timeouts_, trust_, stop_,
            [&out](const char* data, std::size_t size) {
                out.write(data, static_cast<std::streamsize>(size));
                return static_cast<bool>(out);
            },
            maxBytes);
        request.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        request.perform();
        // Closing flushes what is still buffered, so a full disk is noticed here and not after
        // success was reported.
        out.close();
        if (!out) throw HttpError("cannot write " + file.string(), 0);
    } catch (...) {
        out.close();
        // A failed removal must not replace the error being rethrown.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
}

std::string HttpClient::postMultipart(const std::string& url, std::string_view boundary,
                                      std::string_view body, std::uint64_t maxBytes) const {
    std::string contentType = "Content-Type: multipart/form-data; boundary=" + std::string(boundary);
    // Declared before the request, so the list outlives the handle that points to it. Appending to
    // a non-empty list returns the same head, so `headers` still owns all of it.
    std::unique_ptr<curl_slist, SlistDeleter> headers(curl().slist_append(nullptr, contentType.c_str()));
    // No "Expect: 100-continue": the body goes at once, whatever its size.
    if (!headers || !curl().slist_append(headers.get(), "Expect:"))
        throw HttpError("cannot set up the request for " + url, 0);
    std::string answer;
    Request request(url, timeouts_, trust_, stop_, intoString(answer), maxBytes);
    request.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    request.set(CURLOPT_POST, 1L);
    // curl does not copy these bytes, so they must stay valid until perform() returns; the
    // explicit size lets them contain zero bytes.
    request.set(CURLOPT_POSTFIELDS, body.data());
    request.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    request.set(CURLOPT_HTTPHEADER, headers.get());
    request.perform();
    return answer;
}

} // namespace platform::http
