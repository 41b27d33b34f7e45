#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

using namespace platform::text;

namespace {
// "中" is D6 D0 and "文" CE C4; the others are two-byte characters whose
// trail byte looks like an ASCII letter or bracket.
const std::string zhong = "\xD6\xD0";
const std::string wen = "\xCE\xC4";
const std::string trailA = "\x82\x41"; // trail byte 'A'
const std::string trailZ = "\xB0\x5A"; // trail byte 'Z'
const std::string trailBracket = "\xB0\x5B";
} // namespace

TEST(GbkCut, NeverSplitsATwoByteCharacter) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    } cases[] = {
        {"abcdef", 4, "abcd"},
        {"ab", 10, "ab"},
        {"a" + zhong + "b", 2, "a"}, // the character would straddle the cut
        {"a" + zhong + "b", 3, "a" + zhong},
        {zhong + wen, 3, zhong},
        {zhong + wen, 1, ""},
        {"", 5, ""},
        {"x\xD6", 2, "x\xD6"},   // a lone lead byte at the end is one byte
        {"\x81\x7F", 1, "\x81"}, // 0x7F is no trail byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutBytes(c.text, c.max), c.expected) << c.text << " / " << c.max;
}

TEST(GbkCase, FoldsOnlySingleByteAsciiLetters) {
    struct Case {
        std::string text, lower, upper;
    } cases[] = {
        {"AbC", "abc", "ABC"},
        {trailA + "A", trailA + "a", trailA + "A"},
        {"a" + trailZ, "a" + trailZ, "A" + trailZ},
        {trailBracket + "Q", trailBracket + "q", trailBracket + "Q"},
        {"\x82\x61z", "\x82\x61z", "\x82\x61Z"}, // trail 'a' stays lower in upper()
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asciiLower(c.text), c.lower) << c.text;
        EXPECT_EQ(asciiUpper(c.text), c.upper) << c.text;
    }
}

TEST(GbkFind, MatchesOnlyOnCharacterBoundaries) {
    struct Case {
        std::string hay, needle;
        std::size_t from, expected;
    } cases[] = {
        {"Hello World", "WORLD", 0, 6},
        {"abcABC", "abc", 1, 3},
        {trailA + "a", "a", 0, 2}, // the trail 'A' of 82 41 is no match
        {trailA, "A", 0, std::string::npos},
        {zhong + "<SCRIPT>", "<script>", 0, 2},
        {"\x82\x61", "\x82\x41", 0, std::string::npos}, // two-byte characters compare exactly
        {"abc", "", 1, 1},
        {"abc", "x", 5, std::string::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findNoCase(c.hay, c.needle, c.from), c.expected) << c.hay << " / " << c.needle;
}

TEST(GbkReplace, ReplacesEveryMatchWithoutRegardToCase) {
    EXPECT_EQ(replaceAllNoCase("<Script>x</SCRIPT>", "script", "s"), "<s>x</s>");
    EXPECT_EQ(replaceAllNoCase(trailA + "A", "a", "b"), trailA + "b");
    EXPECT_EQ(replaceAllNoCase("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAllNoCase("abc", "", "x"), "abc");
    EXPECT_TRUE(equalsNoCase("Key" + zhong, "kEY" + zhong));
    EXPECT_FALSE(equalsNoCase(trailA, "\x82\x61"));
}

TEST(GbkReplace, TrailBytesThatLookLikeThePatternStay) {
    const std::string amp = "\x81\x26";          // no GBK character: the lead byte stands alone, "&" follows
    const std::string trailAmpLike = "\xB0\x40"; // trail byte "@"
    struct Case {
        std::string text, from, to, expected;
    } cases[] = {
        {trailA + "a" + trailA, "a", "[x]", trailA + "[x]" + trailA},
        {trailA + trailA + "AA", "aa", "-", trailA + trailA + "-"},
        {zhong + trailZ + "z", "Z", "*", zhong + trailZ + "*"},
        {trailBracket + "[:1]", "[:1]", "<f>", trailBracket + "<f>"},
        {"\x82[:1]", "[:1]", "<f>", "\x82[:1]"}, // "[" is the trail byte of 82 5B
        {trailAmpLike + "@@", "@", "#", trailAmpLike + "##"},
        {amp + "&", "&", zhong, "\x81" + zhong + zhong},
        {std::string(9, '&'), "&", "\xA1\xF9",
         [] {
             std::string s;
             for (int i = 0; i < 9; ++i)
                 s += "\xA1\xF9";
             return s;
         }()},
        {"a\r\n" + zhong + "\r\n", "\r\n", "<br/>", "a<br/>" + zhong + "<br/>"},
        {"x" + zhong + wen + zhong, zhong, "Z", "xZ" + wen + "Z"},
        {"\xD6" + zhong, zhong, "Z", "\xD6" + zhong}, // D6 D6 is one character, D0 a lone byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAllNoCase(c.text, c.from, c.to), c.expected) << c.text << " / " << c.from;
}

TEST(Utf8Check, TakesOnlyWellFormedUtf8) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xE4\xB8\xAD\xE6\x96\x87", true}, // 中文
        {"\xF0\x9F\x98\x80", true},         // an emoji
        {zhong + wen, false},               // GBK
        {"\xE4\xB8", false},                // cut short
        {"\xC0\xAF", false},                // overlong
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\x80", false},                    // a lone continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUtf8(c.text), c.utf8) << c.text;
}

TEST(GbkConvert, RoundTripsAndNeverThrows) {
    struct Case {
        std::string gbk, utf8;
    } cases[] = {
        {"abc", "abc"},
        {zhong + wen, "\xE4\xB8\xAD\xE6\x96\x87"},
        {"\xCC\xE1\xCA\xBE", "\xE6\x8F\x90\xE7\xA4\xBA"}, // 提示
        {"\x80", "\xE2\x82\xAC"},                         // code page 936's euro sign
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbkToUtf8(c.gbk), c.utf8);
        EXPECT_EQ(utf8ToGbk(c.utf8), c.gbk);
    }
    EXPECT_EQ(gbkToUtf8("a\xFF"
                        "b"),
              "a?b");                                  // undecodable byte
    EXPECT_EQ(gbkToUtf8("a\xD6"), "a?");               // cut two-byte character
    EXPECT_EQ(utf8ToGbk("a\xF0\x9F\x98\x80z"), "a?z"); // an emoji GBK cannot hold
    EXPECT_EQ(utf8ToGbk("a\xC3z"), "a?z");             // broken UTF-8
    std::string big(100000, 'x');
    big += zhong;
    EXPECT_EQ(utf8ToGbk(gbkToUtf8(big)), big);
}

TEST(GbkConvert, CharactersGbkCannotHoldGoToTheCallerBrokenBytesStayMarks) {
    std::string seen;
    auto mark = [&seen](std::string& gbk, char32_t c) {
        seen += gbk + "|";
        gbk += "[" + std::to_string(c) + "]";
    };
    EXPECT_EQ(utf8ToGbk("a\xC2\xA0\xE4\xB8\xAD\xF0\x9F\x98\x80z\xC3", mark), "a[160]" + zhong + "[128512]z?");
    EXPECT_EQ(seen, "a|a[160]" + zhong + "|");
}
