/*
 * Checks the conversion between GBK bytes and QString in both directions.
 */
#include "platform/qt/QtText_p.h"

#include <gtest/gtest.h>

using namespace platform::qt;

TEST(QtText, BridgesGbkAndQString) {
    // The literal is split because "a" is a hex digit and would otherwise join the \xD0 escape.
    QString s = toQString("\xD6\xD0"
                          "a");
    EXPECT_EQ(s, QString::fromUtf8("\xE4\xB8\xAD"
                                   "a"));
    EXPECT_EQ(fromQString(s), "\xD6\xD0"
                              "a");
    EXPECT_EQ(fromQString(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");
}
