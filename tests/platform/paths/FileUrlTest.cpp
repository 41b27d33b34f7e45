#include "platform/paths/FileUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUrl, EncodesWhatAUrlCannotHoldAndKeepsTheRest) {
    const struct {
        const char* path;
        const char* url;
    } cases[] = {
        {"/opt/app/img/cus.gif", "file:///opt/app/img/cus.gif"},
        {"/opt/my app/img/me.gif", "file:///opt/my%20app/img/me.gif"},
        // Characters that would end an attribute, start a fragment or a query.
        {"/opt/a\"b#c?d/x.jpg", "file:///opt/a%22b%23c%3Fd/x.jpg"},
        {"/opt/<b>/x", "file:///opt/%3Cb%3E/x"},
        // A UTF-8 folder name: its bytes, percent-encoded.
        {"/opt/\xE5\xAE\xA2/x", "file:///opt/%E5%AE%A2/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::paths::fileUrl(c.path), c.url) << c.path;
}

TEST(FileUrl, MakesARelativePathAbsolute) {
    const std::string url = platform::paths::fileUrl("img/cus.gif");
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_NE(url.find("/img/cus.gif"), std::string::npos) << url;
}

} // namespace
