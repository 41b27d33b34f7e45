// Size constraints with their event, aligning switched off and on, and
// children moved together by an offset.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;

// Changes sizes, constraints and offsets on forms and compares the bounds that come out, mostly
// right after the call. Each test builds its own form on the stack and never shows it, so layout
// here does not depend on a visible window. The fixture adds nothing to UiTest.
class LayoutSwitchesTest : public UiTest {};

TEST_F(LayoutSwitchesTest, ConstraintsKeepEveryNewSizeWithinTheirLimits) {
    struct Case {
        SizeConstraints limits;
        Size asked;
        Size got;
    };
    const Case cases[] = {
        {{100, 50, 0, 0}, {80, 40}, {100, 50}},      // minimums
        {{0, 0, 300, 200}, {400, 250}, {300, 200}},  // maximums
        {{100, 50, 300, 200}, {150, 60}, {150, 60}}, // within
        {{0, 0, 0, 0}, {5, 5}, {5, 5}},              // none
    };
    for (const Case& c : cases) {
        // A new form for each case, so limits from one row cannot affect the next. The limits read
        // minimum width and height, then maximum width and height, and 0 means no limit.
        Form form(nullptr);
        form.setConstraints(c.limits);
        form.setBounds(10, 20, c.asked.width, c.asked.height);
        EXPECT_EQ(sizeOf(form.boundsRect()), c.got) << c.asked.width << " x " << c.asked.height;
        EXPECT_EQ(form.left(), 10);
    }
}

TEST_F(LayoutSwitchesTest, SettingConstraintsAppliesThemAndTheEventMayChangeThemForOneResize) {
    Form form(nullptr);
    form.setBounds(0, 0, 400, 300);
    // Setting limits resizes at once: the width of 400 drops to 350 without another setBounds().
    form.setConstraints({0, 0, 350, 0});
    EXPECT_EQ(form.width(), 350);

    int asked = 0;
    form.onConstrainedResize = [&asked](Control&, SizeConstraints& limits) {
        ++asked;
        limits.minHeight = 120;
    };
    // The stored maximum cuts the width from 500 to 350, and the handler's minimum lifts the
    // height from 100 to 120.
    form.setBounds(0, 0, 500, 100);
    EXPECT_EQ(sizeOf(form.boundsRect()), (Size{350, 120}));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.constraints().minHeight, 0) << "the event's change is for that resize only";

    // The size loop learns them through WM_GETMINMAXINFO.
    form.setConstraints({200, 100, 350, 0});
    // The stricter value wins on each side: the minimum width rises from 1 to 200 while 150 stays
    // above 100, and the maximum width falls from 1024 to 350 while 768 stays, as a maximum height
    // of 0 sets no limit.
    MinMaxInfo info{};
    info.minTrackSize = {1, 150};
    info.maxTrackSize = {1024, 768};
    form.perform(WM_GETMINMAXINFO, 0, toLParam(&info));
    EXPECT_EQ(info.minTrackSize, (Point{200, 150}));
    EXPECT_EQ(info.maxTrackSize, (Point{350, 768}));
}

TEST_F(LayoutSwitchesTest, AligningWaitsWhileSwitchedOffAndNests) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 200);
    auto* top = new Control(&form);
    top->setParent(&form);
    top->setBounds(0, 0, 10, 30);
    top->setAlign(Align::Top);
    EXPECT_EQ(top->width(), 300);

    // Switched off twice, so it takes two enableAlign() calls before the missed alignment is made
    // up for.
    form.disableAlign();
    form.disableAlign();
    form.setBounds(0, 0, 400, 200);
    EXPECT_EQ(top->width(), 300);
    form.enableAlign();
    EXPECT_EQ(top->width(), 300) << "still off once";
    form.enableAlign();
    EXPECT_EQ(top->boundsRect(), (Rect{0, 0, 400, 30}));
}

TEST_F(LayoutSwitchesTest, ScrollByMovesEveryChildWindowedOrNotWithoutAligning) {
    Form form(nullptr);
    form.setBounds(0, 0, 300, 100);
    auto* button = new Control(&form);
    button->setParent(&form);
    button->setBounds(10, 5, 40, 20);
    auto* edit = new WinControl(&form);
    edit->setParent(&form);
    edit->setBounds(60, 5, 80, 20);
    auto* aligned = new Control(&form);
    aligned->setParent(&form);
    aligned->setBounds(0, 0, 30, 100);
    aligned->setAlign(Align::Left);

    // The aligned child ends at -25; had the move triggered an alignment, it would be back at 0.
    // For edit the Qt widget is checked too, since a windowed control has a widget that must move
    // along with its bounds.
    form.scrollBy(-25, 0);
    EXPECT_EQ(button->boundsRect(), Rect::fromSize(-15, 5, 40, 20));
    EXPECT_EQ(edit->boundsRect(), Rect::fromSize(35, 5, 80, 20));
    EXPECT_EQ(widgetOf(*edit)->pos(), QPoint(35, 5));
    EXPECT_EQ(aligned->boundsRect(), Rect::fromSize(-25, 0, 30, 100));
}
