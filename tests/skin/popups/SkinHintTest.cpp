// The skinned hint: which component decides, where the window goes, its
// size and look without a skin, the delayed hint at the cursor, and the
// cursor's height from its mask.

#include "skin/popups/TskSkinHint.h"
#include "skin/popups/TskSkinHintWindow.h"

#include "PopupSkin.h"
#include "platform/gfx/TextRender.h"
#include "platform/ui/Form.h"
#include "skin/draw/SkinText.h"
#include "tests/support/skin_test/PixelArt.h"
#include "tests/support/ui_test/UiTest.h"

using namespace platform::ui;
using skin::TskSkinHint;

namespace {

// Gives each test a main form, because only the hint components of that form are considered when a
// hint is to be shown.
class SkinHintTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = new Form(app);
        app->setMainForm(form);
    }
    void TearDown() override {
        // Detached first, so that the application is not left with a main form that no longer
        // exists.
        app->setMainForm(nullptr);
        delete form;
        UiTest::TearDown();
    }
    // The default font is what a hint window uses without a skin, so sizes and pixels measured
    // with it can be compared with the window's.
    platform::gfx::Font font() const { return platform::gfx::Font{}; }
    Size textSize(const std::string& text) const {
        return {skin::MeasureWideTextWidth(font(), platform::gfx::gbkToWide(text)),
                skin::MeasureWideTextHeight(font(), platform::gfx::gbkToWide(text))};
    }

    Form* form = nullptr;
};

TEST_F(SkinHintTest, OnlyAnActiveComponentOfTheMainFormShowsHints) {
    auto* hint = new TskSkinHint(form);
    hint->SetActive(false);
    // The text goes straight to the component's own window, yet that window still asks for an
    // active component and stays hidden without one.
    hint->OwnHintWindow().ShowHintText({10, 10, 10, 10}, "tip");
    EXPECT_FALSE(hint->OwnHintWindow().visible());

    auto* other = new Form(app);
    auto* elsewhere = new TskSkinHint(other);
    elsewhere->OwnHintWindow().ShowHintText({10, 10, 10, 10}, "tip");
    EXPECT_FALSE(elsewhere->OwnHintWindow().visible()) << "components of other forms never count";
    delete other;

    // Same component, window and text as at the start: the switch alone makes the difference.
    hint->SetActive(true);
    hint->OwnHintWindow().ShowHintText({10, 10, 10, 10}, "tip");
    EXPECT_TRUE(hint->OwnHintWindow().visible());
}

TEST_F(SkinHintTest, SwitchingOneOnSwitchesTheOthersOffAndTheFirstActiveDraws) {
    auto* first = new TskSkinHint(form);
    auto* second = new TskSkinHint(form);
    // Creating a second component does not switch the first one off; only `SetActive(true)` does
    // that.
    EXPECT_EQ(skin::FindActiveSkinHint(), first) << "both on as created: the lower index";
    second->SetActive(true);
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(skin::FindActiveSkinHint(), second);
}

TEST_F(SkinHintTest, WithoutSkinTheWindowIsTheTextPlusFourFramedWithTheTextAtTwo) {
    auto* hint = new TskSkinHint(form);
    auto& window = hint->OwnHintWindow();
    window.ShowHintText({100, 50, 100, 50}, "Tip");
    Size t = textSize("Tip");
    // Two pixels on each side of the text, of which the outermost is the frame line and the next
    // is background.
    EXPECT_EQ(window.boundsRect(), (Rect{100, 50, 100 + t.width + 4, 50 + t.height + 4}));
    platform::gfx::Bitmap image(window.width(), window.height());
    window.PaintTo(image);
    EXPECT_EQ(image.pixel(0, 0), platform::gfx::colorToRGB(platform::gfx::clBtnShadow));
    EXPECT_EQ(image.pixel(window.width() - 1, window.height() - 1),
              platform::gfx::colorToRGB(platform::gfx::clBtnShadow));
    EXPECT_EQ(image.pixel(1, 1), platform::gfx::colorToRGB(platform::gfx::clInfoBk));
    // The expected text is drawn here with the same font and colours, so the comparison does not
    // depend on which fonts the machine has.
    platform::gfx::Bitmap text(t.width, t.height);
    text.fill(platform::gfx::clInfoBk);
    platform::gfx::Font f = font();
    f.color = platform::gfx::clInfoText;
    Rect box{0, 0, t.width, t.height};
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next letter.
    skin::DrawSkinText(text, f, u"Tip", box, skin::DT_NOPREFIX);
    // ASSERT ends the test at the first wrong pixel, which avoids a message for each further one.
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            ASSERT_EQ(image.pixel(x + 2, y + 2), text.pixel(x, y)) << x << "," << y;
}

TEST_F(SkinHintTest, AHintPastTheScreensEdgeFlipsToTheOtherSideOfThePoint) {
    auto* hint = new TskSkinHint(form);
    auto& window = hint->OwnHintWindow();
    // Shown once at a harmless place just to learn the window's size, from which the expected
    // positions are computed.
    window.ShowHintText({10, 10, 10, 10}, "Tip");
    int w = window.width(), h = window.height();
    struct Case {
        Point at;
        Point expected;
    };
    // From x 1020 the window would pass the edge at 1024, so its right edge goes 2 pixels left of
    // the point. Each direction flips on its own; the last case flips both.
    const Case cases[] = {
        {{1020, 10}, {1020 - w - 2, 10}},
        {{10, 760}, {10, 760 - h - 2}},
        {{1020, 760}, {1020 - w - 2, 760 - h - 2}},
    };
    for (const Case& c : cases) {
        window.ShowHintText({c.at.x, c.at.y, c.at.x, c.at.y}, "Tip");
        EXPECT_EQ(window.boundsRect().topLeft(), c.expected);
    }
}

TEST_F(SkinHintTest, TheDelayedHintShowsTheLastTextOncePausedAtTheCursorAndHidesAgain) {
    app->setHintPause(500);
    app->setHintHidePause(2500);
    // With no mask the cursor's full height of 32 counts, which puts the hint at y 100 + 32 below.
    desktop->setCursorShape({{32, 32}, {}, {0, 0}});
    desktop->setCursorPos({200, 100});
    auto* hint = new TskSkinHint(form);
    auto& window = hint->OwnHintWindow();
    hint->ShowHintDelayed("first");
    clock->advance(300);
    // Replaces the waiting text and starts the pause anew: 799 ms after the first call nothing
    // shows yet, and at 800, which is 500 after this one, the hint appears.
    hint->ShowHintDelayed("second");
    clock->advance(499);
    EXPECT_FALSE(window.visible());
    clock->advance(1);
    ASSERT_TRUE(window.visible());
    EXPECT_EQ(window.caption(), "second");
    EXPECT_EQ(window.boundsRect().topLeft(), (Point{200, 100 + 32}));
    // The hide pause counts from the moment the hint appeared.
    clock->advance(2500);
    EXPECT_FALSE(window.visible());

    hint->ShowHintDelayed("third");
    clock->advance(100);
    hint->HideHint();
    clock->advance(5000);
    EXPECT_FALSE(window.visible());
}

TEST(CursorHeightMargin, CountsFromTheHotSpotToTheLowestCoveredLine) {
    struct Case {
        const char* name;
        std::vector<std::string> mask;
        Point hotSpot;
        int expected;
    };
    const Case cases[] = {
        {"arrow", {"#...", "##..", "###.", "#...", "....", "...."}, {0, 0}, 3},
        {"hot spot lower", {"....", ".#..", "###.", ".#..", "....", "...."}, {1, 2}, 1},
        {"nothing covered", {"....", "...."}, {0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skin::CursorHeightMargin({{32, 32}, skintest::fromArt(c.mask), c.hotSpot}), c.expected)
            << c.name;
    // The hot spot's 3 pixels are not taken off here.
    EXPECT_EQ(skin::CursorHeightMargin({{24, 24}, {}, {3, 3}}), 24) << "an unknown mask: the cursor's height";
}

} // namespace

namespace {

class SkinnedHintTest : public SkinHintTest {};

TEST_F(SkinnedHintTest, AShortTextTakesTheHintPictureWithTheTextInTheMiddleOfItsClientArea) {
    // The component gets a pointer into this object, so the skin must stay alive while the
    // component does; the test deletes the component before the skin goes out of scope.
    skin::testing::PopupSkin skin("hint");
    auto* hint = new TskSkinHint(form);
    hint->SetSkinData(&skin.data);
    auto& window = hint->OwnHintWindow();
    window.ShowHintText({100, 50, 100, 50}, "i");
    // A text this short leaves the picture at its own size of 40 x 30.
    EXPECT_EQ(window.boundsRect(), (Rect{100, 50, 140, 80}));
    platform::gfx::Bitmap image(window.width(), window.height());
    window.PaintTo(image);
    EXPECT_EQ(image.pixel(1, 1), skin::testing::kHintBorder);
    // The text's ink lies around the middle of the client area (4, 4, 36, 26).
    int left = 40, right = -1, top = 30, bottom = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (image.pixel(x, y) != skin::testing::kHintInside &&
                image.pixel(x, y) != skin::testing::kHintBorder) {
                // Collects the bounds of the pixels that have neither picture colour. The start
                // values are inside out, so without any ink `right` stays -1 and the check below
                // catches it.
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no text drawn";
    // The client area's middle is (4 + 36) / 2 = 20. The tolerance is there because a letter's ink
    // need not sit exactly in the middle of its measured width.
    EXPECT_NEAR((left + right) / 2.0, 20, 3);
    EXPECT_GT(top, 4);
    EXPECT_LT(bottom, 26);

    // The component keeps its pointer to the data, but the window must go back to the plain look
    // as soon as the data counts as empty.
    skin.data.Empty = true;
    window.PaintTo(image);
    EXPECT_EQ(image.pixel(0, 0), platform::gfx::colorToRGB(platform::gfx::clBtnShadow)) << "an emptied skin";
    skin.data.Empty = false;

    // A window of the application's own forgets the component that drew it.
    skin::TskSkinHintWindow shared(nullptr);
    // This window has no component of its own and picks up the active one when it shows a hint.
    shared.ShowHintText({10, 10, 10, 10}, "i");
    ASSERT_EQ(shared.ActiveSkinHint(), hint);
    // The window outlives the component here, so its reference has to be cleared, or the next
    // paint would use a deleted object.
    delete hint;
    EXPECT_EQ(shared.ActiveSkinHint(), nullptr);
    EXPECT_EQ(shared.LookSkinData(), nullptr);
    // Painting must still work with no component and no skin left.
    shared.PaintTo(image);
}

} // namespace
