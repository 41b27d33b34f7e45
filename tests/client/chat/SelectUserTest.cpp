// The colleague picker: whom it offers, and what "确定" does with the choice.

#include "client/chat/SelectUser.h"
#include "client/chat/SelectUserTexts.h"

#include "platform/controls/ListControls.h"
#include "tests/client/forms/ClientFixture.h"

using client::TfrmSelectUser;
using client::TUserInfo;
namespace texts = client::texts;

namespace {

class SelectUserTest : public ClientFixture {
protected:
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

    client::TUserList colleagues;
    std::unique_ptr<TfrmSelectUser> picker;
};

TEST_F(SelectUserTest, OffersOnlineColleaguesButNotTheOperatorInTreeOrder) {
    ASSERT_EQ(picker->cbUser->count(), 2);
    EXPECT_EQ(picker->cbUser->itemText(0), "Bob");
    EXPECT_EQ(picker->cbUser->itemText(1), "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(picker->SelectedUser(), nullptr);
}

TEST_F(SelectUserTest, OkChoosesAnOnlineColleagueAndRefusesNoneOrOneGoneOffline) {
    picker->btnOKClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, texts::selectuser::kNoUserChosen);
    EXPECT_EQ(picker->modalResult(), platform::ui::mrNone);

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
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(SelectUserTest, CloseChoosesNobody) {
    picker->cbUser->setItemIndex(0);
    picker->btnCloseClick();
    EXPECT_EQ(picker->modalResult(), platform::ui::mrCancel);
    EXPECT_EQ(picker->SelectedUser(), nullptr);
}

} // namespace
