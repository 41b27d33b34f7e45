// Pictures of the login and network settings dialogs as the operator sees
// them, in the stored skin and in another skin of the program's Skins
// folder.

#include "tests/client/forms/ClientFixture.h"
#include "tests/client/main/FakeMainServices.h"

#include "client/main/TFrmLogin.h"
#include "client/main/TFrmMain.h"
#include "client/tools/TfrmConfig.h"

#include "platform/gfx/Bmp.h"
#include "platform/text/Gbk.h"
#include "tests/support/screenshots/Screenshots.h"

namespace {

using platform::ui::testing::shootForm;

// 蓝色
const std::string kOtherSkin = "\xC0\xB6\xC9\xAB";

class ScreenshotTest : public ClientFixture {
protected:
    // The default skin's folder copied under Skins/ with red and blue swapped
    // in every picture, and chosen in SysCfg.ini.
    void chooseOtherSkin() {
        const auto folder = dir / "Skins" / platform::text::gbkToUtf8(kOtherSkin);
        std::filesystem::create_directories(folder.parent_path());
        std::filesystem::copy(QUORVO_DEFAULT_SKIN_DIR, folder, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".bmp") continue;
            platform::gfx::Bitmap picture = platform::gfx::loadBmpFile(entry.path());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const auto c = picture.pixel(x, y);
                    picture.setPixel(x, y,
                                     platform::gfx::rgb(platform::gfx::blueOf(c), platform::gfx::greenOf(c),
                                                        platform::gfx::redOf(c)));
                }
            platform::gfx::saveBmpFile(picture, entry.path());
        }
        set(client::cfg::SkinName, kOtherSkin);
    }

    // Both dialogs in the skin the data module loaded.
    void shootBoth(const std::string& skinName) {
        ASSERT_FALSE(context().dmCom.SkinData.Empty);
        client::TFrmLogin login(app, context());
        const auto loginPicture = shootForm(login, "login-" + skinName);
        EXPECT_GT(loginPicture.width(), login.clientWidth()) << "the skin draws a frame around the dialog";
        client::TfrmConfig config(app, context());
        shootForm(config, "config-" + skinName);
    }
};

TEST_F(ScreenshotTest, DialogsInTheStoredSkin) {
    shootBoth("default");
}

TEST_F(ScreenshotTest, DialogsInAnotherSkinOfTheSkinsFolder) {
    chooseOtherSkin();
    shootBoth("other");
}

TEST_F(ScreenshotTest, TheMainWindowsTwoPages) {
    // Signed in already: the first activation opens no login.
    client::LoggedIn = true;
    FakeMainServices fakes;
    client::TFrmMain main(app, context(), fakes.services());
    auto colleague = [](const char* id, const char* name, int online) {
        return std::make_shared<client::TUserInfo>(client::TUserInfo{"", id, name, "", online});
    };
    main.WMUserList({colleague("bob", "Bob", 1), colleague("carol", "Carol", 0)});
    const auto visitors = shootForm(main, "main-window-visitors");
    EXPECT_GT(visitors.width(), main.clientWidth()) << "the skin draws a frame around the window";
    main.btnShowEprPageClick();
    shootForm(main, "main-window-colleagues");
    main.hide();
}

} // namespace
