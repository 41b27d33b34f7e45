// The arithmetic behind gauges, tool bar scrolling and folding containers.

#include "skin/controls/FoldMemory.h"
#include "skin/controls/GaugeBar.h"
#include "skin/controls/ToolBarScroll.h"

#include "platform/ui/Form.h"
#include "tests/support/ui_test/UiTest.h"

#include <gtest/gtest.h>

using namespace skin;
using platform::gfx::Rect;

namespace {

// Checks arithmetic and state that need no painting: gauge fractions and bar rectangles, the
// scroll position of an overfull tool bar, and the saved state of a folded container. The gauge
// functions keep nothing between calls. A ToolBarScroll does: each Recalculate and Step starts
// from the ScrollPos left by the call before, so the lines of a scroll test cannot be reordered.
// The fold test runs on a real form, because Fold and Unfold change the constraints and visibility
// of real controls.
TEST(GaugeBar, FractionAndPercentStayInRangeWhateverTheLimitsHold) {
    struct Case {
        int min, max, value;
        double fraction;
        int percent;
    };
    // Limits in reverse order count downwards: for 100..0 the value -20 gives -120 / -100 = 1.2,
    // cut to 1. An empty range such as 10..10 gives 0 instead of dividing by zero. Half percents
    // go to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2.
    const Case cases[] = {
        {0, 100, 50, 0.5, 50},   {0, 100, 33, 0.33, 33}, {10, 10, 10, 0.0, 0},
        {0, 100, 150, 1.0, 100}, {0, 100, -5, 0.0, 0},   {100, 0, 50, 0.5, 50},
        {100, 0, -20, 1.0, 100}, {0, 200, 1, 0.005, 0},  {0, 200, 3, 0.015, 2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GaugeFraction(c.min, c.max, c.value), c.fraction)
            << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(GaugePercent(c.min, c.max, c.value), c.percent) << c.min << ".." << c.max << " " << c.value;
    }
}

TEST(GaugeBar, BarGrowsFromTheLeftOrFromTheBottom) {
    EXPECT_EQ(GaugeBarRect({1, 1, 99, 19}, 0.5, false), (Rect{1, 1, 50, 19})) << "half of 98 pixels";
    // A vertical bar keeps its bottom and moves its top: 100 - 0.25 * 100 = 75.
    EXPECT_EQ(GaugeBarRect({0, 0, 20, 100}, 0.25, true), (Rect{0, 75, 20, 100})) << "the bottom quarter";
    EXPECT_EQ(GaugeBarRect({0, 0, 5, 20}, 0.5, false).right, 2) << "2.5 rounds to even";
    EXPECT_TRUE(GaugeBarRect({0, 0, 20, 20}, 0.0, false).isEmpty());
}

// A bar 100 pixels wide between its buttons holding six buttons of 25.
TEST(ToolBarScroll, OverflowShowsTheButtonsAndStepsStopAtBothEnds) {
    ToolBarScroll s;
    ToolBarScrollMove m = s.Recalculate(150, 100);
    EXPECT_EQ(m.buttons, ScrollButtons::Show);
    // The end is kept as the last pixel, 150 - 1, not as the width.
    EXPECT_EQ(s.ScrollContentEnd, 149);
    EXPECT_EQ(s.ScrollViewWidth, 100);

    // Step returns how far to move the children, with the opposite sign to the change in
    // ScrollPos. The children's new right edge, 150 - 30 = 120, then goes into the next
    // Recalculate.
    EXPECT_EQ(s.Step(true, 30), -30) << "the children move left by a step";
    s.Recalculate(120, 100); // they now end at 120
    EXPECT_EQ(s.LastScrollPos, 30);
    // Only 150 - 100 = 50 pixels are hidden in all and 30 are already scrolled, so 20 remain.
    EXPECT_EQ(s.Step(true, 30), -20) << "never past the content's end";
    s.Recalculate(100, 100);
    EXPECT_EQ(s.ScrollPos, 50);
    EXPECT_EQ(s.Step(true, 30), 0) << "at the end: nothing moves, the timer stops";
    EXPECT_EQ(s.Step(false, 100), 50) << "never before the start";
    EXPECT_EQ(s.ScrollPos, 0);

    m = s.Recalculate(80, 100);
    EXPECT_EQ(m.buttons, ScrollButtons::Hide) << "the content fits again";
    EXPECT_EQ(s.ScrollContentEnd, 0);
}

TEST(ToolBarScroll, AWiderBarBringsBackTheHiddenStartAndShrunkContentMeetsTheRightEdge) {
    ToolBarScroll s;
    s.Recalculate(150, 100);
    EXPECT_EQ(s.Step(true, 100), -50);
    s.NoteResize(100, 100);
    s.Recalculate(100, 100);

    s.NoteResize(100, 120);
    ToolBarScrollMove m = s.Recalculate(100, 120);
    // The content ended at 100 and the view now reaches 120. Moving the children right by 20
    // closes that gap, and ScrollPos falls from 50 to 30.
    EXPECT_EQ(m.scrollBy, 20) << "twenty pixels more room show twenty pixels more of the start";
    EXPECT_EQ(s.ScrollPos, 30);

    s.NoteResize(120, 120);
    m = s.Recalculate(95, 120); // the last button went
    // The gap is 120 - 95 = 25, which leaves 30 - 25 = 5 hidden.
    EXPECT_EQ(m.scrollBy, 25);
    EXPECT_EQ(s.ScrollPos, 5) << "the content's end meets the client's right edge";

    s.NoteResize(120, 120);
    m = s.Recalculate(20, 200);
    // The gap is 200 - 20 = 180, but only the 5 pixels hidden at the start can be given back.
    EXPECT_EQ(m.scrollBy, 5) << "everything fits: back to the start";
    EXPECT_EQ(m.buttons, ScrollButtons::Hide);
    EXPECT_EQ(s.ScrollPos, 0);
}

using FoldMemoryTest = platform::ui::testing::UiTest;

TEST_F(FoldMemoryTest, UnfoldingGivesBackTheConstraintsAndShowsEveryChild) {
    using namespace platform::ui;
    Form form(nullptr);
    auto* box = new WinControl(&form);
    box->setParent(&form);
    box->setBounds(0, 0, 100, 100);
    box->setConstraints({0, 50, 0, 0});
    auto* shown = new Control(box);
    shown->setParent(box);
    auto* hidden = new Control(box);
    hidden->setParent(box);
    hidden->hide();
    auto* freed = new Control(box);
    freed->setParent(box);

    TskFoldMemory memory;
    memory.Fold(*box);
    // The minimum of 50 has to go while folded, or the height of 20 below would be refused.
    EXPECT_EQ(box->constraints(), SizeConstraints{});
    box->setHeight(20);
    EXPECT_EQ(box->height(), 20) << "folded below the minimum";
    EXPECT_FALSE(shown->visible());
    // A child may be destroyed between Fold and Unfold, so Unfold has to cope with one that no
    // longer exists.
    delete freed;

    // The test sets the height back itself, before Unfold returns the minimum of 50.
    box->setHeight(100);
    memory.Unfold(*box);
    EXPECT_EQ(box->constraints().minHeight, 50);
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(hidden->visible()) << "a child hidden before folding shows too";
    memory.Unfold(*box);
    EXPECT_EQ(box->constraints().minHeight, 50) << "a second unfold writes nothing";
}

} // namespace
