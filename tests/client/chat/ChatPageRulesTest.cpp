// What the chat panel decides without a window: how a transcript reaches
// the view, where its links may go, and what it refuses to send.

#include "client/chat/ChatPageChecks.h"
#include "client/chat/ChatPageTexts.h"
#include "client/chat/TranscriptLinks.h"
#include "client/chat/TranscriptView.h"

#include "tests/support/fake_web/RecordingBrowserView.h"

#include <gtest/gtest.h>

namespace {

using platform::web::RecordingBrowserView;
using Call = RecordingBrowserView::Call;
namespace texts = client::texts;

class TranscriptViewTest : public ::testing::Test {
protected:
    // The writes since the last look, without the scrolls.
    std::vector<Call> writes() {
        // Empties the whole record, scrolls included, so each check sees only what came after the
        // previous one.
        std::vector<Call> result;
        for (auto& call : view.calls)
            if (call.operation != "scrollToEnd") result.push_back(call);
        view.calls.clear();
        return result;
    }

    // Must stay above the transcript, which is constructed with a reference to it.
    RecordingBrowserView view;
    client::TranscriptView transcript{view};
};

TEST_F(TranscriptViewTest, AGrowingTranscriptOfOneVisitorGoesInAsItsNewPartOnly) {
    transcript.Show("A", "one<br/><br/>");
    EXPECT_EQ(writes(), (std::vector<Call>{{"setBodyHtml", {"<div>one<br/><br/></div>"}}}));
    transcript.Show("A", "one<br/><br/>two<br/><br/>");
    // The first 13 characters equal the text already shown, so only the rest is appended, in a div
    // of its own.
    EXPECT_EQ(writes(), (std::vector<Call>{{"appendHtml", {"<div>two<br/><br/></div>"}}}));
    // Nothing new: only the scroll to the end.
    transcript.Show("A", "one<br/><br/>two<br/><br/>");
    // Looks at the raw record, because writes() would leave out the scroll that is expected here.
    EXPECT_EQ(view.calls, (std::vector<Call>{{"scrollToEnd", {}}}));
    EXPECT_EQ(view.body, "<div>one<br/><br/></div><div>two<br/><br/></div>");
}

TEST_F(TranscriptViewTest, AnotherVisitorARewriteOrACleanScreenWritesTheWholeTranscript) {
    transcript.Show("A", "a1");
    writes();
    // Another visitor whose transcript happens to begin like A's.
    transcript.Show("B", "a1b");
    // The text "a1b" begins with the "a1" on the screen, but it belongs to another visitor;
    // appending "b" alone would mix two transcripts.
    EXPECT_EQ(writes(), (std::vector<Call>{{"setBodyHtml", {"<div>a1b</div>"}}}));
    // A line rewritten in place, even to the same length.
    transcript.Show("B", "a2b");
    // Old and new text are both three characters long, so comparing lengths would miss the change.
    EXPECT_EQ(writes(), (std::vector<Call>{{"setBodyHtml", {"<div>a2b</div>"}}}));
    transcript.Show("B", "a2");
    // A text that became shorter cannot be reached by appending, even though the old one begins
    // with it.
    EXPECT_EQ(writes(), (std::vector<Call>{{"setBodyHtml", {"<div>a2</div>"}}}));
    transcript.Clear();
    EXPECT_EQ(view.body, "");
    writes();
    transcript.Show("B", "a2c");
    // Same visitor, and "a2c" begins with the "a2" shown earlier. After Clear that text is gone
    // from the view, so the whole must be written and not just "c".
    EXPECT_EQ(writes(), (std::vector<Call>{{"setBodyHtml", {"<div>a2c</div>"}}}));
}

TEST(TranscriptLinksTest, OnlyCommandsAndWebLinksGoAnywhere) {
    using client::TranscriptLink;
    // Schemes are matched without regard to case, and whatever is not listed as a command or web
    // link leads nowhere. A leading space is not skipped: the address then counts as no web link.
    const std::pair<std::string, TranscriptLink> cases[] = {
        {"palumo://2&/", TranscriptLink::Command},
        {"PALUMO://3&/", TranscriptLink::Command},
        {"http://example.com/a", TranscriptLink::OpenOutside},
        {"HTTPS://example.com", TranscriptLink::OpenOutside},
        {"ftp://files.example.com/x", TranscriptLink::OpenOutside},
        {"javascript:alert(1)", TranscriptLink::Nothing},
        {"data:text/html,<b>x</b>", TranscriptLink::Nothing},
        {"file:///etc/passwd", TranscriptLink::Nothing},
        {"about:blank", TranscriptLink::Nothing},
        {"mailto:a@b.c", TranscriptLink::Nothing},
        {" http://example.com", TranscriptLink::Nothing},
        {"", TranscriptLink::Nothing},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(client::ClassifyTranscriptLink(url), expected) << url;
}

TEST(TranscriptLinksTest, ACommandIsItsPiecesBetweenAmpersands) {
    using Pieces = std::vector<std::string>;
    // Spaces around a piece and the closing slash are dropped, while an empty piece after the last
    // ampersand is kept: "2&/" gives "2" and "". Another scheme gives no pieces at all.
    const std::pair<std::string, Pieces> cases[] = {
        {"palumo://2&/", {"2", ""}},       {"palumo://3&/", {"3", ""}}, {"palumo://1&V123", {"1", "V123"}},
        {"palumo:// 1 &V1/", {"1", "V1"}}, {"palumo://2", {"2"}},       {"http://2&/", {}},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(client::PalumoCommand(url), expected) << url;
}

TEST(ChatPageChecksTest, NameAndRemarkLimitsCountBytes) {
    const std::string chinese5 = "\xC4\xE3\xBA\xC3\xC4\xE3\xBA\xC3\xC4\xE3"; // five characters, ten bytes
    // The limits are 10 bytes for the name and 40 for the remark, both still allowed. One more
    // letter after the five characters makes 11 bytes and is refused. When both are too long, the
    // name is reported.
    const struct {
        std::string name, remark, refusal;
    } cases[] = {
        {"", "", texts::chatpage::kEnterNameOrRemark},
        {chinese5, "", ""},
        {chinese5 + "x", "", texts::chatpage::kNameTooLong},
        {"", std::string(40, 'r'), ""},
        {"", std::string(41, 'r'), texts::chatpage::kRemarkTooLong},
        {std::string(11, 'n'), std::string(41, 'r'), texts::chatpage::kNameTooLong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::CheckVisitorInfo(c.name, c.remark), c.refusal) << c.name << "|" << c.remark;
}

TEST(ChatPageChecksTest, LargeFilesAndServerScriptsAreNotSent) {
    // The rows around the limit fit a size counted in whole kilobytes: 1023 bytes more still make
    // 5120, 1024 more make 5121 and are refused.
    constexpr std::uintmax_t limit = 5 * 1024 * 1024;
    const auto refused = [](const char* extension) {
        // The refusal names the extension in lower case and without trailing dots or spaces,
        // however the file name was written.
        return texts::chatpage::kCannotSendBefore + std::string(extension) +
               texts::chatpage::kCannotSendAfter;
    };
    // Only the last extension counts, after trailing dots and spaces are dropped, and it must
    // match whole: "run.sh. . " is refused, "a.jsp.txt" and "run.shx" pass. A name that is nothing
    // but ".jsp" counts as that extension.
    const struct {
        const char* file;
        std::uintmax_t size;
        std::string refusal;
    } cases[] = {
        {"a.txt", limit + 1023, ""},
        {"a.txt", limit + 1024, texts::chatpage::kFileTooLarge},
        {"page.JSP", 10, refused(".jsp")},
        {"run.sh", 10, refused(".sh")},
        {".jsp", 10, refused(".jsp")},
        {"/tmp/.SH", 10, refused(".sh")},
        {"a.jsp.", 10, refused(".jsp")},
        {"a.JSP ", 10, refused(".jsp")},
        {"run.sh. . ", 10, refused(".sh")},
        {"a.jsp.txt", 10, ""},
        {"run.shx", 10, ""},
        {"...", 0, ""},
        {"noextension", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::CheckSendFile(c.file, c.size), c.refusal) << c.file << " " << c.size;
}

} // namespace
