/*
 * Encodes and decodes with one function, switched by its third argument, and fixes the results as
 * golden strings. Encoding takes its start value from an optional callable, which the tests
 * replace with a constant to make the output repeatable. The session code is checked against
 * golden strings only.
 */
#include "client/text/Scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands in for the source of the start value and gives the same number on every call.
auto fixed(int value) {
    return [value] { return value; };
}

// The first two hex digits are the start value itself: 0x10 gives "10", and an empty text leaves
// nothing else.
TEST(ScrambleTest, EncodesGoldenVectors) {
    struct Case {
        std::string text, key;
        int start;
        std::string encoded;
    } cases[] = {
        {"abc", "KEY", 0x10, "103AD964"},
        {"\xC3\xDC\xC2\xEB"
         "1",
         "MELKORA_STIVEN_3QJ", 0xFF, "FF8E2EBCE35A"}, // 密码1
        {"pass", "", 0, "0024CA6C89"},                // the default key
        {"", "KEY", 0xAB, "AB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client::ScrambleStr(c.text, c.key, true, fixed(c.start)), c.encoded) << c.text;
        if (!c.text.empty()) {
            EXPECT_EQ(client::ScrambleStr(c.encoded, c.key, false), c.text) << c.encoded;
        }
    }
}

TEST(ScrambleTest, RoundTripsWhateverTheStartValue) {
    const std::string text = "Pa55 \xC3\xDC\xC2\xEB~!";
    for (int start = 0; start < 256; ++start) {
        std::string encoded = client::ScrambleStr(text, "MELKORA_STIVEN_3QJ", true, fixed(start));
        // Two digits for the start value and two for each byte of text.
        ASSERT_EQ(encoded.size(), 2 + 2 * text.size());
        ASSERT_EQ(client::ScrambleStr(encoded, "MELKORA_STIVEN_3QJ", false), text) << start;
    }
    // With no callable passed the start value is not known here, so only the round trip can be
    // checked.
    EXPECT_EQ(client::ScrambleStr(client::ScrambleStr(text, "k", true), "k", false), text);
}

TEST(ScrambleTest, TextsThatDoNotDecodeGiveNothing) {
    for (const char* bad : {"", "AB", "ZZ41", "10XY", "103AD9G4", "1"})
        EXPECT_EQ(client::ScrambleStr(bad, "KEY", false), "") << bad;
}

TEST(ScrambleTest, SessionCodeGoldenVectors) {
    EXPECT_EQ(client::MakeSessionCode(""), "");
    EXPECT_EQ(client::MakeSessionCode("123"), "6B21F4");
    std::string text;
    // Bytes 0x30 to 0x50 give 66 hex digits, two for each.
    for (int i = 0; i < 33; ++i)
        text += static_cast<char>(0x30 + i);
    // The 33rd byte wraps round to the table's first entry.
    EXPECT_EQ(client::MakeSessionCode(text),
              "6A22F5BB36D10F4697345C8922A9CE18CC029B463FA470ED18D6678F2255F9BC0A");
}

} // namespace
