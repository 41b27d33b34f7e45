// The translation request, the reading of the service's reply, and every
// kind of reply or failure against a loopback HTTP server.

#include "client/chat/TranslationTexts.h"
#include "client/chat/TranslationThread.h"
#include "client/core/CfgKeys.h"

#include "tests/client/core/AppDirFixture.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <chrono>

using namespace std::chrono_literals;
using client::TTranslationThread;
namespace texts = client::texts;

namespace {

// 你好 世界
const std::string kHelloWorld = "\xC4\xE3\xBA\xC3 \xCA\xC0\xBD\xE7";

// Gives each test a loopback server and a ServerCfg.ini that names it as the translation host, so
// building the address never leads to the real service.
class TranslationTest : public AppDirFixture {
protected:
    // The server is a member and already has its port when SetUp runs. The base SetUp must come
    // first, as it creates the folder the ini file is written to.
    void SetUp() override {
        AppDirFixture::SetUp();
        write("ServerCfg.ini", "[Hosts]\nTranslateHost=127.0.0.1:" + std::to_string(server.port()) + "\n");
    }
    testsupport::HttpFixture server;
};

// The GBK text is converted before it is encoded: the first character, C4 E3, becomes E4 BD A0 and
// so %E4%BD%A0. The bar in "zh-CN|en" stays unencoded.
TEST_F(TranslationTest, TheRequestCarriesTheTextAsUtf8AndThePairAsItIs) {
    EXPECT_EQ(client::BuildTranslateURL("zh-CN|en", kHelloWorld),
              "http://127.0.0.1:" + std::to_string(server.port()) +
                  "/ajax/services/language/translate?v=1.0&q=%E4%BD%A0%E5%A5%BD%20%E4%B8%96%E7%95%8C"
                  "&langpair=zh-CN|en&callback=1&context=1");
}

TEST(ExtractTranslation, TakesTheFirstStringClosedByTheEndMarkWithEscapesDecoded) {
    struct Case {
        const char* reply;
        std::string text;
    } cases[] = {
        {R"(1({"responseData": {"translatedText":"Hello world"}, "responseStatus": 200}))", "Hello world"},
        {R"({"translatedText":"say \"hi\" \\ a\/b \u4e16\u754c \ud83d\ude00 \u003cb\u003e"},)",
         "say \"hi\" \\ a/b \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80 <b>"},
        {R"({"translatedText":"ends \"}, inside"},)", "ends \"}, inside"},
        {R"({"responseData": null, "responseDetails":"invalid pair", "responseStatus": 400})", ""},
        {R"({"translatedText":"never closed)", ""},
        {"no marker at all", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(client::ExtractTranslation(c.reply), c.text);
    }
}

// A complete reply without a translation still counts as ok, with an empty text; only an HTTP
// error or a broken transfer sets error. The good reply is trimmed and converted from UTF-8 to
// GBK.
TEST_F(TranslationTest, EveryReplyAndFailureGivesItsOutcome) {
    server.serve("/ok",
                 "1({\"responseData\": {\"translatedText\":\"  \xE4\xBD\xA0\xE5\xA5\xBD \\\"x\\\"  \"}, "
                 "\"responseStatus\": 200})");
    server.serve("/no-mark", "1({\"responseData\": null, \"responseStatus\": 400})");
    server.refuse("/error", 500);
    server.truncate("/dropped", "1({\"responseData\": {\"translatedText\":\"", 300);
    server.stall("/stall", "1({");
    server.endless("/endless");
    struct Case {
        const char* path;
        bool ok;
        std::string text;
        std::string error;
    } cases[] = {
        {"/ok", true, "\xC4\xE3\xBA\xC3 \"x\"", ""},
        {"/no-mark", true, "", ""},
        {"/error", false, "", std::string(texts::translation::kTranslationHttpError) + "500"},
        {"/dropped", false, "", texts::translation::kTranslationBroken},
        {"/stall", false, "", texts::translation::kTranslationBroken},
        {"/endless", false, "", texts::translation::kTranslationBroken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto start = std::chrono::steady_clock::now();
        const auto outcome =
            TTranslationThread::Translate(server.url(c.path), {.connect = 2000ms, .stall = 1000ms});
        // The limit catches a Translate that would wait forever on /stall or keep reading from
        // /endless.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_EQ(outcome.ok, c.ok);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(outcome.error, c.error);
    }
}

} // namespace
