// IDs that differ only in letter case, and the same ID twice, through every
// index the client keys by a case-folded ID: colleagues, visitors, notices
// and the blinker. A later entry takes the index from an earlier one, each
// entry of a colleague list keeps its node, and nothing reads an entry that
// is gone when nodes are clicked, picked for a transfer or removed (the
// sanitizer build reports any such read).

#include "MainWindowFixture.h"

#include "client/chat/SelectUser.h"
#include "client/chat/TfrmChatPage.h"
#include "client/visitors/TIconFlash.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/controls/ListControls.h"
#include "platform/controls/TreeView.h"
#include "platform/text/Gbk.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinTreeView.h"
#include "tests/client/visitors/NoticeClicks.h"

namespace {

using platform::controls::TreeNode;

// A pair of IDs that fold to the same key, with the name that the test run shows for it.
struct Twins {
    const char* name;
    std::string first, second;
};

// The second pair is fully identical, so a check that tells the two spellings apart only has force
// for the first pair.
const Twins kTwins[] = {{"CaseTwins", "Bob", "bob"}, {"SameIdTwice", "Bob", "Bob"}};

class HostileIdsTest : public MainWindowFixture, public testing::WithParamInterface<Twins> {
protected:
    const std::string& first() { return GetParam().first; }
    const std::string& second() { return GetParam().second; }
    client::ColleagueSide& colleagues() { return *main().colleagues; }
    client::VisitorSide& visitorSide() { return *main().visitors; }
    client::TVisitorManager& manager() { return *visitorSide().Visitors; }

    // The list goes when the call ends, as the bridge's posted call frees it.
    void listColleagues(int online) {
        // The nicknames differ even where the IDs don't, which lets the tests see which entry an
        // index lookup returns.
        auto entry = [online](const std::string& id, const char* name) {
            return std::make_shared<client::TUserInfo>(client::TUserInfo{"", id, name, "", online});
        };
        main().WMUserList({entry(first(), "First"), entry(second(), "Second")});
    }
    // Level 0 is the "everybody" root, which is left out.
    std::vector<TreeNode*> colleagueNodes() {
        std::vector<TreeNode*> listed;
        for (TreeNode* node : colleagues().tvUserList->nodes())
            if (node->level() > 0) listed.push_back(node);
        return listed;
    }
    // What the transfer picker offers, and the colleague it gives for the first offer.
    std::pair<std::vector<std::string>, std::string> pickForTransfer() {
        std::vector<std::string> offered;
        // Registered first, because ChooseColleague() runs the picker modally and returns only
        // after btnOKClick(). The handler fills `offered` during that call, so the reference it
        // captures is still valid.
        whenModal<client::TfrmSelectUser>([&](client::TfrmSelectUser& picker) {
            for (int i = 0; i < picker.cbUser->count(); ++i)
                offered.push_back(picker.cbUser->itemText(i));
            picker.cbUser->setItemIndex(0);
            picker.btnOKClick();
        });
        const client::ColleagueChoice choice = main().chatTools->ChooseColleague();
        return {offered, choice.colleague ? choice.colleague->UserID : std::string()};
    }

    std::unique_ptr<client::TVisitor> visitor(const std::string& id) {
        auto v = std::make_unique<client::TVisitor>();
        v->VisitorID = id;
        v->ToURL = "http://shop.example/" + id;
        return v;
    }
    // The point lies two pixels inside the node's rectangle, clear of its edge. The node must
    // still be in the tree, as its place is asked for here.
    void click(skin::TskSkinTreeView& tree, TreeNode* node) {
        const platform::ui::Rect at = tree.itemRect(*node, true);
        visitorSide().TreeMouseDown(tree, platform::ui::MouseButton::Left, at.left + 2, at.top + 2);
    }
    // Moves the clock on first, then clicks the label of each notice open at that time, including
    // notices whose visitor has since been removed.
    void clickEveryNotice() {
        clock->advance(1000);
        for (client::TfrmMSNPopUp* notice : noticesOf(*main().PopUp))
            clickNoticeLabel(*app, notice->textLabel());
    }
};

TEST_P(HostileIdsTest, ColleaguesEachKeepTheirNodeWhenClickedPickedAndRemoved) {
    listColleagues(1);
    auto nodes = colleagueNodes();
    ASSERT_EQ(nodes.size(), 2u) << "each entry of the list gets its node";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The hint carries the ID of the selected node's own entry. Looking it up through the
        // index instead would give the second ID for both nodes.
        colleagues().tvUserList->setSelected(nodes[i]);
        EXPECT_EQ(colleagues().edtToUser->hint(), i == 0 ? first() : second());
    }
    EXPECT_EQ(main().GetUserName(first()), "Second") << "the later entry took the index";
    // The picker works from the index, so it offers one colleague, not two, even though the tree
    // shows both nodes.
    EXPECT_EQ(pickForTransfer(), std::make_pair(std::vector<std::string>{"Second"}, second()));

    // The first ID leads through the index to the later entry, so it is node 1 that turns offline.
    // Node 0 must still answer with its own entry afterwards.
    main().WMUserOffline(first(), "");
    EXPECT_EQ(colleagueNodes()[1]->imageIndex(), 1);
    main().WMUserOnline(second(), "Second");
    colleagues().tvUserList->setSelected(colleagueNodes()[0]);
    EXPECT_EQ(colleagues().edtToUser->hint(), first());

    // A new list takes the nodes away; the entries named there stay.
    main().WMUserList({});
    EXPECT_TRUE(colleagueNodes().empty());
    EXPECT_EQ(main().GetUserName(second()), "Second");
    // The index still holds this ID but its node is gone, so the report must neither touch the old
    // node nor add one.
    main().WMUserOnline(first(), "Back");
    EXPECT_TRUE(colleagueNodes().empty()) << "an ID in the index is not listed again";
    EXPECT_TRUE(main().colleagues->Colleagues().empty());
}

TEST_P(HostileIdsTest, VisitorsNoticesAndBlinkingFollowOneEntryUntilItIsRemoved) {
    // The messages and status reports below name this user, so it is set directly and no login is
    // needed.
    client::SessionUser.UserID = kUserId;
    client::TextTipsOn = true;
    main().WMNewVisitor(visitor(first()));
    main().WMNewVisitor(visitor(second()));
    ASSERT_EQ(main().tvVisitorList->topCount(), 1) << "the second is the first's page change";
    // Reported under the second ID, yet the chatting node must be found under the first: both
    // spellings stand for one visitor.
    main().WMVisitorStatus({second(), kUserId, client::vsChatting, ""});
    ASSERT_NE(manager().FindChatingNode(first()), nullptr);
    main().WMRecvMessage({first(), kUserId, "one", 1});
    main().WMRecvMessage({second(), kUserId, "two", 1});
    EXPECT_TRUE(visitorSide().Flash->IsFlashing(first()));

    // Lets three blink intervals pass while the nodes exist; the same step after the removal
    // checks that no blinking is left to reach them.
    clock->advance(client::TIconFlash::kIntervalMs * 3);
    click(*main().tvVisitorList, manager().FindVisitorNode(second()));
    click(*main().tvChatingVistorList, manager().FindChatingNode(second()));
    // Compared without case, because either spelling may be the one kept.
    EXPECT_TRUE(platform::text::equalsNoCase(main().chatPage->CurrentVisitorID(), first()));
    EXPECT_FALSE(visitorSide().Flash->IsFlashing(second()));
    clickEveryNotice();

    main().WMRecvMessage({second(), kUserId, "three", 1});
    // With no visitor open on the chat page, "four" arrives as a message nobody is looking at, and
    // the removal that follows has to clear away its blinking.
    main().chatPage->ClearVisitor();
    main().WMRecvMessage({first(), kUserId, "four", 1});
    // Removed under one spelling, the visitor must be gone under the other as well.
    EXPECT_TRUE(manager().RemoveVisitor(second()));
    EXPECT_FALSE(manager().IsVisitorKnown(first()));
    EXPECT_FALSE(visitorSide().Flash->IsFlashing(first())) << "the blinking went with the chatting node";
    clock->advance(client::TIconFlash::kIntervalMs * 3);
    clickEveryNotice();
    // A late status report for a removed visitor must not bring it back, which is why a second
    // removal finds nothing and returns false.
    main().WMVisitorStatus({first(), kUserId, client::vsLeft, ""});
    EXPECT_FALSE(manager().RemoveVisitor(first()));
}

// Runs each test once for each pair. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Ids, HostileIdsTest, testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
