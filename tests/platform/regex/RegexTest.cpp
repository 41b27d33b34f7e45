/*
 * Pins down how Regex searches, walks from match to match, replaces with templates and reports
 * errors. A walk starts with search and passes each match to next until an empty result comes
 * back; the matches refer to the subject text, so that text is kept in a variable where the walk
 * needs it.
 */
#include "platform/regex/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using platform::regex::Regex;
using platform::regex::RegexError;

namespace {

TEST(RegexTest, GroupsOfEachMatchLeftToRight) {
    Regex re("(\\w+)=(\\d+)?(;)?");
    std::string text = "a=1; b=; c=33";
    std::vector<std::string> seen;
    for (auto m = re.search(text); m; m = re.next(*m))
        seen.push_back(std::string(m->group(1)) + "|" + std::string(m->group(2)) + "|" +
                       std::to_string(m->groups[2].offset == m->npos));
    // In "b=;" the digits are missing, so group 2 took no part: its text reads as empty and its
    // offset is npos, which gives the 1 in "b||1".
    EXPECT_EQ(seen, (std::vector<std::string>{"a|1|0", "b||1", "c|33|0"}));
}

TEST(RegexTest, WordClassStaysAsciiOnGbkBytes) {
    // "中" is D6 D0: neither byte is a word character outside UTF mode.
    Regex re("\\w+");
    std::string text = "ab\xD6\xD0"
                       "cd";
    auto m = re.search(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->group(0), "ab");
    m = re.next(*m);
    ASSERT_TRUE(m);
    // "ab" fills offsets 0 and 1 and the two GBK bytes 2 and 3, so "cd" starts at 4.
    EXPECT_EQ(m->start(), 4u);
    EXPECT_FALSE(re.next(*m));
}

TEST(RegexTest, CaseInsensitiveFlagInsidePattern) {
    Regex re("(?i)http");
    auto m = re.search("see HTTP here");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start(), 4u);
}

TEST(RegexTest, EmptyMatchesStillEndTheWalk) {
    Regex re("x*");
    int count = 0;
    // The limit of 10 stops the loop should next fail to move past an empty match.
    for (auto m = re.search("abc"); m && count < 10; m = re.next(*m))
        ++count;
    EXPECT_EQ(count, 4);                             // before a, b, c and at the end
    EXPECT_EQ(re.replaceAll("axxb", "-"), "-a--b-"); // as Perl does
}

TEST(RegexTest, ReplaceWithTemplates) {
    // In the long template ${11} gives "k" while ${1} and $1 both give "a"; ${x} and the final $
    // name no group and stay as they are. A group the pattern lacks, such as $9, yields nothing.
    struct Case {
        const char* pattern;
        const char* subject;
        const char* templ;
        const char* expected;
    } cases[] = {
        {"<(.[^>]*)>", "a<b>c</b>d", "", "acd"},
        {"(\\w)(\\w)", "ab cd", "$2$1", "ba dc"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "abcdefghijk", "${11}${1}$1${x}$", "kaa${x}$"},
        {"z", "abc", "$1", "abc"},
        {"(b)", "abc", "[$9]", "a[]c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Regex(c.pattern).replaceAll(c.subject, c.templ), c.expected) << c.pattern;
}

TEST(RegexTest, BadPatternsFailWithAMessage) {
    EXPECT_THROW(Regex("(unclosed"), RegexError);
    // Sixteen groups are one too many; the fifteen on the next line are accepted.
    EXPECT_THROW(Regex("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)"), RegexError);
    EXPECT_NO_THROW(Regex("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)"));
}

TEST(RegexTest, EngineGivingUpIsAnErrorNotANoMatch) {
    Regex re("(a+)+$");
    // The nested repeats can split 40 letters in exponentially many ways, and the final "b" makes
    // each of them fail, so the engine hits its limit before it can answer.
    EXPECT_THROW(re.search(std::string(40, 'a') + "b"), RegexError);
}

TEST(RegexTest, AGroupRepeatedOverAMegabyteMatchesWholeOnEveryThread) {
    std::string text;
    while (text.size() < 1u << 20)
        text += "www.";
    const Regex re(R"((?i)(www\.)([\w\-]+(\.[\w\-]+)+))");
    const auto wholeMatch = [&] {
        const auto m = re.search(text);
        // The match stops one short of the end: each repeat needs a word character after its dot,
        // and the last dot has none.
        return m && m->start() == 0 && m->end() == text.size() - 1;
    };
    bool onOtherThread = false;
    // Both threads search with the same const Regex, possibly at the same moment, and each must
    // cope with the long match on its own stack.
    std::thread other([&] { onOtherThread = wholeMatch(); });
    EXPECT_TRUE(wholeMatch());
    other.join();
    EXPECT_TRUE(onOtherThread);
}

} // namespace
