#pragma once

// The operator's unsent text translated by the public translation service on
// a thread of its own; the outcome reaches the send box on the window thread.

#include "platform/http/HttpClient.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

namespace client {

class WindowWorkers;

// The cap on the service's reply.
inline constexpr std::uint64_t kMaxTranslationReplyBytes = 64 * 1024;

// Where the outcome goes, on the window thread: the send box.
class ITranslationTarget {
public:
    virtual ~ITranslationTarget() = default;
    // The translated text (GBK, trimmed), empty when the reply held none.
    virtual void TranslationDone(const std::string& text) = 0;
    // The service could not be asked; the send box keeps what it holds.
    virtual void TranslationFailed(const std::string& message) = 0;
};

struct TranslationOutcome {
    bool ok = false;
    std::string text;  // ok: the translation, GBK and trimmed
    std::string error; // not ok: why, for the operator
};

// The GBK text as UTF-8.
std::string AnsiToUTF8(std::string_view gbk);

// The request for a language pair such as "zh-CN|en" and a GBK text.
std::string BuildTranslateURL(std::string_view langPair, std::string_view text);

// The translation in a UTF-8 reply: the JSON string that starts after the
// first quote-colon-quote and is closed by a quote, "}" and ",", with its
// escapes decoded; "" when there is none.
std::string ExtractTranslation(std::string_view reply);

class TTranslationThread {
public:
    static void Start(WindowWorkers& workers, ITranslationTarget& target, std::string langPair,
                      std::string text, platform::http::Timeouts timeouts = DefaultTimeouts());

    // Asks the service on the calling thread; never throws.
    static TranslationOutcome Translate(const std::string& url, const platform::http::Timeouts& timeouts,
                                        std::stop_token stop = {});

    static platform::http::Timeouts DefaultTimeouts() {
        return {.connect = std::chrono::seconds(10),
                .stall = std::chrono::seconds(15),
                .total = std::chrono::seconds(30)};
    }
};

} // namespace client
