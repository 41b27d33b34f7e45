// Where the windowless speed button differs from the push button: flat and
// transparent looks over the parent, captions that hide, images from the
// tool bar, no pointer while disabled, and the order of release events.

#include "ButtonTestSkin.h"

#include "skin/controls/TskSkinSpeedButton.h"

#include "platform/controls/ImageList.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
namespace gfx = platform::gfx;
using platform::controls::ImageList;
using skintest::toArt;

namespace {

// A parent that paints a pattern of its own coordinates and offers image lists as a tool bar does.
class StandInToolBar : public WinControl, public TskToolBarImages {
public:
    // Needs the form as owner; SetUp gives the parent and bounds.
    explicit StandInToolBar(Component* owner) : WinControl(owner) {}
    const ImageList* Images() const override { return images; }
    const ImageList* HotImages() const override { return hot; }
    const ImageList* DisabledImages() const override { return disabled; }

    // Not owned: a test points these at its own lists. Null, the start value, offers no list of
    // that kind.
    const ImageList* images = nullptr;
    const ImageList* hot = nullptr;
    const ImageList* disabled = nullptr;

protected:
    // The picture is made to the bar's current size, so a button that lets the parent show through
    // can be checked pixel by pixel against the same picture.
    void paint(Canvas& canvas) override { canvas.draw(0, 0, skintest::coordinatePicture(width(), height())); }
    // A result of 1 reports the background as erased, so the base class gets no chance to fill it
    // and the pattern from paint is what lies under the buttons.
    void wndProc(Message& m) override {
        if (m.msg == WM_ERASEBKGND) {
            m.result = 1;
            return;
        }
        WinControl::wndProc(m);
    }
};

class SpeedButtonTest : public SkinControlTest {
protected:
    void SetUp() override {
        SkinControlTest::SetUp();
        bar = new StandInToolBar(form);
        bar->setParent(form);
        bar->setBounds(0, 0, 100, 40);
    }
    // Without data the button keeps its default look. The form owns it, and each call places a new
    // one at the same spot, (10, 5) on the bar.
    TskSkinSpeedButton* button(TskSkinData* data = nullptr) {
        auto* b = new TskSkinSpeedButton(form);
        b->setParent(bar);
        b->setLeft(10);
        b->setTop(5);
        b->SetSkinData(data);
        return b;
    }
    // Describes a button with a hover animation: the rectangle from x 24 to 42 is 18 wide, and
    // three frames share it, 6 pixels each.
    std::unique_ptr<TskSkinData> skin() {
        TestSkin s = newSkin("tool");
        s.addPicture(buttonPictureArt());
        SkinKeys keys = buttonKeys();
        keys.push_back({"animateskinrect", "24,0,42,4"});
        keys.push_back({"framecount", "3"});
        s.control("toolbutton", "button", keys);
        return s.load();
    }
    // The bar with its buttons, cut to the button.
    gfx::Bitmap shownOn(const Control& b) {
        // The button has no window of its own, so it is painted through its parent and then cut
        // out.
        gfx::Bitmap whole = paintOf(*bar);
        gfx::Bitmap part(b.width(), b.height());
        // The negative offset moves the button's corner to the origin: with the button at (10, 5),
        // bar pixel (10, 5) lands on (0, 0).
        Canvas(part).draw(-b.left(), -b.top(), whole);
        return part;
    }
    // The expected counterpart of shownOn: the same cut from the bare pattern, with no button
    // painted.
    gfx::Bitmap barUnder(const Control& b) {
        gfx::Bitmap part(b.width(), b.height());
        Canvas(part).draw(-b.left(), -b.top(), skintest::coordinatePicture(bar->width(), bar->height()));
        return part;
    }

    StandInToolBar* bar = nullptr;
};

TEST_F(SpeedButtonTest, TransparentFlatButtonAtRestKeepsTheParentsPixels) {
    // Runs the same check for the default look and the skinned one.
    for (bool skinned : {false, true}) {
        auto data = skin();
        TskSkinSpeedButton* b = button(skinned ? data.get() : nullptr);
        b->SetFlat(true);
        // Nothing here asks for transparency by itself; it has to hold once the button is flat.
        EXPECT_TRUE(b->Transparent());
        EXPECT_EQ(shownOn(*b), barUnder(*b)) << skinned;
        // Under the pointer the active look brings its background.
        b->perform(CM_MOUSEENTER);
        // The message stands in for a real pointer. The clock has not moved since, so a skinned
        // button still shows its first frame.
        const gfx::Bitmap hot = shownOn(*b);
        if (skinned) // the first frame of the hover animation
            EXPECT_EQ(toArt(hot), pieceArt('1'));
        else
            EXPECT_EQ(hot.pixel(0, 0), gfx::clNavy);
        // Freed before the next round places another button on the same spot, and before this
        // round's skin data goes out of scope.
        delete b;
    }
}

TEST_F(SpeedButtonTest, OpaqueButtonsAnimateFramesSideBySide) {
    auto data = skin();
    TskSkinSpeedButton* b = button(data.get());
    // The test sets no width: it comes with the skin.
    EXPECT_EQ(b->width(), kButtonW);
    b->perform(CM_MOUSEENTER);
    EXPECT_EQ(toArt(shownOn(*b)), pieceArt('1'));
    // An advance of 25 is enough to bring the second frame in place of the first.
    clock->advance(25);
    EXPECT_EQ(toArt(shownOn(*b)), pieceArt('2'));
}

TEST_F(SpeedButtonTest, HidingTheCaptionTakesTheNarrowWidth) {
    TskSkinSpeedButton* b = button();
    b->WidthWithCaption = 60;
    b->WidthWithoutCaption = 25;
    // Starts from the width that belongs to a visible caption, so hiding it goes from 60 to 25 and
    // showing it again goes back to 60.
    b->setWidth(60);
    b->SetShowCaption(false);
    EXPECT_EQ(b->width(), 25);
    b->SetShowCaption(true);
    EXPECT_EQ(b->width(), 60);
}

TEST_F(SpeedButtonTest, ShowsTheToolBarsImages) {
    // Makes a 3 by 3 image of one colour. The letter can be read back from the low byte of that
    // colour, which is how imageShown tells the three lists apart.
    auto solid = [](char c) {
        return skintest::fromArt({"ccc", "ccc", "ccc"}, {{'c', skintest::artColor(c)}});
    };
    ImageList images(nullptr, 3, 3), hot(nullptr, 3, 3), disabled(nullptr, 3, 3);
    images.add(solid('i'));
    hot.add(solid('h'));
    disabled.add(solid('d'));
    bar->images = &images;
    bar->hot = &hot;
    bar->disabled = &disabled;
    TskSkinSpeedButton* b = button();
    b->SetImageIndex(0);
    // Centred in 25 x 25: the image's top-left pixel at (11, 11).
    auto imageShown = [&] { return static_cast<char>(shownOn(*b).pixel(12, 12) & 0xFF); };
    // Pixel (12, 12) is the middle of the image, which covers 11 to 13 both ways.
    EXPECT_EQ(imageShown(), 'i');
    b->perform(CM_MOUSEENTER);
    EXPECT_EQ(imageShown(), 'h');
    b->perform(CM_MOUSELEAVE);
    // The pointer has left by now, so the disabled image is checked without a hover state beside
    // it.
    b->setEnabled(false);
    EXPECT_EQ(imageShown(), 'd');
}

TEST_F(SpeedButtonTest, DisabledButtonIgnoresThePointer) {
    TskSkinSpeedButton* b = button();
    // First order: disabled before the pointer arrives, so entering must not switch the active
    // look on.
    b->setEnabled(false);
    b->perform(CM_MOUSEENTER);
    EXPECT_FALSE(b->ActiveLook);
    b->setEnabled(true);
    b->perform(CM_MOUSEENTER);
    // Second order: disabled while the pointer is over it. No leave message follows, so disabling
    // has to drop the active look itself.
    b->setEnabled(false);
    EXPECT_FALSE(b->ActiveLook);
}

TEST_F(SpeedButtonTest, ReleaseReportsMouseUpBeforeTheClick) {
    TskSkinSpeedButton* b = button();
    std::vector<std::string> events;
    b->onMouseUp = [&](Control&, MouseButton, ShiftState, int, int) { events.push_back("up"); };
    b->onClick = [&](Component&) { events.push_back("click"); };
    b->perform(CM_MOUSEENTER);
    // Press and release both lie inside the button at (2, 2), which is what makes the release a
    // click as well.
    b->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(2, 2));
    b->perform(WM_LBUTTONUP, 0, makeLParam(2, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"up", "click"}));
}

TEST_F(SpeedButtonTest, GroupsAndAccessKeys) {
    TskSkinSpeedButton* one = button();
    TskSkinSpeedButton* two = button();
    int clicks = 0;
    for (TskSkinSpeedButton* b : {one, two}) {
        // The same nonzero group index ties the two together, so pressing one lets the other up.
        b->SetGroupIndex(3);
        b->onClick = [&](Component&) { ++clicks; };
        b->perform(CM_MOUSEENTER);
    }
    one->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(2, 2));
    // No release is sent to either button, yet two clicks are counted below: a grouped button
    // clicks on the press.
    two->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(2, 2));
    EXPECT_FALSE(one->Down());
    EXPECT_TRUE(two->Down());
    EXPECT_EQ(clicks, 2);

    form->show();
    one->setCaption("&Tool");
    // The message goes to the bar, which has to offer it to its windowless buttons. The lower-case
    // 't' matches the 'T' after the ampersand, and the result 1 says that a button took the key
    // and clicked.
    EXPECT_EQ(bar->perform(CM_DIALOGCHAR, 't'), 1);
    EXPECT_EQ(clicks, 3);
}

} // namespace
