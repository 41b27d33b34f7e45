// Pictures of both visitor trees in the stored skin and of a notice, written
// to the build's shots folder.

#include "VisitorFixture.h"

#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TfrmMSNPopUp.h"
#include "skin/data/TskCompressedStoredSkin.h"
#include "skin/data/TskSkinData.h"
#include "skin/stored/DefaultSkinPackage.h"

#include "platform/controls/TreeView.h"
#include "platform/ui/Form.h"
#include "tests/support/screenshots/Screenshots.h"

#include <gtest/gtest.h>

namespace {

using client::TMSNPopUp;
using platform::gfx::Bitmap;

// Lays out real controls, photographs them and saves the images, so that a person can look at what
// the program draws. The tree test only stores its picture, while the notice test also compares
// two pixels, the ends of the background's gradient. Visitors, trees, clock and application object
// come from the inherited fixture; skin, form and popup are locals of the test that uses them.
class VisitorScreenshotTest : public VisitorFixture {};

TEST_F(VisitorScreenshotTest, BothTrees) {
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData skin;
    auto block = skin::DefaultSkinPackage();
    stored.SetCompressedData({block.begin(), block.end()});
    skin.LoadCompressedStoredSkin(stored);

    platform::ui::Form form(nullptr);
    form.setBounds(0, 0, 240, 420);
    for (auto* tree : {visitorTree, chatingTree}) {
        tree->setParent(&form);
        tree->SetSkinData(&skin);
    }
    visitorTree->setBounds(0, 0, 240, 260);
    // Starts 4 under the first tree's 260, and 264 + 156 = 420 reaches the form's bottom.
    chatingTree->setBounds(0, 264, 240, 156);
    add("v-1001", "Ann");
    add("v-1002");
    add("v-1003", "\xD5\xC5\xC8\xFD"); // 张三
    // Chatting with the own user is what puts a visitor on the chatting tree, so this comes before
    // FindChatingNode below, which needs a node to expand.
    manager->SetVisitorStatus("v-1002", kOwnUser, {}, client::vsChatting);
    manager->SetVisitorStatus("v-1001", {}, {}, client::vsLeft);
    manager->FindVisitorNode("v-1003")->expand();
    manager->FindChatingNode("v-1002")->expand();
    platform::ui::testing::shootForm(form, "visitor-trees");
    // The fixture deletes the trees in TearDown, after the local form is gone, so they leave the
    // form first.
    for (auto* tree : {visitorTree, chatingTree})
        tree->setParent(nullptr);
}

TEST_F(VisitorScreenshotTest, ANoticeRunsFromLightBlueToWhite) {
    TMSNPopUp popup(nullptr);
    popup.Width = 200;
    popup.Height = 110;
    popup.Title = "\xD0\xC2\xB7\xC3\xBF\xCD\xBD\xF8\xC8\xEB\xCD\xF8\xD5\xBE "; // 新访客进入网站
    popup.Text = "\xB3\xC6\xBA\xF4: Ann\r\nIP  : 10.0.0.1";
    ASSERT_TRUE(popup.ShowPopUp("v-1"));
    clock->advance(13 * 25);
    auto* notice = platform::ui::findOwned<client::TfrmMSNPopUp>(&popup);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(platform::ui::testing::waitUntilExposed(*notice));
    app->processMessages();
    const Bitmap picture = notice->grabImage();
    platform::ui::testing::saveShot(picture, "notice-gradient");
    // Asserted, not expected, so that row 107 is read only from a picture that has it; of rows 0
    // to 109 it leaves two below, as row 2 has two above.
    ASSERT_EQ(picture.width(), 200);
    ASSERT_EQ(picture.height(), 110);
    // The first and the last line inside the bevels, at the left where no text stands.
    EXPECT_EQ(platform::gfx::colorToRGB(picture.pixel(3, 2)), popup.GradientColor1);
    EXPECT_EQ(platform::gfx::colorToRGB(picture.pixel(3, 107)), platform::gfx::clWhite);
}

} // namespace
