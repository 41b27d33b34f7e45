/*
 * Checks the text conversions of the chat as pure input and output: script defusing, tag
 * stripping, quote replacement, face codes and font markup. The face code tests run on the program
 * folder fixture, because the image address depends on the configured chat host; the others need
 * no folder. Tables of cases name the failing input or compare whole strings, so any change in the
 * produced bytes shows.
 */
#include "client/text/ChatText.h"
#include "client/core/CfgKeys.h"
#include "client/core/ServiceEndpoints.h"
#include "tests/client/core/AppDirFixture.h"

#include <string>

namespace {

using ChatTextTest = AppDirFixture;

// The tag name comes out in lower case whatever its case was. An opening tag loses only its "<",
// while the closing tag has both brackets replaced. Only "\r\n" becomes a line break element; a
// lone "\n" stays.
TEST(ChatTextFilterTest, FilterScriptDefusesScriptsInAnyCase) {
    struct Case {
        std::string text, filtered;
    } cases[] = {
        {"<SCRIPT>alert(1)</ScRiPt>", "\xA1\xB6script>alert(1)\xA1\xB6/script\xA1\xB7"},
        {"a&b", "a\xA1\xF9"
                "b"},
        {"one\r\ntwo\nthree", "one<br/>two\nthree"},
        // The ampersand goes first, so an entity in a script element is defused too.
        {"&lt;<script src=x>", "\xA1\xF9lt;\xA1\xB6script src=x>"},
        {"\xD6\xD0<script", "\xD6\xD0\xA1\xB6script"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::FilterScript(c.text), c.filtered) << c.text;
}

TEST(ChatTextFilterTest, StripHTMLTagsAndReplaceQuote) {
    // A tag may span a line break, as "<br\n/>" does, but the empty pair "<>" is no tag and stays.
    EXPECT_EQ(client::StripHTMLTags("<b>bold</b> <img src=\"x\">and<br\n/>\xD6\xD0<>"), "bold and\xD6\xD0<>");
    EXPECT_EQ(client::StripHTMLTags("no tags"), "no tags");
    // Opening and closing quotes get the same replacement.
    EXPECT_EQ(client::ReplaceQuote("it's 'x'"), "it\xA1\xAEs \xA1\xAEx\xA1\xAE");
}

// The image number is the code plus one, so 0 gives 1.gif and 19, the highest accepted, gives
// 20.gif. Codes out of range, with a leading zero or with a space stay as typed.
TEST_F(ChatTextTest, FaceCodesBecomeTheChatHostsImages) {
    const std::string faces = "http://" + std::string(client::cfg::ChatHost.def) + "/chat/face/";
    struct Case {
        std::string text, html;
    } cases[] = {
        {"[:0]", "<img src=\"" + faces + "1.gif\">"},
        {"a[:19]b", "a<img src=\"" + faces + "20.gif\">b"},
        {"[:1][:10]", "<img src=\"" + faces + "2.gif\"><img src=\"" + faces + "11.gif\">"},
        {"[:20] [:-1] [:01] [: 1]", "[:20] [:-1] [:01] [: 1]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::FaceCodeToHTML(c.text), c.html) << c.text;
}

TEST_F(ChatTextTest, FaceImagesFollowAChatHostSetInServerCfg) {
    // Written before the conversion, so that the host and its port replace the default in the
    // address.
    write("ServerCfg.ini", "[Hosts]\nChatHost=127.0.0.1:8080\n");
    EXPECT_EQ(client::FaceCodeToHTML("[:5]"), "<img src=\"http://127.0.0.1:8080/chat/face/6.gif\">");
}

TEST(ChatTextFontTest, FontToHTMLWritesHtmlColourOrder) {
    namespace gfx = platform::gfx;
    gfx::Font font;
    font.name = "\xCB\xCE\xCC\xE5"; // 宋体
    font.setPointSize(9);
    struct Case {
        gfx::Color color;
        std::string html;
    } cases[] = {
        {gfx::clRed, "FF0000"},
        {gfx::rgb(0x12, 0x34, 0x56), "123456"},
        {gfx::clWindowText, "000000"},
        {gfx::clHighlight, "0A246A"}, // the classic highlight blue
    };
    // Only the colour changes between rows, red first in the markup: rgb(0x12, 0x34, 0x56) gives
    // 123456. System colours must come out as plain RGB digits too.
    for (const auto& c : cases) {
        font.color = c.color;
        EXPECT_EQ(client::FontToHTML(font, "hi"), "<font style=\"font-size:11px;\" color=\"#" + c.html +
                                                      "\" face=\"\xCB\xCE\xCC\xE5\">hi</font>");
    }
}

} // namespace
