// The snippet maker: its snippets by language, embedding into a page file
// and copying.

#include "ToolFixture.h"

#include "client/tools/CodeMakerTexts.h"
#include "client/tools/CodeSnippets.h"
#include "client/tools/TfrmCodeMaker.h"

#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinMemo.h"

using client::SnippetKind;
using client::TfrmCodeMaker;
namespace texts = client::texts::codemaker;

namespace {

class CodeMakerDialogTest : public ToolFixture {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        // Written after the base class has set up and before any test opens the dialog, whose
        // picture address is built from this host.
        client::TCfgObj(client::cfg::ServerCfgFile)
            .WriteString(client::cfg::ChatHost.section, client::cfg::ChatHost.name, "chat.example.com");
        // The session user is shared by the whole program. These values and the host above must
        // match the account in languages(), or every snippet there would read as "?".
        client::SessionUser.EprID = "acme";
        client::SessionUser.UserID = "alice";
    }
    // Opens the dialog with the fixture's file dialogs and clipboard, so a test can script the
    // answers and read what was copied. Each test calls it once and keeps the reference.
    TfrmCodeMaker& dialog() { return open<TfrmCodeMaker>(fileDialogs, clipboard); }

    // The language of each of the five code boxes ("-" for the anchor, which has none).
    static Texts languages(TfrmCodeMaker& form) {
        const client::SnippetAccount account{"http://chat.example.com", "acme", "alice", ""};
        // Works backwards: it builds the snippet in each language and returns the one whose text
        // equals what the box shows, or "?" if none does. A box is therefore checked in full, not
        // just for its language code.
        const auto lanOf = [&](const std::string& shown, SnippetKind kind) -> std::string {
            for (const char* lan : {"zh-cn", "zh-tw", "en-us"})
                if (shown == client::ScriptSnippet(account, kind, lan)) return lan;
            return "?";
        };
        // The box for a custom picture stays empty until its code is made, so empty is a valid
        // result here. The address is the one the test types, without the spaces around it.
        const auto custom = [&](const std::string& shown) -> std::string {
            if (shown.empty()) return "";
            for (const char* lan : {"zh-cn", "zh-tw", "en-us"})
                if (shown == client::CustomPictureSnippet(account, lan, "http://pics.example.com/a.gif"))
                    return lan;
            return "?";
        };
        return {lanOf(form.memCode->text(), SnippetKind::List),
                lanOf(form.memLinkCode->text(), SnippetKind::LinkScript),
                form.memLinkCode1->text() == client::LinkAnchorSnippet(account) ? "-" : "?",
                lanOf(form.memImgCode->text(), SnippetKind::Picture), custom(form.memImgCode1->text())};
    }
};

TEST_F(CodeMakerDialogTest, EachSheetsLanguageRebuildsItsSnippetsAndTheFirstRebuildsAllFixedOnes) {
    auto& form = dialog();
    EXPECT_EQ(form.edtImgUrl->text(), "http://chat.example.com/chat/img_chat/skins/kf_pic_1.gif");
    EXPECT_EQ(languages(form), (Texts{"zh-cn", "zh-cn", "-", "zh-cn", ""}));

    // The list sheet's language carries over to the link and picture sheets, while the two changes
    // after it each touch their own sheet alone.
    form.cbListLan->SetItemIndex(1);
    EXPECT_EQ(languages(form), (Texts{"zh-tw", "zh-tw", "-", "zh-tw", ""}));
    form.cbLinkLan->SetItemIndex(2);
    EXPECT_EQ(languages(form), (Texts{"zh-tw", "en-us", "-", "zh-tw", ""}));
    form.cbPictureLan->SetItemIndex(2);
    EXPECT_EQ(languages(form), (Texts{"zh-tw", "en-us", "-", "en-us", ""}));

    // The spaces around the address must not reach the snippet; languages() compares against the
    // trimmed address.
    form.edtImgUrl->setText("  http://pics.example.com/a.gif ");
    form.btnMakeCodeClick();
    EXPECT_EQ(languages(form), (Texts{"zh-tw", "en-us", "-", "en-us", "en-us"}));
    // Going back to the first language resets all three fixed snippets, but the custom picture's
    // snippet keeps en-us.
    form.cbListLan->SetItemIndex(0);
    EXPECT_EQ(languages(form), (Texts{"zh-cn", "zh-cn", "-", "zh-cn", "en-us"}));
}

TEST_F(CodeMakerDialogTest, EmbeddingAppendsTheListSnippetOnceAndLeavesOtherPagesAlone) {
    auto& form = dialog();
    form.btnEmbedClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kPageMissing}) << "no page chosen";

    const auto page = dir / "index.htm";
    const auto locked = dir / "locked.htm";
    // The stream is a temporary, so the file is written and closed at the end of the statement,
    // before the dialog reads it or its permissions change.
    std::ofstream(page, std::ios::binary) << "<html>\r\n</html>\r\n";
    std::ofstream(locked, std::ios::binary) << "<html></html>";
    // Leaves the page readable but not writable, to reach the message about writing and not the
    // one about a missing page.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    struct Case {
        std::filesystem::path chosen;
        const char* message;
    };
    // The order matters: the same page is chosen twice in a row, and the second round finds the
    // snippet the first one added.
    const Case cases[] = {
        {dir / "missing.htm", texts::kPageMissing},
        {page, texts::kEmbedded},
        {page, texts::kAlreadyEmbedded},
        {locked, texts::kPageNotWritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // One scripted answer for the one click that follows.
        fileDialogs.answers = {c.chosen};
        form.btnSelFileClick();
        EXPECT_EQ(form.edtFileName->text(), c.chosen.string());
        form.btnEmbedClick();
        // Each round expects exactly one message, so texts from earlier rounds must not be counted
        // again.
        EXPECT_EQ(shownTexts(), Texts{c.message});
    }
    EXPECT_EQ(fileDialogs.shown[0].filter, texts::kPageFilter);
    // The original bytes stay, line ends included, and the snippet follows once although the
    // button was clicked twice for this page.
    EXPECT_EQ(slurp(page), "<html>\r\n</html>\r\n" + form.memCode->text() + "\r\n");
    EXPECT_EQ(slurp(locked), "<html></html>");

    // An empty answer stands for a cancelled dialog; the box still shows the locked page from the
    // last round.
    fileDialogs.answers = {std::nullopt};
    form.btnSelFileClick();
    EXPECT_EQ(form.edtFileName->text(), locked.string()) << "cancelled: the page stays";
}

TEST_F(CodeMakerDialogTest, CopyingPutsTheListSnippetOnTheClipboard) {
    auto& form = dialog();
    form.cbListLan->SetItemIndex(2);
    form.btnCopyClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kCopied});
    EXPECT_EQ(clipboard.text(), form.memCode->text());
    // Equality alone would also hold for two empty texts; this shows that the snippet copied is
    // the one in the chosen language.
    EXPECT_NE(clipboard.text().find("lan=en-us"), std::string::npos);
}

} // namespace
