/*
 * Translates a text through a web service and hands the result to a target. Start builds the
 * address and queues a worker, the worker runs Translate for the request, and the step it returns
 * reports success or failure. The reply is not parsed as JSON: ExtractTranslation cuts one string
 * value out by its surrounding marks and decodes the escapes itself. Text is GBK at both ends and
 * UTF-8 in between.
 */
#include "TranslationThread.h"

#include "TranslationTexts.h"
#include "WindowWorkers.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/UrlCoding.h"
#include "client/text/TextCut.h"
#include "platform/text/Gbk.h"

#include <memory>
#include <optional>

namespace client {

namespace {

constexpr std::string_view kStartMark = "\":\"";
constexpr std::string_view kEndMark = "\"},";

// Needs exactly four hex digits from `at`; a short text or any other character gives nullopt, so
// the caller can tell a bad escape from the value zero.
std::optional<unsigned> HexQuad(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return value;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+4E2D, for example, becomes E4 B8 AD: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The escape at text[at] (a backslash) decoded into `out`; the position after it.
std::size_t DecodeEscape(std::string_view text, std::size_t at, std::string& out) {
    // A backslash that ends the text is dropped, and the position stays within the text.
    if (at + 1 >= text.size()) return text.size();
    const char kind = text[at + 1];
    switch (kind) {
    case 'n':
        out += '\n';
        return at + 2;
    case 't':
        out += '\t';
        return at + 2;
    case 'r':
        out += '\r';
        return at + 2;
    case 'b':
        out += '\b';
        return at + 2;
    case 'f':
        out += '\f';
        return at + 2;
    case 'u':
        break;
    default:
        out += kind;
        return at + 2; // \" \\ \/ and anything else stands for itself
    }
    const std::optional<unsigned> unit = HexQuad(text, at + 2);
    if (!unit) {
        // Without four hex digits the escape is kept as written, and reading goes on right behind
        // the "u".
        out += "\\u";
        return at + 2;
    }
    unsigned code = *unit;
    std::size_t next = at + 6;
    // A high surrogate counts only with a low one directly behind it; otherwise `next` stays put
    // and the following escape is decoded on its own.
    if (code >= 0xD800 && code <= 0xDBFF && text.compare(next, 2, "\\u") == 0) {
        const std::optional<unsigned> low = HexQuad(text, next + 2);
        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
            // D83D with DE00 gives 10000 + F400 + 200 = 1F600, all in hex.
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            next += 6;
        }
    }
    if (code >= 0xD800 && code <= 0xDFFF) code = '?'; // a lone half of a pair
    AppendUtf8(out, code);
    return next;
}

} // namespace

std::string AnsiToUTF8(std::string_view gbk) {
    return platform::text::gbkToUtf8(gbk);
}

std::string BuildTranslateURL(std::string_view langPair, std::string_view text) {
    // The text becomes UTF-8 before it is encoded, so the percent escapes carry UTF-8 bytes.
    return ServiceURL(ServiceHost::Translate,
                      std::string(endpoint::Translate) + "?v=1.0&q=" + URLEncode(AnsiToUTF8(text), false) +
                          "&langpair=" + std::string(langPair) + "&callback=1&context=1");
}

// Takes the first string value that follows its key's colon without a space. The result is UTF-8,
// and empty if either mark is missing.
std::string ExtractTranslation(std::string_view reply) {
    const std::size_t start = reply.find(kStartMark);
    if (start == std::string_view::npos) return {};
    std::string text;
    std::size_t at = start + kStartMark.size();
    while (at < reply.size() && reply[at] != '"') {
        if (reply[at] == '\\') {
            at = DecodeEscape(reply, at, text);
        } else {
            text += reply[at];
            ++at;
        }
    }
    // The value must close its object and be followed by a comma. At the end of the reply the
    // comparison fails as well, so a value cut short gives nothing.
    if (reply.compare(at, kEndMark.size(), kEndMark) != 0) return {};
    return text;
}

TranslationOutcome TTranslationThread::Translate(const std::string& url,
                                                 const platform::http::Timeouts& timeouts,
                                                 std::stop_token stop) {
    TranslationOutcome outcome;
    try {
        platform::http::HttpClient http(timeouts);
        http.stopOn(std::move(stop));
        const std::string reply = http.get(url, kMaxTranslationReplyBytes);
        outcome.ok = true;
        // Conversion to GBK has to come after the extraction: the second byte of a GBK character
        // can equal a backslash, which the escape decoding would take for its own.
        outcome.text = Trim(platform::text::utf8ToGbk(ExtractTranslation(reply)));
    } catch (const platform::http::HttpError& e) {
        // A status above zero means that the server answered, so its number is shown; otherwise
        // the connection text stands.
        outcome.error = e.status() > 0 ? texts::translation::kTranslationHttpError + std::to_string(e.status())
                                       : std::string(texts::translation::kTranslationBroken);
    } catch (const std::exception&) {
        outcome.error = texts::translation::kTranslationBroken;
    }
    return outcome;
}

void TTranslationThread::Start(WindowWorkers& workers, ITranslationTarget& target, std::string langPair,
                               std::string text, platform::http::Timeouts timeouts) {
    // Built here: the host comes from the settings file, read on the window thread.
    std::string url = BuildTranslateURL(langPair, text);
    // The worker only passes `target` on; the returned step is what calls it. The target must
    // outlive the work, which TfrmChatPage ensures by declaring its workers last.
    workers.Start([&target, url = std::move(url), timeouts](std::stop_token stop) {
        auto outcome = std::make_shared<TranslationOutcome>(Translate(url, timeouts, stop));
        return [&target, outcome] {
            if (outcome->ok)
                target.TranslationDone(outcome->text);
            else
                target.TranslationFailed(outcome->error);
        };
    });
}

} // namespace client
