#include "platform/clipboard/Clipboard.h"

#include <gtest/gtest.h>

using namespace platform::clipboard;

TEST(QtClipboard, CarriesGbkTextThroughTheDesktopClipboard) {
    QtClipboard clipboard;
    const std::string code = "<script src=\"x.js\"></script>\n\xB4\xFA\xC2\xEB"; // 代码
    clipboard.setText(code);
    EXPECT_EQ(clipboard.text(), code);
    EXPECT_EQ(QtClipboard().text(), code);
}
