// The colleague picker: whom it offers, and what "确定" does with the choice.

#include "client/chat/SelectUser.h"
#include "client/chat/SelectUserTexts.h"

#include "platform/controls/ListControls.h"
#include "tests/client/forms/ClientFixture.h"
#include "tests/support/x_input/XInput.h"

#include <QApplication>
#include <QWidget>

using client::TfrmSelectUser;
using client::TUserInfo;
namespace texts = client::texts;

namespace {

// The list holds four colleagues chosen to cover the filter: Bob and the last one are online,
// Alice is the operator and Carol is offline.
class SelectUserTest : public ClientFixture {
protected:
    // The operator's id is set before the picker is built, because the picker leaves out the
    // colleague with that id.
    void SetUp() override {
        ClientFixture::SetUp();
        client::SessionUser.UserID = "alice";
        // 张三
        colleagues = {user("bob", "Bob", 1), user("alice", "Alice", 1), user("carol", "Carol", 0),
                      user("dave", "\xD5\xC5\xC8\xFD", 1)};
        picker = std::make_unique<TfrmSelectUser>(app, context(), colleagues);
        picker->show();
    }
    void closeForms() override { picker.reset(); }

    static std::shared_ptr<TUserInfo> user(const char* id, const char* nick, int online) {
        return std::make_shared<TUserInfo>(TUserInfo{"acme", id, nick, "", online});
    }

    // The records are shared pointers, so a test can change a colleague's Online while the picker
    // is open and the picker must notice it.
    client::TUserList colleagues;
    std::unique_ptr<TfrmSelectUser> picker;
};

// Four records give two items: alice is dropped as the operator and carol because her Online is 0.
// Nobody counts as selected until OK is accepted.
TEST_F(SelectUserTest, OffersOnlineColleaguesButNotTheOperatorInTreeOrder) {
    ASSERT_EQ(picker->cbUser->count(), 2);
    EXPECT_EQ(picker->cbUser->itemText(0), "Bob");
    EXPECT_EQ(picker->cbUser->itemText(1), "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(picker->SelectedUser(), nullptr);
}

// Three presses of OK on one picker. A refusal shows a message box and leaves the modal result at
// mrNone, so the window stays open for another choice.
TEST_F(SelectUserTest, OkChoosesAnOnlineColleagueAndRefusesNoneOrOneGoneOffline) {
    picker->btnOKClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, texts::selectuser::kNoUserChosen);
    EXPECT_EQ(picker->modalResult(), platform::ui::mrNone);

    // Item 1 is colleagues[3], not colleagues[1], since the two records between are not offered.
    picker->cbUser->setItemIndex(1);
    colleagues[3]->Online = 0; // went offline while the picker was open
    picker->btnOKClick();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, std::string("\xD5\xC5\xC8\xFD") + texts::selectuser::kUserWentOffline);
    EXPECT_EQ(picker->SelectedUser(), nullptr);

    picker->cbUser->setItemIndex(0);
    picker->btnOKClick();
    EXPECT_EQ(picker->modalResult(), platform::ui::mrOk);
    EXPECT_EQ(picker->SelectedUser(), colleagues[0]);
    // Still two boxes: the accepted press adds none.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// An item marked in the list is not yet a choice; closing must report nobody even though Bob was
// marked.
TEST_F(SelectUserTest, CloseChoosesNobody) {
    picker->cbUser->setItemIndex(0);
    picker->btnCloseClick();
    EXPECT_EQ(picker->modalResult(), platform::ui::mrCancel);
    EXPECT_EQ(picker->SelectedUser(), nullptr);
}

// Under an X server, with real input: the list drops below its field, Enter
// in the list picks, and Enter on the field confirms the pick.
TEST_F(SelectUserTest, TheListDropsBelowItsFieldAndEnterConfirmsThePick) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    using platform::ui::testing::waitUntil;
    // The keys sent later go to the active window, so the picker must have the focus first.
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(*picker));
    const platform::ui::Point field = picker->cbUser->clientToScreen({0, 0});
    const int fieldBottom = field.y + picker->cbUser->height();
    input->click(field.x + picker->cbUser->width() / 2, field.y + picker->cbUser->height() / 2);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; })) << "the list dropped";
    const QRect list = QApplication::activePopupWidget()->geometry();
    // Its top edge may lie on the field's bottom edge.
    EXPECT_GE(list.top(), fieldBottom - 1) << "the list lies below its field, not over it";
    // Up to four pixels of gap are allowed for the popup's frame.
    EXPECT_LE(list.top(), fieldBottom + 4);
    EXPECT_NEAR(list.left(), field.x, 4);

    // The test does not assume which item Down lands on; it reads the index afterwards and
    // compares names.
    input->key("Down");
    input->key("Return");
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    const int picked = picker->cbUser->itemIndex();
    ASSERT_GE(picked, 0) << "Enter in the list picks";
    // The first Enter only closes the list. Were it passed on to the field too, the picker would
    // already be confirmed here.
    EXPECT_EQ(picker->modalResult(), platform::ui::mrNone);

    input->key("Return");
    EXPECT_TRUE(waitUntil([&] { return picker->modalResult() == platform::ui::mrOk; })) << "Enter confirms";
    ASSERT_NE(picker->SelectedUser(), nullptr);
    EXPECT_EQ(picker->SelectedUser()->NickName, picker->cbUser->itemText(picked));
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
