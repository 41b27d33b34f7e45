// Pictures of the screen capture window with a cut and of the colleague
// picker in the stored skin.

#include "client/chat/CatchScreen.h"
#include "client/chat/CatchScreenShow.h"
#include "client/chat/SelectUser.h"

#include "platform/controls/ListControls.h"

#include "platform/screen/ScreenGrabber.h"
#include "tests/client/forms/ClientFixture.h"
#include "tests/support/screenshots/Screenshots.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"
#include "tests/support/ui_test/UiTest.h"

namespace {

class ChatScreenshotTest : public ClientFixture {
protected:
    void shoot(platform::ui::Form& form, const std::string& name) {
        const platform::gfx::Bitmap picture = platform::ui::testing::shootForm(form, name);
        EXPECT_GT(picture.width(), form.clientWidth()) << "the skin draws a frame around " << name;
    }
};

TEST_F(ChatScreenshotTest, CaptureWindowWithACutAndColleaguePicker) {
    platform::gfx::Bitmap screen(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            screen.setPixel(x, y, platform::gfx::rgb(40 + x / 2, 90 + y / 3, 200 - x / 3));
    platform::screen::FixedScreenGrabber grabber(screen);
    platform::dialogs::ScriptedFileDialogs fileDialogs;
    client::TCatchScreenForm capture(app, context(), grabber, fileDialogs);
    // As an operator's hand would: the button is pressed on a window shown,
    // the cut made on the selector shown. Hidden and shown again before the
    // window manager has taken the window, it could stay unmapped.
    capture.show();
    ASSERT_TRUE(platform::ui::testing::waitUntilExposed(capture));
    capture.SreenSpeedBtnClick();
    clock->advance(500);
    app->processMessages();
    ASSERT_TRUE(platform::ui::testing::waitUntilExposed(*capture.Selector));
    capture.Selector->ChildImageMouseDown(20, 20);
    capture.Selector->ChildImageMouseDown(280, 180);
    shoot(capture, "capture");

    client::SessionUser.UserID = "alice";
    const client::TUserList colleagues = {
        std::make_shared<client::TUserInfo>(client::TUserInfo{"acme", "bob", "Bob", "", 1}),
        std::make_shared<client::TUserInfo>(client::TUserInfo{"acme", "dave", "\xD5\xC5\xC8\xFD", "", 1})};
    client::TfrmSelectUser picker(app, context(), colleagues);
    picker.cbUser->setItemIndex(1);
    shoot(picker, "select-user");
}

} // namespace
