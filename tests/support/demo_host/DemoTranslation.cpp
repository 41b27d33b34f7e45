/*
 * Answers a translation request from a fixed list of phrase pairs and wraps the result in a JSON
 * reply. translationReply sends the text through translated and then jsonEscaped; an unknown
 * phrase or language pair is no error, its text comes back under the same status 200.
 */
#include "tests/support/demo_host/DemoTranslation.h"

#include "platform/text/Gbk.h"

#include <array>
#include <utility>

namespace fixture {

namespace {

// The visitors' lines of the demo scene, its canned answers and the
// client's greeting.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPhrases{{
    {"你好，我想了解一下你们的产品价格。", "Hello, I would like to know the prices of your products."},
    {"这个页面上的型号还有货吗？", "Is the model on this page in stock?"},
    {"好的，谢谢！", "OK, thank you!"},
    {"好的，明白了。", "OK, I see."},
    {"价格可以再优惠一些吗？", "Could the price be a little lower?"},
    {"我稍后再联系你们，谢谢！", "I will contact you later, thank you!"},
    {"您好,请问有什么可以帮到您?", "Hello, how can I help you?"},
    {"你好", "Hello"},
    {"谢谢", "Thank you"},
}};

// The whole text must match a phrase, Chinese byte for byte, English without regard to case. The
// result views either the table or `text` itself, so it must not outlive the argument.
std::string_view translated(std::string_view pair, std::string_view text) {
    for (const auto& [chinese, english] : kPhrases) {
        if (pair == "zh-CN|en" && text == chinese) return english;
        if (pair == "en|zh-CN" && platform::text::equalsNoCase(text, english)) return chinese;
    }
    return text;
}

// As a JSON string holds it.
std::string jsonEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string translationReply(std::string_view languagePair, std::string_view text) {
    return "{\"responseData\": {\"translatedText\":\"" + jsonEscaped(translated(languagePair, text)) +
           "\"}, \"responseDetails\": null, \"responseStatus\": 200}";
}

} // namespace fixture
