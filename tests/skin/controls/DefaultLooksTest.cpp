// The default skin's looks where they went wrong before: the group box's
// caption and frame, the captioned panel, the rolled expandable panel's
// frame, the disabled combo box and labels, and the status bar's separator.

#include "SkinnedControlTest.h"

#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/controls/TskSkinStdLabel.h"

#include <algorithm>
#include <functional>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace skin::test {

namespace {

// Counts the pixels of `area` that satisfy `wanted`. The area is clipped to the image first, so a
// rectangle reaching past an edge reads no pixel outside it, and an empty one gives 0. Right and
// bottom are exclusive, so a rectangle of {0, 0, w, 1} covers one row.
int countIn(const gfx::Bitmap& image, const Rect& area, const std::function<bool(gfx::Color)>& wanted) {
    int n = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, image.height()); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, image.width()); ++x)
            n += wanted(image.pixel(x, y));
    return n;
}

// Averages the three channels into one value from 0 to 255. The colour goes through colorToRGB
// first, because a system colour constant does not hold its channels directly. A grey of 0x808080
// gives 128.
int brightness(gfx::Color c) {
    const gfx::Color rgb = gfx::colorToRGB(c);
    return ((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3;
}

} // namespace

class DefaultLooksTest : public SkinnedControlTest {
protected:
    // The base fixture is set up first, and the skin is loaded into its `skin` member afterwards;
    // pictureColor and skinned need both steps done.
    void SetUp() override {
        SkinnedControlTest::SetUp();
        loadDefaultSkin();
    }
    // A pixel of the description's own picture.
    gfx::Color pictureColor(const std::string& name, int x, int y) {
        // The coordinates are relative to the description's skinrect, not to the whole picture.
        // Expected colours come from the skin's own artwork, so redrawing the skin does not break
        // a test as long as the sampled spot keeps its role.
        const auto& d = description<TskDataSkinCustomControl>(name);
        return skin.ActivePicture(d.pictureindex)->pixel(d.skinrect.left + x, d.skinrect.top + y);
    }
    // Bounds and caption are set before the skin, so the look is applied to a control that already
    // has both. An empty caption leaves the control's own caption alone. The skin can impose a
    // size, so read width() and height() back rather than rely on the arguments.
    template <class C> C* skinned(int left, int top, int width, int height, const std::string& caption = {}) {
        auto* c = place<C>(left, top, width, height);
        if (!caption.empty()) c->setCaption(caption);
        c->SetSkinData(&skin);
        return c;
    }
};

TEST_F(DefaultLooksTest, GroupBoxFrameRunsRoundTheCaptionNotThroughIt) {
    auto* box = skinned<TskSkinGroupBox>(10, 10, 145, 75, "Wg Group");
    const gfx::Bitmap image = paintOf(*box);
    // Point (30, 0) lies on the picture's top frame line and (30, 30) inside the box. Were the two
    // colours equal, the counts below could not tell frame from background, which is why the test
    // stops at the ASSERT_NE.
    const gfx::Color line = pictureColor("groupbox", 30, 0);
    const gfx::Color face = pictureColor("groupbox", 30, 30);
    ASSERT_NE(line, face);
    EXPECT_EQ(image.pixel(box->width() / 2, 0), line) << "the frame's top line is the box's first row";
    EXPECT_EQ(image.pixel(0, box->height() / 2), line);
    const Rect caption = box->CurCaptionRect;
    ASSERT_FALSE(caption.isEmpty());
    // The two counts work as a pair: no pixel in the frame's colour means that the line is
    // interrupted at the caption, and at least one pixel unlike the face means that the gap holds
    // text and is not just blank.
    EXPECT_EQ(countIn(image, caption, [&](gfx::Color c) { return c == line; }), 0)
        << "no line across the text";
    EXPECT_GT(countIn(image, caption, [&](gfx::Color c) { return c != face; }), 0) << "the caption shows";
}

TEST_F(DefaultLooksTest, CaptionedPanelShowsItsCaptionAndFoldsByIt) {
    auto* panel = skinned<TskSkinPanel>(10, 10, 140, 90, "Wg Panel");
    // All three modes are on together, so one click on the caption must both toggle the check mark
    // and fold the panel.
    panel->SetCaptionMode(true);
    panel->SetCheckedMode(true);
    panel->SetRollUpMode(true);
    const gfx::Color face = pictureColor("panel", 20, 30);
    const gfx::Bitmap image = paintOf(*panel);
    const Rect caption = panel->CurCaptionRect;
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_GE(caption.right, panel->width() - 4) << "the caption spans the panel";
    // Check box, arrow and text; the text lies between the check box and the arrow.
    EXPECT_GT(countIn(image, {caption.left + 20, caption.top, caption.right - 14, caption.bottom},
                      [&](gfx::Color c) { return c != face; }),
              20);
    // adjustClientRect narrows the rectangle in place. The result is kept, since its top and
    // bottom give the expected folded height further down.
    Rect client = panel->clientRect();
    panel->adjustClientRect(client);
    EXPECT_GE(client.top, caption.bottom) << "children stand below the caption";

    const bool checked = panel->Checked();
    const Point at{caption.left + caption.width() / 2, caption.top + caption.height() / 2};
    // A click needs both messages at the same point, here the middle of the caption. The 1 is the
    // left-button flag that accompanies a press; on release no button is held, hence 0.
    panel->perform(WM_LBUTTONDOWN, 1, makeLParam(at.x, at.y));
    panel->perform(WM_LBUTTONUP, 0, makeLParam(at.x, at.y));
    EXPECT_NE(panel->Checked(), checked);
    EXPECT_TRUE(panel->RollUpState());
    // What remains after folding is the part above the client area plus the border below it. With
    // a client area from 22 to 88 in the 90-pixel panel, that would be 22 + 2 = 24.
    EXPECT_EQ(panel->height(), client.top + (90 - client.bottom)) << "folded to its caption";
}

TEST_F(DefaultLooksTest, ExpandablePanelButtonsLeaveEveryFrameLineWhole) {
    struct Case {
        const char* name;
        bool rolled;
        TskExPanelRollKind kind;
    };
    // Each case builds a fresh panel, so no roll state carries over from the previous one, and the
    // trace names the case in a failure.
    for (const Case c : {Case{"unrolled", false, rkRollVertical}, Case{"rolled up", true, rkRollVertical},
                         Case{"rolled sideways", true, rkRollHorizontal}}) {
        SCOPED_TRACE(c.name);
        auto* panel = skinned<TskSkinExPanel>(10, 10, 150, 120, "Wg");
        // The kind is set before the state, because a roll is made in the direction that is
        // current when it starts; changing the kind on a rolled panel does not turn it.
        panel->SetRollKind(c.kind);
        panel->SetRollState(c.rolled);
        const gfx::Bitmap image = paintOf(*panel);
        // The middle of the bottom row serves as the reference colour, and the other three sides
        // must match it. The loops skip two pixels at each end, so the corners are free to differ.
        const gfx::Color line = image.pixel(image.width() / 2, image.height() - 1);
        for (int x = 2; x < image.width() - 2; ++x)
            ASSERT_EQ(image.pixel(x, 0), line) << "top line at " << x;
        for (int y = 2; y < image.height() - 2; ++y)
            ASSERT_EQ(image.pixel(0, y), line) << "left line at " << y;
        for (int y = 2; y < image.height() - 2; ++y)
            ASSERT_EQ(image.pixel(image.width() - 1, y), line) << "right line at " << y;
        // The panel is removed before the next case places its own at the same position.
        delete panel;
    }
}

TEST_F(DefaultLooksTest, DisabledFixedComboBoxGreysItsText) {
    auto* combo = place<TskSkinComboBox>(10, 10, 150, 22);
    combo->AddItem("Wg selected item");
    combo->SetItemIndex(0);
    combo->SetSkinData(&skin);
    // Brings TextRect up to date with the skin just applied; it is read on the next line to limit
    // the counts to the text.
    combo->CalcRects();
    const Rect text = combo->TextRect;
    // Read while the combo box is still enabled, as the comparison needs the colour of the normal
    // state. The disabled colour comes from the "edit" description.
    const gfx::Color enabledColor = combo->SkinFontColor;
    const gfx::Color disabledColor = description<TskDataSkinEditControl>("edit").disabledfontcolor;
    ASSERT_NE(enabledColor, disabledColor);
    const gfx::Bitmap enabled = paintOf(*combo);
    combo->setEnabled(false);
    const gfx::Bitmap disabled = paintOf(*combo);
    // Three counts are needed: the normal colour is there at first, it is gone after disabling,
    // and the disabled colour has taken its place. The last one keeps a combo box that simply
    // stops drawing its text from passing.
    EXPECT_GT(countIn(enabled, text, [&](gfx::Color c) { return c == enabledColor; }), 0);
    EXPECT_EQ(countIn(disabled, text, [&](gfx::Color c) { return c == enabledColor; }), 0);
    EXPECT_GT(countIn(disabled, text, [&](gfx::Color c) { return c == disabledColor; }), 0);
}

TEST_F(DefaultLooksTest, DisabledLabelsAreGreyAndReadable) {
    const gfx::Color face = pictureColor("label", 20, 10);
    const gfx::Color grey = skin.SkinColors.cbtnshadow;
    // The difference is signed, so the face has to be the lighter of the two, by at least 64 of
    // 255 levels. A dark face under a lighter grey would fail.
    EXPECT_GE(brightness(face) - brightness(grey), 0x40) << "grey text stands out from the face";

    auto* label = skinned<TskSkinLabel>(10, 10, 120, 21, "Wg Label");
    // Taken before the label is disabled, so that the later count of zero refers to the enabled
    // text colour.
    const gfx::Color text = label->SkinFontColor;
    EXPECT_GT(countIn(paintOf(*label), label->clientRect(), [&](gfx::Color c) { return c == text; }), 0);
    label->setEnabled(false);
    const gfx::Bitmap disabled = paintOf(*label);
    EXPECT_EQ(countIn(disabled, label->clientRect(), [&](gfx::Color c) { return c == text; }), 0);
    EXPECT_GT(countIn(disabled, label->clientRect(), [&](gfx::Color c) { return c == grey; }), 0);

    // Stands at y = 40, clear of the first label, which ends at 31. This class gets the same grey
    // from the skin's colours, though here just the disabled state is examined.
    auto* std = place<TskSkinStdLabel>(10, 40, 120, 21);
    std->setCaption("Wg Label");
    std->SetSkinData(&skin);
    std->setEnabled(false);
    EXPECT_GT(countIn(paintOf(*std), std->clientRect(), [&](gfx::Color c) { return c == grey; }), 0);
}

TEST_F(DefaultLooksTest, StatusBarHasASeparatorAboveItsPanels) {
    auto* bar = skinned<TskSkinStatusBar>(0, 0, 300, 22);
    auto* panel = new TskSkinStatusPanel(bar);
    panel->setParent(bar);
    panel->setAlign(Align::Left);
    panel->SetSkinData(&skin);
    const gfx::Bitmap image = paintOf(*bar);
    // The panel is aligned left, so a point far to the right shows the bar's own face. It also
    // lies below the top row, where the separator is expected.
    const gfx::Color face = image.pixel(250, 10);
    // The area is exactly one row high, so a count equal to the width means that not a single
    // pixel of that row has the face colour.
    EXPECT_EQ(countIn(image, {0, 0, bar->width(), 1}, [&](gfx::Color c) { return c != face; }), bar->width())
        << "a line across the whole top";
    // The separator takes row 0, so a panel aligned into the bar must start at row 1 or lower to
    // leave it uncovered.
    EXPECT_GE(panel->top(), 1) << "the panels stand below it";
}

} // namespace skin::test
