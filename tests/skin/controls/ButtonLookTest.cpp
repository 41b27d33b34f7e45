// The looks of a skinned button: the skin's pieces by state, the default
// colours without a skin, glyph numbers, frame animations and fades.

#include "ButtonTestSkin.h"

#include "skin/controls/TskSkinButton.h"

#include "skin/draw/Pen.h"

#include "platform/controls/ImageList.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;
using skintest::toArt;

namespace {

// Builds skins from a drawn picture and compares what a button paints as rows of letters, so that
// a wrong pixel can be read in the failure text. The form is never shown, and time moves only
// through the clock.
class ButtonLookTest : public SkinControlTest {
protected:
    std::unique_ptr<TskSkinData> skinWith(const SkinKeys& more, const std::string& name = "buttons") {
        TestSkin skin = newSkin(name);
        skin.addPicture(buttonPictureArt());
        SkinKeys keys = buttonKeys();
        // The extra keys are added to the common ones, so a test names only what makes its skin
        // different.
        keys.insert(keys.end(), more.begin(), more.end());
        skin.control("button", "button", keys);
        return skin.load();
    }
    TskSkinButton* newButton(TskSkinData* data) {
        auto* b = new TskSkinButton(form);
        b->setParent(form);
        // Presses have to work on a hidden form, where a button that wants the focus would not go
        // down.
        b->SetCanFocused(false);
        // A null skin is allowed and gives the default look.
        b->SetSkinData(data);
        return b;
    }
    std::vector<std::string> look(TskSkinButton& b) { return toArt(paintOf(b)); }
};

TEST_F(ButtonLookTest, EachStateShowsItsPieceOfTheSkin) {
    auto data = skinWith({});
    TskSkinButton* b = newButton(data.get());
    // No bounds were set: the size comes from the skin.
    EXPECT_EQ(b->width(), kButtonW);
    EXPECT_EQ(b->height(), kButtonH);
    EXPECT_EQ(look(*b), pieceArt('n'));
    b->perform(CM_MOUSEENTER);
    EXPECT_EQ(look(*b), pieceArt('a'));
    b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(1, 1));
    EXPECT_EQ(look(*b), pieceArt('d'));
    b->perform(WM_LBUTTONUP, 0, makeLParam(1, 1));
    // The pointer is still over the button after the release, so it goes back to the active look
    // and not to the normal one.
    EXPECT_EQ(look(*b), pieceArt('a'));
    b->perform(CM_MOUSELEAVE);
    EXPECT_EQ(look(*b), pieceArt('n'));
    b->setEnabled(false);
    EXPECT_EQ(look(*b), pieceArt('x'));
}

TEST_F(ButtonLookTest, MissingActiveAndDownPiecesFallBack) {
    TestSkin skin = newSkin("plain");
    skin.addPicture(buttonPictureArt());
    // Only the normal piece is described, 6 by 4 pixels from the picture's corner. The hovered,
    // pressed and disabled states all have to show it.
    skin.control("button", "button", {{"pictureindex", "0"}, {"skinrect", "0,0,6,4"}});
    auto data = skin.load();
    TskSkinButton* b = newButton(data.get());
    b->perform(CM_MOUSEENTER);
    b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(1, 1));
    EXPECT_EQ(look(*b), pieceArt('n'));
    b->setEnabled(false);
    EXPECT_EQ(look(*b), pieceArt('n'));
}

// The default look's box: frame colour and fill.
std::vector<std::string> defaultBox(int w, int h, gfx::Color frame, gfx::Color fill) {
    gfx::Bitmap b(w, h);
    // The fill covers the whole box, so it goes first and the frame is drawn over its edge.
    FillRect(b, b.rect(), fill);
    DrawRectangle(b, b.rect(), frame);
    return toArt(b);
}

TEST_F(ButtonLookTest, WithoutASkinTheBoxTakesTheDefaultColours) {
    TskSkinButton* b = newButton(nullptr);
    EXPECT_EQ(b->width(), 75);
    EXPECT_EQ(b->height(), 25);
    // A small box keeps the compared art short; without a skin the button takes any size it is
    // given.
    b->setBounds(0, 0, 10, 8);
    EXPECT_EQ(look(*b), defaultBox(10, 8, gfx::clBtnShadow, gfx::clBtnFace));
    b->perform(CM_MOUSEENTER);
    EXPECT_EQ(look(*b), defaultBox(10, 8, gfx::clNavy, gfx::rgb(182, 189, 210)));
    b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(1, 1));
    // Pressing changes only the fill; the frame keeps its hover colour.
    EXPECT_EQ(look(*b), defaultBox(10, 8, gfx::clNavy, gfx::rgb(133, 147, 181)));
}

TEST_F(ButtonLookTest, GlyphNumberFollowsTheState) {
    // Four glyphs of 2 x 2 in the colours 1, 2, 3 and 4, each with a
    // see-through bottom-left pixel.
    gfx::Bitmap strip = skintest::fromArt({"11223344", "#1#2#3#4"}, {{'#', gfx::clFuchsia}});
    TskSkinButton* b = newButton(nullptr);
    b->setBounds(0, 0, 10, 8);
    b->SetGlyph(strip);
    // The strip is 8 pixels wide, so four glyphs make each one 2 wide. They stand in the order
    // normal, disabled, pressed, hovered.
    b->SetNumGlyphs(4);
    b->SetMargin(0);
    // The low byte of an art colour is its letter, so the pixel reads back as the glyph's digit.
    // Two rows centred in a height of 8 begin at row 3, which keeps the probe off the see-through
    // pixel in the row below.
    auto glyphShown = [&] { return static_cast<char>(paintOf(*b).pixel(1, 3) & 0xFF); };
    EXPECT_EQ(glyphShown(), '1');
    b->perform(CM_MOUSEENTER);
    EXPECT_EQ(glyphShown(), '4');
    b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(1, 1));
    // Pressed: glyph 3, one pixel lower right.
    EXPECT_EQ(static_cast<char>(paintOf(*b).pixel(2, 4) & 0xFF), '3');
    // The button is brought back to rest first, so that the disabled glyph is not mixed up with a
    // press or a hover.
    b->perform(WM_LBUTTONUP, 0, makeLParam(1, 1));
    b->perform(CM_MOUSELEAVE);
    b->setEnabled(false);
    EXPECT_EQ(glyphShown(), '2');
}

// One layout of the frames in the picture. The name serves both as the skin's name and in the
// failure text, and frames lists the piece letters in playing order.
struct FrameCase {
    const char* name;
    const char* animateRect;
    const char* frames;
};

TEST_F(ButtonLookTest, HoverAnimationShowsFrameNAfterNTicks) {
    // The rectangle spans all frames, given as left, top, right, bottom. From 24 to 42 is 18
    // pixels, three frames of 6 side by side; from 4 to 16 is 12, three frames of 4 stacked.
    const FrameCase cases[] = {{"side by side", "24,0,42,4", "123"}, {"stacked", "0,4,6,16", "456"}};
    for (const FrameCase& c : cases) {
        auto data = skinWith(
            {{"animateskinrect", c.animateRect}, {"framecount", "3"}, {"animateinterval", "30"}}, c.name);
        TskSkinButton* b = newButton(data.get());
        b->perform(CM_MOUSEENTER);
        // The first frame shows at once on entering, before any tick. Each 30 ms moves on by one,
        // so after 90 ms the animation is over and the active piece remains.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(look(*b), pieceArt(c.frames[frame])) << c.name << " frame " << frame + 1;
            clock->advance(30);
        }
        EXPECT_FALSE(b->Animating()) << c.name;
        EXPECT_EQ(look(*b), pieceArt('a')) << c.name;
        // Backward on leaving, from the last frame down to the normal look.
        b->perform(CM_MOUSELEAVE);
        for (int frame = 3; frame > 0; --frame) {
            EXPECT_EQ(look(*b), pieceArt(c.frames[frame - 1])) << c.name << " back at frame " << frame;
            clock->advance(30);
        }
        EXPECT_FALSE(b->Animating()) << c.name;
        EXPECT_EQ(look(*b), pieceArt('n')) << c.name;
        // The button has to go before the skin, which is freed at the end of each pass, and would
        // otherwise stay on the form for the next case.
        delete b;
    }
}

TEST_F(ButtonLookTest, NoFramesNoAnimation) {
    // A frame rectangle alone starts nothing: with a count of 0 the active look has to appear
    // directly.
    auto data = skinWith({{"animateskinrect", "24,0,42,4"}, {"framecount", "0"}});
    TskSkinButton* b = newButton(data.get());
    b->perform(CM_MOUSEENTER);
    EXPECT_FALSE(b->Animating());
    EXPECT_EQ(look(*b), pieceArt('a'));
}

TEST_F(ButtonLookTest, FadesEndExactlyInFiveTicksEachWay) {
    for (const char* kind : {"mkdefault", "mkgradient", "mkleftgradient", "mkrightgradient", "mkleftslide",
                             "mkrightslide", "mkpush"}) {
        auto data = skinWith({{"morphing", "1"}, {"morphkind", kind}}, kind);
        TskSkinButton* b = newButton(data.get());
        b->perform(CM_MOUSEENTER);
        ASSERT_TRUE(b->Fading()) << kind;
        clock->advance(20);
        // One tick of 20 ms is a fifth of the way, so the 80 ms that follow make up the rest of
        // the 100 ms.
        EXPECT_EQ(b->MorphFactor(), 0.2) << kind;
        const auto between = look(*b);
        EXPECT_NE(between, pieceArt('n')) << kind;
        // Halfway pictures must differ from both ends, or a kind that simply jumps would pass.
        EXPECT_NE(between, pieceArt('a')) << kind;
        clock->advance(80);
        EXPECT_EQ(b->MorphFactor(), 1.0) << kind;
        EXPECT_FALSE(b->Fading()) << kind;
        EXPECT_EQ(look(*b), pieceArt('a')) << kind;
        b->perform(CM_MOUSELEAVE);
        // Four of the five ticks back: the fade must still be running here and end with the next
        // one.
        clock->advance(80);
        EXPECT_TRUE(b->Fading()) << kind;
        clock->advance(20);
        // The comparison is exact on purpose. Taking 0.2 from 1.0 five times in doubles leaves a
        // tiny remainder, so the fade has to land on its end value and not just come near it.
        EXPECT_EQ(b->MorphFactor(), 0.0) << kind;
        EXPECT_FALSE(b->Fading()) << kind;
        EXPECT_EQ(look(*b), pieceArt('n')) << kind;
        delete b;
    }
}

TEST_F(ButtonLookTest, FreeSizeLookStretchesTheFixedPiece) {
    auto data = skinWith({});
    TskSkinButton* b = newButton(data.get());
    // This goes off before the bounds are set, so that 9 by 5 is kept instead of the skin's own
    // size.
    b->UseSkinSize = false;
    b->setBounds(0, 0, 9, 5);
    EXPECT_EQ(b->width(), 9);
    EXPECT_EQ(look(*b), pieceArt('n', 9, 5));
}

TEST_F(ButtonLookTest, ActionPictureBecomesTheGlyphOnMagenta) {
    platform::controls::ImageList images(nullptr, 2, 2);
    gfx::Bitmap picture = skintest::fromArt({"ab", "cd"});
    // The letter c is the picture's see-through colour. It fills the bottom-left pixel, which has
    // to come out as fuchsia in the glyph, the colour that glyphs treat as see-through.
    images.add(picture, skintest::artColor('c'));
    Action action(nullptr);
    action.setImageIndex(0);
    action.setCaption("Go");
    TskSkinButton* b = newButton(nullptr);
    b->SetAction(&action, &images);
    EXPECT_EQ(b->caption(), "Go");
    ASSERT_EQ(b->Glyph().width(), 2);
    EXPECT_EQ(b->Glyph().pixel(0, 0), skintest::artColor('a'));
    EXPECT_EQ(b->Glyph().pixel(1, 1), skintest::artColor('d'));
    EXPECT_EQ(b->Glyph().pixel(0, 1), gfx::clFuchsia);
    int runs = 0;
    // The handler is attached after SetAction, so the click has to go through the action itself
    // and not through a handler copied earlier.
    action.onExecute = [&](Component&) { ++runs; };
    b->ButtonClick();
    EXPECT_EQ(runs, 1);
}

} // namespace
