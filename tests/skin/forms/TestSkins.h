#pragma once

// Skins built in memory for the form skinner's tests, and a fixture with a
// skinned form. The pictures name their own pixels: a pixel of the frame
// picture is red x, green y, blue 7; a pixel of the numbered picture 0
// (the caption buttons' looks) is red x, green y, blue 9. A pixel of the
// window thus tells where in the skin it came from.

#include "skin/data/DescriptionLists.h"
#include "skin/data/TskSkinData.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/ui/Form.h"
#include "tests/support/ui_test/UiTest.h"

#include <memory>
#include <optional>
#include <string>

namespace skin::test {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::rgb;

constexpr int kFrameBlue = 7, kButtonsBlue = 9;

inline Bitmap sourcePicture(int width, int height, int blue) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.setPixel(x, y, rgb(x, y, blue));
    return b;
}

// Where a pixel came from in the picture of that blue, or nothing.
inline std::optional<Point> sourceIn(const Bitmap& image, int x, int y, int blue) {
    const Color c = image.pixel(x, y);
    if (platform::gfx::blueOf(c) != blue) return std::nullopt;
    return Point{platform::gfx::redOf(c), platform::gfx::greenOf(c)};
}

template <class D> D& AddObject(TskSkinData& skin, std::string name) {
    skin.ObjectList.push_back(MakeDefaultDescription<D>(std::move(name)));
    return static_cast<D&>(*skin.ObjectList.back());
}

// The frame picture is 60 x 40 with the client area (4, 20, 56, 36) and
// tiled middles between x 20 and 40 and y 24 and 32.
constexpr Rect kClientRect{4, 20, 56, 36};

inline std::unique_ptr<TskSkinData> MakeFrameSkin() {
    auto skin = std::make_unique<TskSkinData>();
    skin->Picture = sourcePicture(60, 40, kFrameBlue);
    skin->ActivePictures.push_back(sourcePicture(60, 40, kButtonsBlue));
    skin->clientrect = kClientRect;
    skin->lefttoppoint = {20, 24};
    skin->righttoppoint = {40, 24};
    skin->leftbottompoint = {20, 32};
    skin->rightbottompoint = {40, 32};
    skin->hittestlefttoppoint = {10, 10};
    skin->hittestrighttoppoint = {50, 10};
    skin->hittestleftbottompoint = {10, 30};
    skin->hittestrightbottompoint = {50, 30};
    skin->borderwidth = 3;
    skin->buttonsrect = {32, 2, 58, 14};
    skin->Empty = false;
    return skin;
}

// Looks of 8 x 8 pixels in picture 0: row `row` holds normal, hot, down and
// inactive side by side.
inline Rect buttonLook(int row, int column) {
    return Rect::fromSize(column * 8, row * 8, 8, 8);
}

inline TskDataSkinStdButton& AddCaptionButton(TskSkinData& skin, std::string name, TskStdCommand command,
                                              int row) {
    auto& b = AddObject<TskDataSkinStdButton>(skin, std::move(name));
    b.command = command;
    b.activepictureindex = 0;
    b.skinrectinapicture = true;
    b.skinrect = buttonLook(row, 0);
    b.activeskinrect = buttonLook(row, 1);
    b.downrect = buttonLook(row, 2);
    b.inactiveskinrect = buttonLook(row, 3);
    return b;
}

// Close, maximize (with restore looks in row 3) and minimize; a caption
// from (14, 2) stretching with the width.
inline void AddFrameObjects(TskSkinData& skin) {
    AddCaptionButton(skin, "close", cmClose, 0);
    auto& max = AddCaptionButton(skin, "max", cmMaximize, 1);
    max.restorerect = buttonLook(3, 0);
    max.restoreactiverect = buttonLook(3, 1);
    AddCaptionButton(skin, "min", cmMinimize, 2);
    auto& caption = AddObject<TskDataSkinCaption>(skin, "caption");
    caption.skinrect = {14, 2, 44, 18};
    caption.textrect = {0, 0, 30, 16};
    caption.fontcolor = rgb(255, 255, 0);
    caption.activefontcolor = rgb(255, 255, 255);
}

class SkinnedFormTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<platform::ui::Form>(nullptr);
        form->setBounds(100, 100, 300, 200);
        skinner = new TskSkinForm(form.get());
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    // The frame skin with its objects, applied to the form at that size, shown.
    void showSkinned(int width, int height) {
        skin = MakeFrameSkin();
        AddFrameObjects(*skin);
        skinner->SetSkinData(skin.get());
        form->setBounds(100, 100, width, height);
        form->show();
    }
    // The frame as the window shows it, in window coordinates.
    const Bitmap& frame() { return form->nonClientImage(); }
    Color at(int x, int y) { return frame().pixel(x, y); }

    std::unique_ptr<TskSkinData> skin;
    std::unique_ptr<platform::ui::Form> form;
    TskSkinForm* skinner = nullptr;
};

} // namespace skin::test
