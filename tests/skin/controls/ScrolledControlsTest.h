#pragma once

// The skinned-control fixture with controls placed on its form, the form
// shown, and the default skin loaded from the package the program carries.

#include "skin/controls/TskSkinScrollBar.h"
#include "skin/stored/DefaultSkinPackage.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include <memory>

namespace skin::test {

class ScrolledControlsTest : public SkinControlTest {
protected:
    void TearDown() override {
        delete form;
        form = nullptr;
        defaultSkin.reset();
        SkinControlTest::TearDown();
    }

    template <class C> C* place(int left, int top, int width, int height) {
        auto* control = new C(form);
        control->setParent(form);
        control->setBounds(left, top, width, height);
        return control;
    }

    // A vertical bar of the height at (left, top).
    TskSkinScrollBar* verticalBar(int left, int top, int height) {
        auto* bar = place<TskSkinScrollBar>(left, top, height, 19);
        bar->SetKind(sbVertical);
        return bar;
    }

    // The widgets lay themselves out over a few turns of the loop; the controls report each.
    void settle() {
        for (int i = 0; i < 4; ++i)
            app->processMessages();
    }

    void showWith(platform::ui::WinControl* focused) {
        if (focused) form->setActiveControl(focused);
        form->show();
        EXPECT_TRUE(platform::ui::testing::waitUntilActive(*form));
    }

    TskSkinData& DefaultSkin() {
        if (!defaultSkin) {
            defaultSkin = std::make_unique<TskSkinData>(nullptr);
            TskCompressedStoredSkin stored;
            auto block = DefaultSkinPackage();
            stored.SetCompressedData({block.begin(), block.end()});
            defaultSkin->LoadCompressedStoredSkin(stored);
        }
        return *defaultSkin;
    }

    static platform::gfx::Color rgbOf(platform::gfx::Color c) { return platform::gfx::colorToRGB(c); }

    std::unique_ptr<TskSkinData> defaultSkin;
};

} // namespace skin::test
