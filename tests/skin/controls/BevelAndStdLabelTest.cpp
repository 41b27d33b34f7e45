// The skinned bevel and the skinned plain label: colours from the skin,
// the divider line, and the raised text of a disabled label.

#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinStdLabel.h"

#include "platform/ui/Canvas.h"
#include "tests/support/ui_test/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skin;
using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::colorToRGB;
using platform::ui::Canvas;
using platform::ui::Control;

namespace {

// Fuchsia is in none of the expected looks, so a pixel that still has it was left alone by the
// control.
constexpr Color kBack = platform::gfx::clFuchsia;

// What a windowless control paints over a fuchsia background.
Bitmap paintOf(Control& control) {
    Bitmap b(control.width(), control.height());
    b.fill(kBack);
    {
        // The inner block ends the canvas before the bitmap it draws on is returned.
        Canvas canvas(b);
        // A windowless control has no surface of its own, so the message carries the canvas as its
        // parameter.
        control.perform(platform::ui::WM_PAINT, platform::ui::toLParam(&canvas));
    }
    return b;
}

// A loaded skin holding the given control descriptions.
template <class... D> std::unique_ptr<TskSkinData> skinWith(std::unique_ptr<D>... descriptions) {
    auto skin = std::make_unique<TskSkinData>();
    (skin->CtrlList.push_back(std::move(descriptions)), ...);
    // The descriptions were put in by hand and not read from a skin, so the flag that marks the
    // skin as filled has to be cleared here as well.
    skin->Empty = false;
    return skin;
}

class BevelAndStdLabelTest : public platform::ui::testing::UiTest {};

TEST_F(BevelAndStdLabelTest, DividerDrawsOneLinePairAcrossTheMiddle) {
    TskSkinBevel bevel(nullptr);
    bevel.setBounds(0, 0, 100, 10);
    bevel.setShape(platform::controls::BevelShape::TopLine);
    bevel.SetDividerMode(true);
    const Bitmap b = paintOf(bevel);
    const Color dark = colorToRGB(platform::gfx::clBtnShadow),
                light = colorToRGB(platform::gfx::clBtnHighlight);
    // In a height of 10 the pair takes rows 4 and 5, the dark one above. The loop keeps clear of
    // both ends, because the line stops short of the edges: columns 1 and 99 are checked below as
    // still background.
    for (int x = 3; x < 97; ++x) {
        ASSERT_EQ(b.pixel(x, 4), dark) << x;
        ASSERT_EQ(b.pixel(x, 5), light) << x;
        ASSERT_EQ(b.pixel(x, 3), kBack) << x;
    }
    EXPECT_EQ(b.pixel(1, 4), kBack);
    EXPECT_EQ(b.pixel(99, 5), kBack);

    bevel.setShape(platform::controls::BevelShape::LeftLine);
    const Bitmap v = paintOf(bevel);
    // The width of 100 puts the vertical pair in columns 49 and 50, dark on the left.
    EXPECT_EQ(v.pixel(49, 3), dark) << "a vertical pair for the other shapes";
    EXPECT_EQ(v.pixel(50, 3), light);
}

TEST_F(BevelAndStdLabelTest, BevelTakesTheSkinColoursOrTheDefaultsForAnotherClass) {
    auto own = MakeDefaultDescription<TskDataSkinBevel>("bevel");
    own->lightcolor = platform::gfx::rgb(1, 2, 3);
    own->darkcolor = platform::gfx::rgb(4, 5, 6);
    auto skin = skinWith(std::move(own));
    TskSkinBevel bevel(nullptr);
    bevel.setBounds(0, 0, 20, 20);
    bevel.setStyle(platform::controls::BevelCut::Raised);
    bevel.SetSkinData(skin.get());
    EXPECT_EQ(bevel.LightColor, platform::gfx::rgb(1, 2, 3));
    const Bitmap b = paintOf(bevel);
    EXPECT_EQ(b.pixel(5, 0), platform::gfx::rgb(1, 2, 3)) << "raised: light along the top";
    EXPECT_EQ(b.pixel(19, 5), platform::gfx::rgb(4, 5, 6));

    // The name still matches but the description is of another class, so a lookup by name alone is
    // not enough: the bevel must also go back to its defaults instead of keeping the colours of
    // the first skin.
    auto other = skinWith(MakeDefaultDescription<TskDataSkinLabelControl>("bevel"));
    bevel.SetSkinData(other.get());
    EXPECT_EQ(bevel.LightColor, platform::gfx::clBtnHighlight) << "not the last skin's colours";
    EXPECT_EQ(bevel.DarkColor, platform::gfx::clBtnShadow);
    // The skin dies while the bevel still uses it; the bevel has to drop its pointer by itself.
    other.reset();
    EXPECT_EQ(bevel.SkinData(), nullptr) << "a freed skin is forgotten";
}

// Thick strokes, so that whole pixels take the text's colour.
platform::gfx::Font boldFont() {
    platform::gfx::Font f;
    f.name = "Arial";
    f.height = -20;
    f.style = platform::gfx::fsBold;
    return f;
}

// The rightmost column and the lowest row that hold a colour, not always in the same pixel. Both
// stay -1 when the colour is absent, which the tests use to tell that nothing was drawn in it.
struct Extent {
    int right = -1, bottom = -1;
};
Extent extentOf(const Bitmap& b, Color c) {
    Extent e;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) e = {std::max(e.right, x), std::max(e.bottom, y)};
    return e;
}

TEST_F(BevelAndStdLabelTest, DisabledLabelDrawsItsTextRaised) {
    TskSkinStdLabel label(nullptr);
    label.SetDefaultFont(boldFont());
    label.setCaption("Wg");
    label.setEnabled(false);
    const Bitmap b = paintOf(label);
    // Blended edge pixels match neither colour exactly and are passed over. The two copies have
    // the same shape, so if the shadow ends at column 30 the highlight must end at 31.
    const Extent shadow = extentOf(b, colorToRGB(platform::gfx::clBtnShadow));
    const Extent light = extentOf(b, colorToRGB(platform::gfx::clBtnHighlight));
    ASSERT_GE(shadow.right, 0) << "the text in place";
    EXPECT_EQ(light.right, shadow.right + 1) << "and once more a pixel down and right";
    EXPECT_EQ(light.bottom, shadow.bottom + 1);
}

TEST_F(BevelAndStdLabelTest, SkinnedLabelTakesTheSkinColourUnlessToldNot) {
    auto d = MakeDefaultDescription<TskDataSkinStdLabelControl>("stdlabel");
    d->fontname = "Arial";
    d->fontheight = 14;
    d->fontcolor = platform::gfx::clRed;
    auto skin = skinWith(std::move(d));
    TskSkinStdLabel label(nullptr);
    label.setCaption("Wg");
    label.SetSkinData(skin.get());
    // The index is the description's place in CtrlList, and the skin holds just this one.
    EXPECT_EQ(label.SkinIndex, 0);
    EXPECT_GE(extentOf(paintOf(label), platform::gfx::clRed).right, 0);
    // Starting from the label's present font changes the colour alone.
    platform::gfx::Font blue = label.font();
    blue.color = platform::gfx::clBlue;
    label.setFont(blue);
    // The skin stays set, so the missing red below comes from this flag and not from a lost skin.
    label.UseSkinColor = false;
    const Bitmap own = paintOf(label);
    EXPECT_EQ(extentOf(own, platform::gfx::clRed).right, -1);
    EXPECT_GE(extentOf(own, platform::gfx::clBlue).right, 0);
}

} // namespace
