/*
 * Tables of inputs and expected results for URL escaping, unescaping and hex parsing. They work on
 * bytes and not characters, so GBK text and zero bytes pass through as they are.
 */
#include "client/core/UrlCoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A percent sign without two hex digits after it stays as text and decoding resumes at the next
// character, so "%%41" keeps the first sign and turns "%41" into "A".
TEST(UrlCodingTest, DecodeTurnsEscapesIntoBytesAndKeepsInvalidOnes) {
    struct Case {
        std::string text, decoded;
    } cases[] = {
        {"a+b%20c", "a b c"},
        {"%D6%D0%ce%c4", "\xD6\xD0\xCE\xC4"},
        {"%2Fpath%3Fq", "/path?q"},
        {"50%off", "50%off"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%41", "%zzA"},
        {"%1H", "%1H"},
        {"%%41", "%A"},
        {std::string("%00x"), std::string("\0x", 2)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::URLDecode(c.text), c.decoded) << c.text;
}

// The flag only decides whether a space becomes "+" or "%20". The tilde is escaped too.
TEST(UrlCodingTest, EncodeEscapesEveryByteButTheUnreservedOnes) {
    struct Case {
        std::string text;
        bool plus;
        std::string encoded;
    } cases[] = {
        {" /", true, "+%2F"},         {" /", false, "%20%2F"},       {"Az09-._~", true, "Az09-._%7E"},
        {"\xD6\xD0", true, "%D6%D0"}, {"a=b&c", false, "a%3Db%26c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::URLEncode(c.text, c.plus), c.encoded) << c.text;
}

// A literal plus must be escaped for this to hold, since decoding turns a bare one into a space.
TEST(UrlCodingTest, EncodeAndDecodeRoundTripEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(client::URLDecode(client::URLEncode(all, true)), all);
    EXPECT_EQ(client::URLDecode(client::URLEncode(all, false)), all);
}

// One trailing H in either case is dropped, so "1FH" is 16 + 15 = 31; other invalid text gives 0.
// Sixteen F digits fill all 64 bits and read as -1.
TEST(UrlCodingTest, HexToInt64) {
    struct Case {
        std::string text;
        std::int64_t value;
    } cases[] = {
        {"1FH", 31},
        {"1fh", 31},
        {"1G", 0},
        {"ff", 255},
        {"", 0},
        {"H", 0},
        {"1HH", 0},
        {"7FFFFFFFFFFFFFFF", INT64_MAX},
        {"FFFFFFFFFFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::HexToInt64(c.text), c.value) << c.text;
}

} // namespace
