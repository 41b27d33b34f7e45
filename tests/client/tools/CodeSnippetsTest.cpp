// The web-site snippets and appending them to a page file.

#include "client/tools/CodeSnippets.h"

#include "platform/files/ReplaceFile.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <system_error>

using client::EmbedResult;
using client::SnippetKind;

namespace {

// Checks the text that the snippet builders give for one fixed account, and what EmbedSnippet does
// to a page file on disk. The builder tests compare whole strings, so a change of parameter order,
// quoting or caption bytes fails them. The embed tests write a page into the temporary directory,
// call EmbedSnippet and read the bytes back, so that the reported EmbedResult and the real state
// of the file are checked together.
const client::SnippetAccount kAccount{"http://chat.example.com", "acme", "alice", ""};
// Ends inside the src of the second script tag, so every expected string must add the page name,
// the query, the closing quote and the end tag.
const std::string kHead =
    "<script language=\"javascript\" src=\"http://chat.example.com/v2/chatJs/common.js\">"
    "</script><script language=\"javascript\" src=\"http://chat.example.com/v2/chatJs/";

TEST(CodeSnippetsTest, EachKindInEachLanguage) {
    struct Case {
        SnippetKind kind;
        // Choices 0, 1 and 2 give zh-cn, zh-tw and en-us. A choice outside that range, such as 7,
        // falls back to zh-cn.
        int choice;
        std::string expected;
    };
    const Case cases[] = {
        {SnippetKind::List, 0, kHead + "chatLine.jsp?eprId=acme&oem=0&lan=zh-cn\"></script>"},
        {SnippetKind::List, 1, kHead + "chatLine.jsp?eprId=acme&oem=0&lan=zh-tw\"></script>"},
        {SnippetKind::LinkScript, 2, kHead + "chatLine1.jsp?eprId=acme&oem=0&lan=en-us\"></script>"},
        {SnippetKind::Picture, 1, kHead + "chatLine2.jsp?eprId=acme&oem=0&lan=zh-tw\"></script>"},
        {SnippetKind::Picture, 7, kHead + "chatLine2.jsp?eprId=acme&oem=0&lan=zh-cn\"></script>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::ScriptSnippet(kAccount, c.kind, client::LanguageValue(c.choice)), c.expected);
    // The picture address is expected last, character for character as it was passed, its own
    // question mark included.
    EXPECT_EQ(
        client::CustomPictureSnippet(kAccount, "en-us", "http://pics.example.com/me.gif?a=1"),
        kHead +
            "chatLine2.jsp?eprId=acme&oem=0&lan=en-us&url=http://pics.example.com/me.gif?a=1\"></script>");
    EXPECT_EQ(client::LinkAnchorSnippet(kAccount),
              "<a href=\"javascript:halvaneChatClassObj.openChatWin('acme','alice','',"
              "halvaneChatClassObj.isUserOnline('alice'))\">\xD4\xDA\xCF\xDF\xBF\xCD\xB7\xFE</a>");
}

class EmbedTest : public TempDirTest {};

// Each page is embedded twice, and the second call must find the snippet and change no byte. The
// break is taken from the page: "</html>" after a CR LF line first gets the missing \r\n, then the
// snippet and another \r\n. An empty page gets no leading break and ends in LF.
TEST_F(EmbedTest, TheSnippetIsAppendedOnceAsALastLineInThePagesLineBreaks) {
    struct Case {
        const char* name;
        std::string page;
        std::string embedded;
    };
    const Case cases[] = {
        {"LF, ending in a break", "<html>\n</html>\n", "<html>\n</html>\n<s src=/chatLine.jsp>\n"},
        {"CR LF, no break at the end", "<html>\r\n</html>", "<html>\r\n</html>\r\n<s src=/chatLine.jsp>\r\n"},
        {"empty", "", "<s src=/chatLine.jsp>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = dir_ / "index.htm";
        // Binary mode keeps the line breaks as given, and the temporary stream closes at the end
        // of the statement, so the page is complete before EmbedSnippet reads it.
        std::ofstream(page, std::ios::binary) << c.page;
        EXPECT_EQ(client::EmbedSnippet(page, "<s src=/chatLine.jsp>"), EmbedResult::Embedded);
        EXPECT_EQ(slurp(page), c.embedded);
        EXPECT_EQ(client::EmbedSnippet(page, "<s src=/chatLine.jsp>"), EmbedResult::AlreadyThere);
        EXPECT_EQ(slurp(page), c.embedded);
    }
}

TEST_F(EmbedTest, APageReachedThroughALinkGetsTheSnippetAndTheLinkStays) {
    std::filesystem::create_directory(dir_ / "site");
    const auto page = dir_ / "site" / "index.htm";
    std::ofstream(page, std::ios::binary) << "<html></html>\n";
    const auto link = dir_ / "index.htm";
    // The target is relative to the link's own directory, so it leads to site/index.htm.
    std::filesystem::create_symlink("site/index.htm", link);
    EXPECT_EQ(client::EmbedSnippet(link, "<script/>"), EmbedResult::Embedded);
    EXPECT_EQ(slurp(page), "<html></html>\n<script/>\n");
    // Renaming a new file over the given path would turn the link into a plain file, which this
    // check would catch.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(EmbedTest, AMissingOrReadOnlyPageIsLeftAlone) {
    EXPECT_EQ(client::EmbedSnippet(dir_ / "missing.htm", "x"), EmbedResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.htm"));
    EXPECT_EQ(client::EmbedSnippet(dir_, "x"), EmbedResult::Missing) << "a folder is no page";

    const auto page = dir_ / "locked.htm";
    std::ofstream(page, std::ios::binary) << "<html></html>";
    std::filesystem::permissions(page,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(client::EmbedSnippet(page, "<script/>"), EmbedResult::NotWritable);
    EXPECT_EQ(slurp(page), "<html></html>");
}

TEST_F(EmbedTest, AWriteThatFailsHalfWayLeavesThePageWhole) {
    const auto page = dir_ / "index.htm";
    std::ofstream(page, std::ios::binary) << "<html></html>";
    platform::files::setReplaceStepHook([](platform::files::ReplaceStep step) {
        // The exception comes out of the replace step itself, and EmbedSnippet has to turn it into
        // NotWritable instead of letting it through.
        if (step == platform::files::ReplaceStep::Written)
            throw std::system_error(ENOSPC, std::generic_category(), "disk full");
    });
    const EmbedResult result = client::EmbedSnippet(page, "<script/>");
    // The hook outlives the call, so it is taken out before anything else can write a file and run
    // into it.
    platform::files::setReplaceStepHook(nullptr);
    EXPECT_EQ(result, EmbedResult::NotWritable);
    EXPECT_EQ(slurp(page), "<html></html>");
}

} // namespace
