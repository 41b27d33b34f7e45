// The frame as the window shows it: the default frame without a skin, and
// the skin's frame picture fitted to the form's size.

#include "TestSkins.h"

#include "skin/draw/Glyphs.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using platform::gfx::colorToRGB;
namespace gfx = platform::gfx;

namespace {

// Where the frame picture's pixel for window pixel (x, y) lies at W x H:
// ends fixed, middles tiled from the piece's start.
Point expectedSource(int x, int y, int W, int H) {
    auto along = [](int v, int size, int pictureSize, int start, int end, int tileFrom) {
        if (v < start) return v;
        if (v >= size - (pictureSize - end)) return end + (v - (size - (pictureSize - end)));
        return start + (v - tileFrom) % (end - start);
    };
    const int sx = along(x, W, 60, 20, 40, 0);
    if (y < 20) return {sx, y};
    if (y >= H - 4) return {sx, 36 + y - (H - 4)};
    // The side pieces: fixed rows above 24 and below 32 of the picture, the middle tiled.
    const int r = y - 20, h = H - 24;
    const int sy = r < 4 ? 20 + r : r >= h - 4 ? 32 + r - (h - 4) : 24 + r % 8;
    return {x < 4 ? x : 56 + x - (W - 4), sy};
}

} // namespace

class FramePaintTest : public SkinnedFormTest {};

TEST_F(FramePaintTest, TheDefaultFrameOfA300By200Form) {
    form->setCaption("Quorvo");
    form->show();
    EXPECT_EQ(form->clientOffset(), (Point{3, 22}));
    EXPECT_EQ(form->clientRect(), (Rect{0, 0, 294, 175}));

    // Three nested 3D frames.
    EXPECT_EQ(at(0, 0), colorToRGB(gfx::cl3DLight));
    EXPECT_EQ(at(299, 199), colorToRGB(gfx::cl3DDkShadow));
    EXPECT_EQ(at(1, 100), colorToRGB(gfx::clBtnHighlight));
    EXPECT_EQ(at(298, 100), colorToRGB(gfx::clBtnShadow));
    EXPECT_EQ(at(2, 2), colorToRGB(gfx::clBtnFace));

    // The caption bitmap of 294 x 19 at (3, 3): stripes between the system
    // menu button (17 wide) and the four buttons on the right (no tray button).
    const Rect& caption = skinner->DefaultCaptionRect();
    EXPECT_EQ(caption, (Rect{20, 3, 297 - 4 * 17, 19}));
    EXPECT_EQ(at(3 + 19, 3 + 2), colorToRGB(gfx::clBtnHighlight));
    EXPECT_EQ(at(3 + 19, 3 + 3), colorToRGB(gfx::clBtnShadow));
    EXPECT_EQ(at(3 + 19, 3 + 15), colorToRGB(gfx::clBtnShadow)) << "the last of h - 5 lines";
    EXPECT_EQ(at(3 + 19, 3 + 16), colorToRGB(gfx::clBtnFace));
    EXPECT_EQ(at(3 + 17 + 209 / 2, 3 + 2), colorToRGB(gfx::clBtnFace)) << "no lines behind the text";
}

TEST_F(FramePaintTest, DefaultButtonsInThreeStates) {
    form->show();
    auto& close = *skinner->FrameObjects()[0];
    ASSERT_EQ(close.IDName, "closebutton");
    EXPECT_EQ(close.ObjectRect, (Rect{280, 4, 297, 21}));
    const int gx = 280 + 17 / 2 - 5, gy = 4 + 17 / 2 - 4; // the glyph's origin

    struct Case {
        bool over, down;
        Color fill;
        int shift;
    };
    const Case cases[] = {{false, false, colorToRGB(gfx::clBtnFace), 0},
                          {true, false, rgb(182, 189, 210), 0},
                          {true, true, rgb(133, 147, 181), 1}};
    for (const Case& c : cases) {
        auto& button = static_cast<TskSkinStdButtonObject&>(close);
        button.MouseOver = c.over;
        button.Down = c.down;
        skinner->DrawObject(button);
        SCOPED_TRACE(c.shift + (c.over ? 10 : 0));
        EXPECT_EQ(at(282, 5), c.fill);
        EXPECT_EQ(at(280, 4), c.over ? gfx::clNavy : c.fill);
        // The cross's first pixel at (x + 1, y + 1).
        EXPECT_EQ(at(gx + 1 + c.shift, gy + 1 + c.shift), colorToRGB(gfx::clBtnText));
        EXPECT_EQ(at(gx + c.shift, gy + 1 + c.shift), c.fill);
    }
}

TEST_F(FramePaintTest, TheSkinsFrameFitsEverySize) {
    auto skin = MakeFrameSkin();
    AddFrameObjects(*skin);
    form->show();
    skinner->SetSkinData(skin.get());
    const std::pair<int, int> sizes[] = {{60, 40}, {150, 40}, {60, 90}, {151, 93}};
    for (auto [W, H] : sizes) {
        SCOPED_TRACE(std::to_string(W) + " x " + std::to_string(H));
        form->setBounds(100, 100, W, H);
        EXPECT_EQ(form->clientOffset(), (Point{4, 20}));
        EXPECT_EQ(form->clientRect(), (Rect{0, 0, W - 8, H - 24}));
        int wrong = 0;
        auto check = [&](int x, int y) {
            auto source = sourceIn(frame(), x, y, kFrameBlue);
            if (!source || *source != expectedSource(x, y, W, H)) ++wrong;
        };
        for (int x = 0; x < W; ++x)
            for (int y : {0, 1, 19})
                check(x, y);
        for (int y = 20; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (x < 4 || x >= W - 4 || y >= H - 4) check(x, y);
        EXPECT_EQ(wrong, 0);

        // The buttons' rectangle lies in the right half: the row follows the right edge.
        const int dx = W - 60;
        EXPECT_EQ(sourceIn(frame(), 54 + dx, 6, kButtonsBlue), (Point{4, 4})) << "close, normal look";
        EXPECT_EQ(sourceIn(frame(), 46 + dx, 6, kButtonsBlue), (Point{4, 12})) << "maximize";
        EXPECT_EQ(sourceIn(frame(), 38 + dx, 6, kButtonsBlue), (Point{4, 20})) << "minimize";
    }
}

TEST_F(FramePaintTest, TheClientBackgroundTilesTheSkinsPieceUnderTheLogo) {
    auto skin = MakeFrameSkin();
    skin->bgpictureindex = 7; // beyond the pictures: none
    skinner->SetSkinData(skin.get());
    form->setBounds(100, 100, 108, 84); // client 100 x 60
    Bitmap logo(10, 6);
    logo.fill(rgb(1, 2, 3));
    skinner->SetLogoBitMap(logo);
    Bitmap client(form->clientWidth(), form->clientHeight());
    Canvas canvas(client);
    EXPECT_EQ(form->perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas)), 1);
    // The client piece (4, 20, 56, 36) of the frame picture, 52 x 16, from (0, 0).
    EXPECT_EQ(sourceIn(client, 0, 0, kFrameBlue), (Point{4, 20}));
    EXPECT_EQ(sourceIn(client, 53, 17, kFrameBlue), (Point{5, 21}));
    EXPECT_EQ(client.pixel(45, 27), rgb(1, 2, 3)) << "the logo in the middle";
    EXPECT_EQ(client.pixel(44, 27) == rgb(1, 2, 3), false);

    skin->bgpictureindex = 0;
    form->perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
    EXPECT_EQ(sourceIn(client, 61, 41, kButtonsBlue), (Point{1, 1})) << "picture 0, 60 x 40, tiled";
}
