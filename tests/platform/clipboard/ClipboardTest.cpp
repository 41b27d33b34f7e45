/*
 * Checks that GBK text passes through the desktop clipboard unchanged, and that text without a GBK
 * form is recognised.
 */
#include "platform/clipboard/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform::clipboard;

TEST(QtClipboard, CarriesGbkTextThroughTheDesktopClipboard) {
    QtClipboard clipboard;
    const std::string code = "<script src=\"x.js\"></script>\n\xB4\xFA\xC2\xEB"; // 代码
    clipboard.setText(code);
    EXPECT_EQ(clipboard.text(), code);
    // A new object reads the same text, so it is not merely remembered by the first one.
    EXPECT_EQ(QtClipboard().text(), code);
}

TEST(QtClipboard, TellsWhetherItsTextConvertsToGbkWithoutLoss) {
    QtClipboard clipboard;
    struct Case {
        const char* utf8;
        bool gbk;
    };
    // A genuine question mark counts as lossless.
    for (const Case& c : {Case{"plain ?", true}, Case{"\u4E2D\u6587", true}, Case{"smile \U0001F600", false},
                          Case{"\uAC00", false}, Case{"", true}}) {
        SCOPED_TRACE(c.utf8);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.utf8));
        EXPECT_EQ(clipboard.textIsGbk(), c.gbk);
    }
}
