/*
 * Feeds plain GBK text to the link decorator and compares whole output strings. Expected links are
 * built by one helper, so each case names only the address and the visible text. The first test
 * shows the whole address as link text, the second picks parts of it by a bit mask, and the last
 * puts markup characters into an address.
 */
#include "client/text/HyperLinksDecorator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The href and the text are joined in unescaped, so a case has to spell out any encoding it
// expects.
std::string a(const std::string& href, const std::string& text) {
    return "<a href=\"" + href + "\" target=\"_blank\">" + text + "</a>";
}

TEST(HyperLinksDecoratorTest, AddressesBecomeLinks) {
    const std::string zhong = "\xD6\xD0\xCE\xC4"; // 中文
    struct Case {
        std::string text, decorated;
    } cases[] = {
        {"see www.example.com/a/b.htm?x=1&y=2#top now",
         "see " +
             a("http://www.example.com/a/b.htm?x=1&y=2#top", "http://www.example.com/a/b.htm?x=1&y=2#top") +
             " now"},
        {"HTTP://Example.COM:8080/Path", a("HTTP://Example.COM:8080/Path", "HTTP://Example.COM:8080/Path")},
        {"https://secure.example.com/pay?id=7",
         a("https://secure.example.com/pay?id=7", "https://secure.example.com/pay?id=7")},
        {"ftp://files.example.org", a("ftp://files.example.org", "ftp://files.example.org")},
        {"example.com and localhost/x stay", "example.com and localhost/x stay"},
        {"a http://a.com b www.b.org c",
         "a " + a("http://a.com", "http://a.com") + " b " + a("http://www.b.org", "http://www.b.org") + " c"},
        {zhong + "www.a.com" + zhong, zhong + a("http://www.a.com", "http://www.a.com") + zhong},
        {"", ""},
        // 亀 is 81 77: its second byte is no "w" of an address.
        {"\x81wwww.a.com", "\x81w" + a("http://www.a.com", "http://www.a.com")},
        {"\x81ww.a.com", "\x81ww.a.com"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::DecorateHyperLinks(c.text, client::LinkWhole), c.decorated) << c.text;
}

// The mask changes only the visible text; the href stays the full address even when mask 0 leaves
// the text empty.
TEST(HyperLinksDecoratorTest, MaskChoosesTheLinkText) {
    const std::string url = "http://Host.example.com:81/p/q.jsp?a=1&b=2";
    const std::string withFragment = "ftp://Host.example.com/p#f";
    struct Case {
        std::string url;
        unsigned mask;
        std::string text;
    } cases[] = {
        {url, client::LinkHost, "Host.example.com"},
        {url, client::LinkScheme | client::LinkHost, "http://Host.example.com"},
        {url, client::LinkPort | client::LinkPath, ":81/p/q.jsp"},
        {url, client::LinkQuery, "?a=1&b=2"},
        {url, 0, ""},
        {withFragment, client::LinkFragment, "#f"},
        {withFragment, client::LinkWhole & ~client::LinkFragment, "ftp://Host.example.com/p"},
        // A fragment after a query counts as part of the query's last value.
        {url + "#f", client::LinkQuery, "?a=1&b=2#f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::DecorateHyperLinks(c.url, c.mask), a(c.url, c.text)) << c.url << " " << c.mask;
    EXPECT_EQ(client::DecorateHyperLinks("WWW.x.com/p", client::LinkScheme | client::LinkHost),
              a("http://WWW.x.com/p", "http://www.x.com"));
}

TEST(HyperLinksDecoratorTest, AQuoteInAnAddressCannotLeaveTheAttribute) {
    // In the href the characters ", > and < become %22, %3E and %3C, so the quote cannot end the
    // attribute early.
    EXPECT_EQ(client::DecorateHyperLinks("http://a.com/x?q=\"><b>", client::LinkWhole),
              a("http://a.com/x?q=%22%3E%3Cb%3E", "http://a.com/x?q=\"><b>"));
}

} // namespace
