/*
 * Tests cutting and splitting of GBK text, where lengths count bytes but a two-byte character has
 * to stay whole. The second byte of a character can equal an ASCII letter, so both cuts and
 * separators have to be found by walking characters from the start. The visitor name applies the
 * same rule to the end of an identifier.
 */
#include "client/text/FuncInc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 中文 and 你好: two Chinese characters each, four bytes.
const std::string kZhongWen = "\xD6\xD0\xCE\xC4";
const std::string kNiHao = "\xC4\xE3\xBA\xC3";

TEST(TextCutTest, LeftAndRightStringCountBytesAndNeverHalveACharacter) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string left, right;
    } cases[] = {
        {"abcdefgh", 3, "abc", "fgh"},
        {"ab", 3, "ab", "ab"},
        {"ab", 4, "ab", "ab"},
        {"", 2, "", ""},
        {"abcd", 0, "", ""},
        {"a" + kZhongWen, 2, "a", "\xCE\xC4"},
        {"a" + kZhongWen, 4, "a\xD6\xD0", kZhongWen},
        {kZhongWen + "b", 3, "\xD6\xD0",
         "\xCE\xC4"
         "b"},
        // The notice cuts: a page title at 14 bytes, a message preview at 20.
        {"T" + kZhongWen + kNiHao + kZhongWen + kNiHao, 14, "T" + kZhongWen + kNiHao + kZhongWen,
         "\xCE\xC4" + kNiHao + kZhongWen + kNiHao},
        {"123" + kZhongWen + kZhongWen + kZhongWen + kZhongWen + kZhongWen, 20,
         "123" + kZhongWen + kZhongWen + kZhongWen + kZhongWen,
         kZhongWen + kZhongWen + kZhongWen + kZhongWen + kZhongWen},
    };
    // A cut inside a character gives fewer bytes than asked. "a" with two characters, cut at 2
    // from the left, gives only "a"; the 14-byte title cut gives 1 + 12 = 13 bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(client::LeftString(c.text, c.count), c.left) << c.text << " " << c.count;
        EXPECT_EQ(client::RightString(c.text, c.count), c.right) << c.text << " " << c.count;
    }
}

// There is one piece more than there are separators, empty ones included, so a trailing "&" yields
// a final empty piece. An empty separator splits nothing.
TEST(TextCutTest, SplitStringKeepsTheRestAfterTheLastSeparator) {
    using Pieces = std::vector<std::string>;
    struct Case {
        std::string text, separator;
        Pieces pieces;
    } cases[] = {
        {"2&", "&", {"2", ""}},
        {"a&b&c", "&", {"a", "b", "c"}},
        {"abc", "&", {"abc"}},
        {"", "&", {""}},
        {"&", "&", {"", ""}},
        {"a\r\nb", "\r\n", {"a", "b"}},
        {"a|b", "", {"a|b"}},
        // 亀 is 81 77: its second byte is "w" and no separator.
        {"x\x81wy", "w", {"x\x81wy"}},
        {"x\x81wywz", "w", {"x\x81wy", "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::SplitString(c.text, c.separator), c.pieces) << c.text;
}

TEST(TextCutTest, VisitorDisplayNameEndsInTheLastFourBytes) {
    const std::string kehu = "\xBF\xCD\xBB\xA7*"; // 客户*
    EXPECT_EQ(client::VisitorDisplayName("V1234567"), kehu + "4567");
    EXPECT_EQ(client::VisitorDisplayName("ab"), kehu + "ab");
    EXPECT_EQ(client::VisitorDisplayName("a" + kZhongWen), kehu + kZhongWen);
    // The last four bytes would start with D0, the second half of a character, so that byte is
    // dropped and three remain. Shorter names, such as "ab", are used whole.
    EXPECT_EQ(client::VisitorDisplayName(kZhongWen + "b"), kehu + "\xCE\xC4"
                                                                  "b");
}

} // namespace
