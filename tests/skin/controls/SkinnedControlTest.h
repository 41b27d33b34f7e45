#pragma once

// A shown form to place skinned controls on, the default skin, and small
// skins a test writes for itself.

#include "skin/data/TskSkinData.h"

#include "platform/controls/Edit.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/controls/ControlsTest.h"

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skin::test {

inline std::filesystem::path defaultSkinIni() {
    return std::filesystem::u8path(QUORVO_DEFAULT_SKIN_DIR) / "skin.ini";
}

class SkinnedControlTest : public platform::ui::testing::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        skinDir = std::filesystem::temp_directory_path() /
                  ("skinned-controls-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        std::filesystem::remove_all(skinDir);
        ControlsTest::TearDown();
    }

    // Shows the form with the focus on a control of its own, away from the
    // controls under test, and waits until the desktop has made it active,
    // as it is before a hand can reach it: the activation moves the focus to
    // that control, which would close a drop-down list opened before.
    void show() {
        if (!form->activeControl()) form->setActiveControl(place<platform::controls::Edit>(0, 290, 10, 10));
        form->show();
        EXPECT_TRUE(platform::ui::testing::waitUntilActive(*form));
    }

    // What the control paints over a fuchsia background.
    static platform::gfx::Bitmap paintOf(platform::ui::Control& control) {
        platform::gfx::Bitmap image(control.width(), control.height());
        image.fill(platform::gfx::clFuchsia);
        platform::ui::Canvas canvas(image);
        control.perform(platform::ui::WM_PAINT, platform::ui::toLParam(&canvas));
        return image;
    }

    void loadDefaultSkin() {
        skin.LoadFromFile(defaultSkinIni());
        ASSERT_FALSE(skin.Empty);
    }
    template <class D> const D& description(const std::string& name) {
        const int index = skin.GetControlIndex(name);
        EXPECT_GE(index, 0) << name;
        return dynamic_cast<const D&>(*skin.CtrlList.at(static_cast<std::size_t>(index)));
    }

    TskSkinData skin;
    std::filesystem::path skinDir;
};

} // namespace skin::test
