#pragma once

// A shown form to place skinned controls on, the default skin, and small
// skins a test writes for itself.

#include "skin/data/TskSkinData.h"

#include "platform/controls/Edit.h"
#include "platform/gfx/Bmp.h"
#include "tests/platform/controls/ControlsTest.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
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
    // controls under test.
    void show() {
        if (!form->activeControl()) form->setActiveControl(place<platform::controls::Edit>(0, 290, 10, 10));
        form->show();
        EXPECT_TRUE(platform::ui::testing::waitUntilExposed(*form));
    }

    // A skin of one picture (index 0) and the given control descriptions,
    // each "name:typeword" with its section's lines.
    void writeSkin(const platform::gfx::Bitmap& picture,
                   const std::vector<std::pair<std::string, std::string>>& controls) {
        std::filesystem::create_directories(skinDir);
        platform::gfx::saveBmpFile(picture, skinDir / "p0.bmp");
        std::string ini =
            "[VERSION]\r\nskinname=test\r\n[PICTURES]\r\nactivepicturescount=1\r\n0=p0.bmp\r\n"
            "[FORMINFO]\r\nbuttonsoffset=0\r\n[SKINOBJECTS]\r\ncount=0\r\n[SKINCONTROLS]\r\ncount=" +
            std::to_string(controls.size()) + "\r\n";
        std::string sections;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [entry, lines] = controls[i];
            ini += std::to_string(i) + "=" + entry + "\r\n";
            sections += "[" + entry.substr(0, entry.find(':')) + "]\r\n" + lines;
        }
        std::ofstream(skinDir / "skin.ini", std::ios::binary) << ini << sections;
        skin.LoadFromFile(skinDir / "skin.ini");
        ASSERT_FALSE(skin.Empty);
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
