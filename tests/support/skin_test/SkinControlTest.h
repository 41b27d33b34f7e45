#pragma once

// The fixture of the skinned-control tests: the test application, a fresh
// folder for test skins, a form that walks its controls on skin changes,
// paints of a control into a bitmap, and regions drawn as art. Header only;
// its users link skin_controls.

#include "tests/support/skin_test/SkinWalkForm.h"
#include "tests/support/skin_test/TestSkin.h"
#include "tests/support/ui_test/UiTest.h"

#include "platform/gfx/Region.h"
#include "platform/ui/Canvas.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace skin::test {

class SkinControlTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvo-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        form = new SkinWalkForm(app);
        form->setBounds(0, 0, 300, 200);
    }
    void TearDown() override {
        delete form;
        UiTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    TestSkin newSkin(const std::string& name) const { return TestSkin(dir_ / name); }

    // The control's paint on a canvas that starts in the sentinel colour.
    static platform::gfx::Bitmap paintOf(platform::ui::Control& control,
                                         platform::gfx::Color sentinel = platform::gfx::clFuchsia) {
        platform::gfx::Bitmap image(control.width(), control.height());
        image.fill(sentinel);
        platform::ui::Canvas canvas(image);
        control.perform(platform::ui::WM_PAINT, platform::ui::toLParam(&canvas));
        return image;
    }

    // The black pixels of the art as a region.
    static platform::gfx::Region regionOfArt(const std::vector<std::string>& art) {
        std::vector<platform::gfx::Rect> pixels;
        for (int y = 0; y < static_cast<int>(art.size()); ++y)
            for (int x = 0; x < static_cast<int>(art[static_cast<std::size_t>(y)].size()); ++x)
                if (art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                    pixels.push_back(platform::gfx::Rect::fromSize(x, y, 1, 1));
        return platform::gfx::Region::fromRects(pixels);
    }
    // The region as art of the given size.
    static std::vector<std::string> artOfRegion(const platform::gfx::Region& region, int w, int h) {
        std::vector<std::string> art(static_cast<std::size_t>(h),
                                     std::string(static_cast<std::size_t>(w), '.'));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (region.contains({x, y}))
                    art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        return art;
    }

    std::filesystem::path dir_;
    SkinWalkForm* form = nullptr;
};

} // namespace skin::test
