/*
 * Pins the escaping of the five markup characters, an existing entity's ampersand included, while
 * GBK bytes pass through.
 */
#include "client/text/HtmlEscape.h"

#include <gtest/gtest.h>

TEST(HtmlEscapeTest, MarkupAndQuotesBecomeEntitiesAndGbkStaysWhole) {
    EXPECT_EQ(client::EscapeHtml("<img src=x onerror=\"a('b')\">&amp;"),
              "&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;amp;");
    EXPECT_EQ(client::EscapeHtml("\xD6\xD0\xCE\xC4 plain"), "\xD6\xD0\xCE\xC4 plain");
}
