/*
 * Checks how the visitor manager keeps its records, the two trees and the chat panel in step, and
 * how page lines and chat entries become HTML. A typical manager test adds visitors through the
 * fixture, clears what that setup left in the transcript or the panel's calls, makes one change
 * and compares node pictures, transcript and calls. IDs are often given in the other letter case,
 * because the manager has to find v1 as V1. The Chinese texts are GBK bytes written as escapes.
 */
#include "VisitorFixture.h"

#include "client/visitors/ChatHtml.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"

#include <gtest/gtest.h>

namespace {

using client::TVisitor;
using platform::controls::TreeNode;
using platform::controls::TreeView;

const std::string kEnter = " \xBD\xF8\xC8\xEB\xD2\xB3\xC3\xE6 "; // 进入页面
const std::string kFrom = "\xB4\xD3 ";                           // 从
const std::string kLeftSite = "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xC0\xEB\xBF\xAA\xCD\xF8\xD5\xBE,"
                              "\xCE\xDE\xB7\xA8\xBD\xD3\xCA\xD5\xD0\xC5\xCF\xA2.";
const std::string kClosed =
    "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xB9\xD8\xB1\xD5\xB6\xD4\xBB\xB0\xB4\xB0\xBF\xDA.";
const std::string kOpened =
    "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xB4\xF2\xBF\xAA\xB6\xD4\xBB\xB0\xB4\xB0\xBF\xDA.";
// The literal is split before Bob because B is a hex digit and would be read as part of the escape
// \xEB. The name is the fixture's Bob<i>, expected in escaped form.
const std::string kWithBob = "\xD5\xFD\xD4\xDA\xD3\xEB"
                             "Bob&lt;i&gt;"
                             "\xB6\xD4\xBB\xB0.";
const std::string kTyping = "\xB6\xD4\xB7\xBD\xD5\xFD\xD4\xDA\xCA\xE4\xC8\xEB\xD0\xC5\xCF\xA2...";

// The whole entry of an information line. The picture's address repeats kProgramFolder by hand, so
// the two must change together.
std::string info(const std::string& text) {
    return "<img src=\"file:///opt/quorvo/img/info.jpg\"/><font color=\"#3F3F3F\">" + text +
           "</font><br/><br/>";
}

// Joins text and picture number of each child line, as in "Here #6", so that one comparison covers
// both as well as the order.
std::vector<std::string> texts(const TreeNode* node) {
    std::vector<std::string> out;
    for (int i = 0; i < node->count(); ++i)
        out.push_back(node->child(i)->text() + " #" + std::to_string(node->child(i)->imageIndex()));
    return out;
}

TEST(PageLine, TellsWhereTheVisitorCameFromAndIs) {
    const struct {
        const char* from;
        const char* to;
        const char* title;
        std::string line;
    } cases[] = {
        // A referrer on the same host shows as its path.
        {"http://www.a.com/list?x=1", "http://WWW.A.com/Item.htm?id=2", "",
         kFrom + "/list?x=1" + kEnter + "/item.htm?id=2"},
        // On another host, as its whole lower-cased address.
        {"http://B.org/Search", "http://a.com/item.htm", "",
         kFrom + "http://b.org/search" + kEnter + "/item.htm"},
        {"", "http://a.com/item.htm", "Shoes", kEnter + "/item.htm ( Shoes ) "},
        {"  ", "  ", "Shoes", ""},
        // Network text is shown as text.
        {"", "http://a.com/item.htm", "a\"<b>&", kEnter + "/item.htm ( a&quot;&lt;b&gt;&amp; ) "},
        {"http://x.org/<img src=x onerror=alert(1)>", "http://a.com/<script>", "",
         kFrom + "http://x.org/&lt;img src=x onerror=alert(1)&gt;" + kEnter + "/&lt;script&gt;"},
    };
    for (const auto& c : cases) {
        TVisitor v;
        v.FromURL = c.from;
        v.ToURL = c.to;
        v.PageTitle = c.title;
        EXPECT_EQ(client::PageLine(v), c.line) << c.from << " " << c.to;
    }
}

TEST(ChatEntry, BuildsEachKind) {
    const auto pictures = client::ChatPictures::in(kProgramFolder);
    const std::string time = "26-03-04 05:06:07";
    const struct {
        int kind;
        std::string html;
    } cases[] = {
        {0, "<b>x</b><br/><br/>"},
        {1,
         "<img src=\"file:///opt/quorvo/img/cus.gif\"/> <strong>\xBF\xCD\xBB\xA7 \xCB\xB5\xA3\xBA</strong>" +
             time + "<br/>hi there<br/><br/>"},
        {2, info("<b>x</b>")},
        {3, "<font color=\"#FF1F1F\"><b>x</b></font><br/><br/>"},
        {4, "<img src=\"file:///opt/quorvo/img/me.gif\"/> <strong>\xCE\xD2 \xCB\xB5\xA3\xBA</strong>" + time +
                "<br/><b>x</b><br/><br/>"},
        {7, "<b>x</b><br/><br/>"},
    };
    // Kind 1 is tried with plain words, the others with markup, which they pass on unchanged. The
    // time shows in kinds 1 and 4 only, and 7 comes out just as 0 does.
    for (const auto& c : cases)
        EXPECT_EQ(client::ChatEntry(pictures, c.kind, c.kind == 1 ? "hi there" : "<b>x</b>", time), c.html)
            << c.kind;
}

// A raw quote in the folder's name would end the src attribute early, so it becomes %22, and a
// blank becomes %20.
TEST(ChatEntry, PicturesOfAFolderWithBlanksAndQuotesStayOneAttribute) {
    const auto pictures = client::ChatPictures::in("/opt/my \"app\"/");
    EXPECT_EQ(pictures.visitor, "file:///opt/my%20%22app%22/img/cus.gif");
}

class VisitorManagerTest : public VisitorFixture {};

TEST_F(VisitorManagerTest, ANewVisitorStandsFirstWithItsInfoLines) {
    add("v-0001", "Ann");
    auto v = record("v-4567");
    v->ToURL = "http://a.com/p.htm";
    ASSERT_TRUE(manager->AddVisitor(v));
    // An accepted record now belongs to the manager, and the caller's pointer is empty.
    EXPECT_FALSE(v);
    TVisitor* added = manager->FindVisitor("v-4567");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Status, client::vsBrowsing);
    EXPECT_EQ(added->ChatHTML, info(kEnter + "/p.htm"));

    TreeNode* node = visitorTree->topNode(0);
    ASSERT_EQ(node, manager->FindVisitorNode("v-4567"));
    EXPECT_EQ(node->text(), "\xBF\xCD\xBB\xA7*4567"); // no name: 客户*4567
    EXPECT_EQ(node->data(), added);
    EXPECT_EQ(node->imageIndex(), 0);
    EXPECT_EQ(visitorTree->topNode(1)->text(), "Ann");
    // The six lines use pictures 3 to 7 and then 9. An empty name still gets its line, and the
    // time of day is that of fixedTime.
    EXPECT_EQ(texts(node), (std::vector<std::string>{"\xB1\xE0\xBA\xC5:v-4567 #3", "\xB3\xC6\xBA\xF4: #4",
                                                     "I P   :10.0.0.1 #5", "\xB5\xD8\xD6\xB7:Here #6",
                                                     "\xB5\xC7\xC2\xBD\xCA\xB1\xBC\xE4:05:06:07 #7",
                                                     "\xB7\xC3\xCE\xCA\xB4\xCE\xCA\xFD:3 #9"}));
}

TEST_F(VisitorManagerTest, AKnownVisitorReportsItsPageChangeAndKeepsItsRecord) {
    TVisitor& known = add("v1", "Ann");
    manager->SetVisitorStatus("v1", kOwnUser, {}, client::vsChatting);
    // Becoming a chatting visitor wrote a line of its own, which would stand before the one
    // expected below.
    known.ChatHTML.clear();
    auto again = record("V1", "Other");
    again->FromURL = "http://a.com/a.htm";
    again->ToURL = "http://a.com/b.htm";
    again->PageTitle = "B";

    // False means that no visitor was added, not that the caller still owns the record: for a
    // known ID the record's addresses and title are used for the page line and the record is then
    // destroyed. Only a pointer that is still set, as with a blank ID, remains the caller's.
    EXPECT_FALSE(manager->AddVisitor(again));
    EXPECT_FALSE(again); // dropped
    EXPECT_EQ(visitorTree->topCount(), 1);
    EXPECT_EQ(known.Name, "Ann");
    EXPECT_EQ(known.ChatHTML, info(kFrom + "/a.htm" + kEnter + "/b.htm ( B ) "));
    EXPECT_EQ(manager->FindVisitorNode("v1")->imageIndex(), 2); // still chatting
}

TEST_F(VisitorManagerTest, RefusedRecordsStayWithTheCaller) {
    std::unique_ptr<TVisitor> none;
    EXPECT_FALSE(manager->AddVisitor(none));
    // A blank and a tab count as no ID at all.
    auto blank = record(" \t");
    EXPECT_FALSE(manager->AddVisitor(blank));
    EXPECT_TRUE(blank);
    EXPECT_EQ(visitorTree->topCount(), 0);
}

// Each row changes one status and checks every place it shows. Status 2 makes a chatting node only
// for the own user: with bob the visitor's node takes picture 2, but the chatting tree stays
// empty. Status 3 is the only one whose text becomes the transcript line; the others write fixed
// sentences and hand the text to the panel alone.
TEST_F(VisitorManagerTest, StatusChangesSetImagesTranscriptAndThePanel) {
    const struct {
        bool chatting; // on the chatting tree before
        std::int32_t status;
        const char* user;
        int image;     // of the visitor-tree node
        int chatImage; // of the chatting node, -1: none
        std::string line;
    } cases[] = {
        {false, 0, "", 1, -1, info(kLeftSite)},
        {true, 0, "", 1, 1, info(kLeftSite)},
        {false, 1, "", 0, -1, info(kClosed)},
        {true, 1, "", 0, 0, info(kClosed)},
        {false, 2, kOwnUser, 2, 2, info(kOpened)},
        {true, 2, kOwnUser, 2, 2, info(kOpened)},
        {false, 2, "bob", 2, -1, info(kWithBob)},
        {true, 3, "", 2, 5, info("page")}, // a chatting visitor keeps its pictures
        {false, 3, "", 0, -1, info("page")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.chatting ? " chatting " : " ") + c.user);
        TVisitor& v = add("v1");
        if (c.chatting) manager->SetVisitorStatus("v1", kOwnUser, {}, client::vsChatting);
        // Picture 5 is none that a status sets, so it shows whether the chatting node was touched:
        // status 0 turns it to 1, status 1 to 0, status 2 to 2, and status 3 leaves the 5. Without
        // a chatting node the call does nothing.
        manager->SetChatingImage("v1", 5);
        v.ChatHTML.clear();
        panel.current = "V1";
        panel.calls.clear();

        manager->SetVisitorStatus("v1", c.user, "page", c.status);
        EXPECT_EQ(v.Status, c.status);
        EXPECT_EQ(v.ChatHTML, c.line);
        EXPECT_EQ(manager->FindVisitorNode("v1")->imageIndex(), c.image);
        TreeNode* chatNode = manager->FindChatingNode("v1");
        EXPECT_EQ(chatNode ? chatNode->imageIndex() : -1, c.chatImage);
        if (chatNode) {
            EXPECT_EQ(chatNode->stateIndex(), c.chatImage);
        }
        // Other calls may come before it, but the status report has to be the last.
        EXPECT_EQ(panel.calls.back(),
                  "status " + std::string(c.user) + " " + std::to_string(c.status) + " page");
        if (c.status == 2) {
            EXPECT_EQ(v.ChatUserID, c.user);
        }

        // The next row adds v1 again, and add() expects a visitor not yet known. The reference v
        // is not to be used after this.
        manager->RemoveVisitor("v1");
        panel.current.clear();
    }
}

TEST_F(VisitorManagerTest, TheChattingTreeHoldsTheSameVisitorWithFiveLines) {
    add("v1", "Ann");
    manager->SetVisitorStatus("v1", kOwnUser, {}, client::vsChatting);
    TreeNode* node = chatingTree->topNode(0);
    ASSERT_EQ(node, manager->FindChatingNode("V1"));
    EXPECT_EQ(node->data(), manager->FindVisitor("v1"));
    EXPECT_EQ(node->text(), "Ann");
    EXPECT_EQ(node->count(), 5);
    EXPECT_TRUE(manager->IsChating("V1"));

    // Takes away the chatting node only; the record and its node on the visitor tree stay.
    manager->RemoveChating("V1");
    EXPECT_EQ(chatingTree->topCount(), 0);
    EXPECT_FALSE(manager->IsChating("v1"));
    EXPECT_TRUE(manager->IsVisitorKnown("v1"));
}

TEST_F(VisitorManagerTest, VisitorNodesWithTheSamePictureShareOneImage) {
    platform::controls::ImageList images(nullptr);
    for (int i = 0; i < 10; ++i) {
        platform::gfx::Bitmap picture(16, 16);
        // Ten different reds, from 0 to 180, so that equal image IDs can only come from equal
        // picture numbers. Ten are needed because the lines go up to picture 9.
        picture.fill(platform::gfx::rgb(20 * i, 0, 0));
        images.add(picture, platform::gfx::clFuchsia);
    }
    visitorTree->setImages(&images);
    chatingTree->setImages(&images);
    add("v1", "Ann");
    add("v2", "Bob");
    for (const char* id : {"v1", "v2"})
        manager->SetVisitorStatus(id, kOwnUser, {}, client::vsChatting);
    for (TreeView* tree : {visitorTree, chatingTree}) {
        const TreeNode* first = tree->topNode(0);
        const TreeNode* second = tree->topNode(1);
        // Two nodes that both answered 0 would pass the next comparison too.
        EXPECT_NE(first->imageId(), 0);
        EXPECT_EQ(first->imageId(), second->imageId());
        for (int line = 0; line < first->count(); ++line) {
            EXPECT_EQ(first->child(line)->imageId(), second->child(line)->imageId()) << line;
            EXPECT_NE(first->child(line)->imageId(), first->imageId()) << line;
        }
    }
    // The same picture in both trees is one image too.
    EXPECT_EQ(visitorTree->topNode(0)->imageId(), chatingTree->topNode(0)->imageId());
    // The list is a local and the trees live until TearDown, so they let go of it here.
    for (TreeView* tree : {visitorTree, chatingTree})
        tree->setImages(nullptr);
}

TEST_F(VisitorManagerTest, AppendingReachesThePanelOnlyForTheVisitorShown) {
    TVisitor& v = add("v1");
    add("v2");
    v.TypingText = "half";
    panel.current = "V1";
    panel.calls.clear();

    manager->AppendChat("v2", "x", client::ckInfo);
    EXPECT_TRUE(panel.calls.empty());
    manager->AppendChat("v1", "hello", client::ckVisitor);
    EXPECT_EQ(v.TypingText, "");
    // A message that arrives ends the typing, so the preview is emptied before the transcript is
    // refreshed.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"preview ", "refresh"}));
    manager->AppendChat("nobody", "x", client::ckInfo); // nothing, no failure
}

// The typed text "null" counts as nothing typed. Tags are dropped whole with their attributes and
// the text between them is kept, so the third row leaves "bold plain". For a visitor who is not
// shown the text is still stored, but the panel hears nothing.
TEST_F(VisitorManagerTest, TypingPreview) {
    const struct {
        const char* typed;
        const char* preview;
    } cases[] = {
        {"null", ""},
        {"abc", "abc"},
        {"<b>bold</b> <img src=x onerror=alert(1)>plain", "bold plain"},
        {"\xC4\xE3\xBA\xC3", "\xC4\xE3\xBA\xC3"},
    };
    TVisitor& v = add("v1");
    for (const auto& c : cases) {
        panel.current = "v1";
        panel.calls.clear();
        manager->SetVisitorTyping("V1", c.typed);
        EXPECT_EQ(v.TypingText, c.preview);
        EXPECT_EQ(panel.calls,
                  (std::vector<std::string>{"tip " + kTyping, std::string("preview ") + c.preview}));
    }
    panel.current = "other";
    panel.calls.clear();
    manager->SetVisitorTyping("v1", "more");
    EXPECT_EQ(v.TypingText, "more");
    EXPECT_TRUE(panel.calls.empty());
}

TEST_F(VisitorManagerTest, ReplaceInChatMatchesWholeCharactersOnly) {
    // Letter case is ignored for single-byte letters only, so <A HREF matches <a href, while \x81
    // with a and \x81 with A are two different characters. In the second row the sought bytes do
    // occur at offset 1, but that is the middle of a character and so no match. The last row shows
    // that every occurrence is replaced. Those literals are split because a and A are hex digits
    // and would join the escape before them.
    const struct {
        std::string chat, oldText, newText, result;
    } cases[] = {
        {"<A HREF=\"palumo://2&/\">ok</A>.", "<a href=\"palumo://2&/\">ok</a>", "yes", "yes."},
        // "\xA1\xB0" stands across the two characters "\xB0\xA1" "\xB0\xA1".
        {"\xB0\xA1\xB0\xA1", "\xA1\xB0", "X", "\xB0\xA1\xB0\xA1"},
        // The trail byte 'a' of a two-byte character is no letter.
        {"\x81"
         "a",
         "\x81"
         "A",
         "X",
         "\x81"
         "a"},
        {"\xC4\xE3 x \xC4\xE3", "\xC4\xE3", "\xBA\xC3", "\xBA\xC3 x \xBA\xC3"},
    };
    TVisitor& v = add("v1");
    panel.current = "v1";
    for (const auto& c : cases) {
        v.ChatHTML = c.chat;
        panel.calls.clear();
        manager->ReplaceInChat("V1", c.oldText, c.newText);
        EXPECT_EQ(v.ChatHTML, c.result) << c.chat;
        // The panel is refreshed even when nothing matched, as in the second and third rows.
        EXPECT_EQ(panel.calls, std::vector<std::string>{"refresh"});
    }
}

TEST_F(VisitorManagerTest, RemovingTakesTheVisitorOffBothTreesAndThePanel) {
    add("v1");
    add("v2");
    manager->SetVisitorStatus("v1", kOwnUser, {}, client::vsChatting);
    panel.current = "v1";

    EXPECT_TRUE(manager->RemoveVisitor("V1"));
    EXPECT_EQ(panel.calls.back(), "clear");
    EXPECT_FALSE(manager->FindVisitor("v1"));
    EXPECT_FALSE(manager->FindChatingNode("v1"));
    EXPECT_EQ(chatingTree->topCount(), 0);
    ASSERT_EQ(visitorTree->topCount(), 1);
    EXPECT_EQ(static_cast<TVisitor*>(visitorTree->topNode(0)->data())->VisitorID, "v2");

    EXPECT_FALSE(manager->RemoveVisitor("v1"));
    // Messages for a visitor already removed can still come in; they are dropped and do not list
    // him again.
    panel.calls.clear();
    manager->AppendChat("v1", "late", client::ckInfo);
    manager->SetVisitorStatus("v1", kOwnUser, "x", client::vsChatting);
    EXPECT_TRUE(panel.calls.empty());
}

TEST_F(VisitorManagerTest, ClearingRemovesEveryVisitorWhoLeftAndOnlyThem) {
    for (const char* id : {"a", "b", "c", "d"})
        add(id);
    for (const char* id : {"a", "c", "d"})
        manager->SetVisitorStatus(id, kOwnUser, {}, client::vsChatting);
    manager->SetVisitorStatus("a", {}, {}, client::vsLeft);
    manager->SetVisitorStatus("c", {}, {}, client::vsLeft);
    panel.current = "C";

    manager->ClearOfflineVisitors();
    EXPECT_EQ(panel.calls.back(), "clear");
    std::vector<std::string> left;
    for (int i = 0; i < visitorTree->topCount(); ++i)
        left.push_back(static_cast<TVisitor*>(visitorTree->topNode(i)->data())->VisitorID);
    // New visitors go on top, so the tree read d, c, b, a before a and c went. Visitor b, who has
    // no chatting node, stays as well as d.
    EXPECT_EQ(left, (std::vector<std::string>{"d", "b"}));
    ASSERT_EQ(chatingTree->topCount(), 1);
    EXPECT_EQ(chatingTree->topNode(0), manager->FindChatingNode("d"));
    for (const char* gone : {"a", "c"})
        EXPECT_FALSE(manager->IsVisitorKnown(gone));
}

// A removal that fails answers false and leaves the visitor listed whole;
// clearing stops at the first that fails.
TEST_F(VisitorManagerTest, AFailedRemovalKeepsTheVisitorAndEndsTheClearing) {
    for (const char* id : {"a", "b", "c"}) {
        add(id);
        manager->SetVisitorStatus(id, kOwnUser, {}, client::vsChatting);
    }
    panel.current = "b";
    // The panel shows b, so removing b has to clear it, and that throws. The manager turns the
    // exception into false, with both of b's nodes still in place.
    panel.clearFails = true;
    EXPECT_FALSE(manager->RemoveVisitor("b"));
    EXPECT_TRUE(manager->IsVisitorKnown("b"));
    EXPECT_TRUE(manager->FindChatingNode("b"));
    EXPECT_EQ(visitorTree->topCount(), 3);

    for (const char* id : {"a", "b", "c"})
        manager->SetVisitorStatus(id, {}, {}, client::vsLeft);
    manager->ClearOfflineVisitors();
    // Clearing goes in the order of adding, which is from the tree's bottom up: a is removed, b
    // fails, and c, though gone from the site too, is not reached.
    EXPECT_FALSE(manager->IsVisitorKnown("a"));
    for (const char* kept : {"b", "c"}) {
        EXPECT_TRUE(manager->IsVisitorKnown(kept)) << kept;
        EXPECT_TRUE(manager->FindChatingNode(kept)) << kept;
    }
    EXPECT_EQ(visitorTree->topCount(), 2);

    panel.clearFails = false;
    EXPECT_TRUE(manager->RemoveVisitor("b"));
    EXPECT_FALSE(manager->IsVisitorKnown("b"));
}

TEST_F(VisitorManagerTest, NoticesTheGoingOfEveryChattingNode) {
    std::vector<std::string> gone;
    // The callback refers to the local list while the manager lives on until TearDown; by the end
    // of the test no chatting node is left to report.
    manager->onChatingNodeGone = [&](const std::string& id) { gone.push_back(id); };
    for (const char* id : {"a", "b", "c"}) {
        add(id);
        manager->SetVisitorStatus(id, kOwnUser, {}, client::vsChatting);
    }
    manager->RemoveChating("A");
    manager->RemoveVisitor("b");
    manager->SetVisitorStatus("c", {}, {}, client::vsLeft);
    manager->ClearOfflineVisitors();
    // One report for each of the three ways a node can go, giving the ID as it was added: "a",
    // though "A" was asked for.
    EXPECT_EQ(gone, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
