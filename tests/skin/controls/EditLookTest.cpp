// The skinned edit's two looks: the frame in the non-client area, the text
// area's background under the text, the end button by state, and the
// height the skin imposes.

#include "SkinnedControlTest.h"

#include "skin/controls/TskSkinEdit.h"
#include "skin/draw/ImageBuilders.h"
#include "tests/support/skin_test/TestSkin.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"
#include "tests/support/message_spy/MessageSpy.h"

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;
using gfx::Bitmap;
using gfx::Rect;

namespace skin::test {

namespace {

// Pixels read from a bitmap are plain RGB, so a system colour such as clBtnFace has to be resolved
// before it can be compared with one.
gfx::Color rgbOf(gfx::Color c) {
    return gfx::colorToRGB(c);
}

// The frame as the window shows it, outside the text area.
void expectFrame(TskSkinEdit& edit, const Bitmap& expected) {
    // A reference to the edit's own image, not a snapshot, so it shows what the last repaint left
    // there.
    const Bitmap& shown = edit.nonClientImage();
    // TextRect must match the current size before it is used to leave out the text area, whose
    // contents belong to the client area and are checked by textArea.
    edit.CalcRects();
    // Checked before any pixel is read. Mismatches are then counted and reported as one number
    // rather than as a failure for each pixel.
    ASSERT_EQ(shown.width(), expected.width());
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!edit.TextRect.contains({x, y}) && shown.pixel(x, y) != expected.pixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

// Builds the expected image with the skin's own strip builder, so the tests check which piece of
// the picture is chosen and not how it is stretched. The left end is lefttoppoint.x wide, the
// right end skinrect width minus righttoppoint.x; with 40 and 38 that is 2 pixels.
Bitmap strip(const TskSkinData& skin, const TskDataSkinEditControl& d, const Rect& look, int width) {
    Bitmap b;
    BuildHorzSkinStrip(d.lefttoppoint.x, d.skinrect.width() - d.righttoppoint.x, b,
                       *skin.ActivePicture(d.pictureindex), look, width, d.stretcheffect);
    return b;
}

// Has the edit erase its background into a bitmap of client size, with the canvas passed through
// lParam. The inner scope destroys the canvas before the bitmap is returned.
Bitmap textArea(TskSkinEdit& edit) {
    Bitmap area(edit.clientWidth(), edit.clientHeight());
    {
        Canvas canvas(area);
        edit.perform(WM_ERASEBKGND, toLParam(&canvas));
    }
    return area;
}

} // namespace

class EditLookTest : public SkinnedControlTest {
protected:
    // An "edit" description over the whole 40 x 20 picture, 2-pixel frame, with `keys` added.
    void editSkin(const Bitmap& picture, SkinKeys keys = {}) {
        TestSkin test(skinDir);
        test.addPicture(picture);
        // A minimal description: without an activeskinrect there is no active look, and without
        // font colours the edit must find its own. The tests below depend on both being absent
        // unless they add them.
        SkinKeys all{{"pictureindex", "0"},
                     {"skinrect", "0,0,40,20"},
                     {"lefttoppoint", "2,2"},
                     {"righttoppoint", "38,2"},
                     {"clientrect", "2,2,38,18"}};
        all.insert(all.end(), keys.begin(), keys.end());
        test.control("edit", "edit", all);
        test.loadInto(skin);
        ASSERT_FALSE(skin.Empty);
    }
};

TEST_F(EditLookTest, DefaultLookFramesTheTextAreaAndShowsTheButtonByState) {
    auto* edit = place<TskSkinEdit>(10, 10, 120, 24);
    edit->SetButtonMode(true);
    show();
    // Of the 120 pixels, 2 go to the left frame and 26 to the button end, leaving 92; of the 24
    // rows, 2 go at the top and 2 at the bottom, leaving 20. The button end therefore starts at x
    // = 94.
    EXPECT_EQ(edit->clientRect(), (Rect{0, 0, 120 - 2 - 26, 20}));
    EXPECT_EQ(edit->clientOffset(), (Point{2, 2}));
    // Stays bound to the edit's image, so each RepaintFrame in the loop below is seen through it
    // without fetching the image again.
    const Bitmap& frame = edit->nonClientImage();
    EXPECT_EQ(frame.pixel(0, 0), rgbOf(gfx::clBtnShadow));
    EXPECT_EQ(frame.pixel(1, 1), rgbOf(gfx::clBtnFace));
    EXPECT_EQ(textArea(*edit).pixel(5, 5), rgbOf(gfx::clWindow));

    struct State {
        const char* name;
        bool active, down;
        gfx::Color frame, fill;
    };
    for (const State& s : {State{"normal", false, false, gfx::clBtnShadow, gfx::clBtnFace},
                           State{"hot", true, false, gfx::clNavy, gfx::rgb(0xB6, 0xBD, 0xD2)},
                           State{"pressed", true, true, gfx::clNavy, gfx::rgb(0x85, 0x93, 0xB5)}}) {
        // The two flags are plain fields and repaint nothing by themselves, hence the explicit
        // RepaintFrame.
        edit->ButtonActive = s.active;
        edit->ButtonDown = s.down;
        edit->RepaintFrame();
        // Both points lie in the button end, which begins at x = 94: (96, 0) on its top line and
        // (100, 12) inside its fill.
        EXPECT_EQ(frame.pixel(96, 0), rgbOf(s.frame)) << s.name;
        EXPECT_EQ(frame.pixel(100, 12), rgbOf(s.fill)) << s.name;
    }
}

TEST_F(EditLookTest, SkinnedFrameAndBackgroundFollowHoverAndFocus) {
    loadDefaultSkin();
    const auto& d = description<TskDataSkinEditControl>("edit");
    auto* edit = place<TskSkinEdit>(10, 10, 150, 40);
    // A second edit gives the focus somewhere to go when the first one has to lose it.
    auto* other = place<TskSkinEdit>(10, 60, 150, 40);
    edit->SetSkinData(&skin);
    show();
    // The height of 40 asked for above gives way to the height of the skin's picture piece.
    EXPECT_EQ(edit->height(), d.skinrect.height());
    // The client width is the full width less the skin's left inset and its right inset, the
    // latter measured from the right edge of skinrect.
    EXPECT_EQ(edit->clientWidth(), 150 - d.clientrect.left - (d.skinrect.width() - d.clientrect.right));
    expectFrame(*edit, strip(skin, d, d.skinrect, 150));
    // clientrect is relative to skinrect, so it has to be moved to the place of skinrect within
    // the picture before it can be cut out.
    const Rect piece = d.clientrect.translated(d.skinrect.left, d.skinrect.top);
    EXPECT_TRUE(textArea(*edit) == strip(skin, d, piece, edit->clientWidth()));

    edit->perform(CM_MOUSEENTER);
    expectFrame(*edit, strip(skin, d, d.activeskinrect, 150));
    EXPECT_TRUE(textArea(*edit) ==
                strip(skin, d, d.clientrect.translated(d.activeskinrect.left, 0), edit->clientWidth()));
    edit->perform(CM_MOUSELEAVE);
    expectFrame(*edit, strip(skin, d, d.skinrect, 150));

    // The pointer has already left, so the active look now comes from the focus alone, and it must
    // go again with the focus.
    form->setActiveControl(edit);
    ASSERT_TRUE(waitUntil([&] { return edit->focused(); }));
    expectFrame(*edit, strip(skin, d, d.activeskinrect, 150));
    form->setActiveControl(other);
    ASSERT_TRUE(waitUntil([&] { return !edit->focused(); }));
    expectFrame(*edit, strip(skin, d, d.skinrect, 150));
}

TEST_F(EditLookTest, SkinnedButtonPieceByState) {
    loadDefaultSkin();
    const auto& d = description<TskDataSkinEditControl>("buttonedit");
    auto* edit = place<TskSkinEdit>(10, 10, 160, 22);
    edit->SetSkinDataName("buttonedit");
    edit->SetButtonMode(true);
    edit->SetSkinData(&skin);
    show();
    edit->CalcRects();
    // The button lies in the fixed right end and moves with it.
    EXPECT_EQ(edit->ButtonRect, d.buttonrect.translated(160 - d.skinrect.width(), 0));
    const Bitmap& picture = *skin.ActivePicture(d.pictureindex);
    // Builds the frame first and lays the button's piece over it. The frame depends on MouseIn, so
    // the expected image follows the hover state the edit is in at the time of the call.
    auto expectButton = [&](const Rect& piece, const char* state) {
        Bitmap expected = strip(skin, d, edit->MouseIn ? d.activeskinrect : d.skinrect, 160);
        StretchCopy(picture, piece, expected, edit->ButtonRect);
        expectFrame(*edit, expected);
        SCOPED_TRACE(state);
    };
    // The edit's button answers to the hit code HTHSCROLL, which non-client mouse messages carry
    // in wParam, so no coordinates are needed.
    edit->perform(WM_NCMOUSEMOVE, HTHSCROLL);
    expectButton(d.activebuttonrect, "hot");
    edit->perform(WM_NCLBUTTONDOWN, HTHSCROLL);
    expectButton(d.downbuttonrect, "pressed");
    // The button is released before the edit is disabled, so the disabled piece is not tested on a
    // button still held down.
    edit->perform(WM_NCLBUTTONUP, HTHSCROLL);
    edit->setEnabled(false);
    expectButton(d.unenabledbuttonrect, "disabled");
}

TEST_F(EditLookTest, EmptyActiveLookKeepsTheNormalFrameButTakesTheActiveColour) {
    Bitmap picture(40, 20);
    picture.fill(gfx::clRed);
    // The two numbers are red (0x0000FF) and green (0x00FF00) with red in the lowest byte. No
    // active rectangle is given, so hovering may change the font colour but must leave the red
    // frame as it is.
    editSkin(picture, {{"fontcolor", "255"}, {"activefontcolor", "65280"}});
    auto* edit = place<TskSkinEdit>(10, 10, 100, 20);
    edit->SetSkinData(&skin);
    show();
    EXPECT_EQ(edit->font().color, 255);
    edit->perform(CM_MOUSEENTER);
    EXPECT_EQ(edit->font().color, 65280);
    EXPECT_EQ(edit->nonClientImage().pixel(0, 0), gfx::clRed);
    edit->perform(CM_MOUSELEAVE);
    EXPECT_EQ(edit->font().color, 255);
}

TEST_F(EditLookTest, HeightFollowsTheSkinOrTheFont) {
    loadDefaultSkin();
    const auto& d = description<TskDataSkinEditControl>("edit");
    auto* edit = place<TskSkinEdit>(10, 10, 100, 20);
    edit->SetSkinData(&skin);
    show();
    // Changing the bounds takes the new width but not the 60 for the height, which the skin keeps
    // fixed while its own font is in use.
    edit->setBounds(10, 10, 120, 60);
    EXPECT_EQ(edit->height(), d.skinrect.height());

    // With the skin's font off, the height comes from the default font. The font is copied,
    // changed and set back, and ApplySkinData then works out the height from it.
    edit->SetUseSkinFont(false);
    gfx::Font big = edit->DefaultFont();
    big.height = 30;
    edit->SetDefaultFont(big);
    edit->ApplySkinData();
    // The line height plus the skin's insets above and below the text. For a line of 34 and a skin
    // 20 high with a client area of 16, that is 34 + 4 = 38.
    const int expected = gfx::lineHeight(big) + d.skinrect.height() - d.clientrect.height();
    EXPECT_EQ(edit->height(), expected);
    // The frame is stretched to the new height: its bottom rows come from the picture's bottom rows.
    Bitmap stretched(120, expected);
    // Built in two steps: first the strip to the full width at the skin's own height, then the
    // whole of it stretched vertically to the new height.
    Bitmap atSkinHeight = strip(skin, d, d.skinrect, 120);
    StretchCopy(atSkinHeight, atSkinHeight.rect(), stretched, stretched.rect());
    expectFrame(*edit, stretched);
}

TEST_F(EditLookTest, DisabledTextIsPaintedByTheControlInGrayWhenTheSkinGivesNoColours) {
    Bitmap picture(40, 20);
    picture.fill(gfx::clWhite);
    editSkin(picture);
    auto* edit = place<TskSkinEdit>(10, 10, 100, 20);
    edit->SetSkinData(&skin);
    edit->setText("WWWW");
    show();
    auto countOf = [](const Bitmap& b, gfx::Color c) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixel(x, y) == c;
        return n;
    };
    // Enabled, the background holds no gray text, so gray pixels found after disabling must come
    // from the control painting the text itself during the erase.
    EXPECT_EQ(countOf(textArea(*edit), rgbOf(gfx::clGrayText)), 0);
    edit->setEnabled(false);
    // Asking for more than 4 pixels means that real strokes were drawn and not a stray dot; the
    // wide letters give plenty.
    EXPECT_GT(countOf(textArea(*edit), rgbOf(gfx::clGrayText)), 4);
}

} // namespace skin::test
