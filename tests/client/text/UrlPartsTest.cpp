/*
 * Checks how addresses are taken apart as plain strings: host, path, prefix and query. Host, path
 * and prefix stripping give lower-case results, while cutting the query leaves the case alone.
 */
#include "client/text/UrlParts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlPartsTest, HostAndPathOfAnAddress) {
    struct Case {
        std::string url, host, path;
    } cases[] = {
        {"HTTP://WWW.Example.COM/Shop/Item.JSP?ID=7", "http://www.example.com", "/shop/item.jsp?id=7"},
        {"http://www.example.com", "", ""},
        {"www.example.com/a", "http://www.example.com", "/a"},
        {"http://host/", "http://host", "/"},
        // Only a leading scheme is removed.
        {"www.a.com/go?to=http://b.com/x", "http://www.a.com", "/go?to=http://b.com/x"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client::GetURLHost(c.url), c.host) << c.url;
        EXPECT_EQ(client::GetURLPath(c.url), c.path) << c.url;
    }
}

// The comparison ignores case, and the address comes back in lower case even when the prefix does
// not match or is empty.
TEST(UrlPartsTest, StripURLPrefixOnlyAtTheStart) {
    struct Case {
        std::string prefix, url, stripped;
    } cases[] = {
        {"http://www.a.com", "HTTP://WWW.A.COM/Page", "/page"},
        {"", "HTTP://A.COM/", "http://a.com/"},
        {"http://www.b.com", "http://www.a.com/", "http://www.a.com/"},
        {"http://www.a.com", "http://search.c.com/?q=http://www.a.com",
         "http://search.c.com/?q=http://www.a.com"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::StripURLPrefix(c.prefix, c.url), c.stripped) << c.url;
}

// The cut is at the first "?", so a later one in the query makes no difference.
TEST(UrlPartsTest, StripURLQueryKeepsCase) {
    EXPECT_EQ(client::StripURLQuery("/Shop/Item.JSP?ID=7&x=?"), "/Shop/Item.JSP");
    EXPECT_EQ(client::StripURLQuery("/Shop/Item.JSP"), "/Shop/Item.JSP");
    EXPECT_EQ(client::StripURLQuery("?a"), "");
}

} // namespace
