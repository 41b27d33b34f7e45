// The scroll box: bars for children beyond its client area, scrolling them,
// and the position kept within the content.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/WinControl_p.h"

#include <QScrollBar>
#include <QStyle>
#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;

class ScrollBoxTest : public UiTest {
protected:
    // The form owns the box and the box owns the child through their constructor arguments, so the
    // fixture deletes neither. The form is not shown, which matters for how the tests ask about
    // visibility.
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setBounds(0, 0, 400, 400);
        box = new ScrollBox(form.get());
        box->setParent(form.get());
        box->setBounds(0, 0, 200, 150);
        child = new Control(box);
        child->setParent(box);
        child->setBounds(0, 0, 100, 100);
    }
    // Finds the bar among the Qt widgets below the box. The tests use the result without a null
    // check, even when no bar is needed, so the box must keep both bars in existence and merely
    // hide them.
    QScrollBar* bar(Qt::Orientation orientation) {
        for (auto* b : widgetOf(*box)->findChildren<QScrollBar*>())
            if (b->orientation() == orientation) return b;
        return nullptr;
    }

    std::unique_ptr<Form> form;
    ScrollBox* box = nullptr;
    Control* child = nullptr;
};

TEST_F(ScrollBoxTest, BarsTakeRoomOnlyForContentBeyondTheClientArea) {
    struct Case {
        Size content;
        bool horizontal, vertical;
    };
    // The thickness of a bar depends on the Qt style in use, so it is asked for and not written as
    // a number.
    const int extent = bar(Qt::Vertical)->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Content of exactly 200 x 150 needs no bar; one pixel more does. If a bar were 16 thick, the
    // fourth case would be 201 x 135: it fits the full height of 150, but not the 134 left under a
    // horizontal bar.
    const Case cases[] = {
        {{200, 150}, false, false},
        {{201, 100}, true, false},
        {{100, 151}, false, true},
        // The horizontal bar's room makes the vertical one needed.
        {{201, 150 - extent + 1}, true, true},
        {{400, 300}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.content.width) + "x" + std::to_string(c.content.height));
        child->setBounds(0, 0, c.content.width, c.content.height);
        EXPECT_EQ(box->horizontalBarShown(), c.horizontal);
        EXPECT_EQ(box->verticalBarShown(), c.vertical);
        // Each bar takes room across its direction: the vertical one narrows the client area, the
        // horizontal one lowers it.
        EXPECT_EQ(sizeOf(box->clientRect()),
                  (Size{200 - (c.vertical ? extent : 0), 150 - (c.horizontal ? extent : 0)}));
        // isVisibleTo tells whether the bar would show if the box did. Plain isVisible would be
        // false here for both bars, as the form has not been shown.
        EXPECT_EQ(bar(Qt::Horizontal)->isVisibleTo(widgetOf(*box)), c.horizontal);
        EXPECT_EQ(bar(Qt::Vertical)->isVisibleTo(widgetOf(*box)), c.vertical);
    }
}

TEST_F(ScrollBoxTest, TheBarsScrollTheChildrenWithinTheContent) {
    child->setBounds(0, 0, 400, 300);
    const Size client = sizeOf(box->clientRect());
    // The furthest position is the content less the client area, which the two bars have already
    // made smaller.
    const Point end{400 - client.width, 300 - client.height};
    EXPECT_EQ(bar(Qt::Horizontal)->maximum(), end.x);
    EXPECT_EQ(bar(Qt::Vertical)->maximum(), end.y);

    // Setting the Qt bar's value takes the way a user's drag does, from the bar to the box;
    // scrollTo below goes the other way and must update the bar.
    bar(Qt::Vertical)->setValue(30);
    EXPECT_EQ(box->scrollPosition(), (Point{0, 30}));
    // Scrolling changes the child's real bounds: at position 30 its top is -30.
    EXPECT_EQ(child->boundsRect().topLeft(), (Point{0, -30}));

    box->scrollTo({5000, 5000});
    EXPECT_EQ(box->scrollPosition(), end);
    EXPECT_EQ(child->boundsRect().topLeft(), (Point{-end.x, -end.y}));
    EXPECT_EQ(bar(Qt::Horizontal)->value(), end.x);

    // Content that shrinks back into the box scrolls back with it.
    child->setBounds(child->left(), child->top(), 100, 100);
    // The child was resized at its scrolled place, (-end.x, -end.y), so the box must shift it back
    // to the origin as well as reset its own position.
    EXPECT_EQ(box->scrollPosition(), (Point{}));
    EXPECT_EQ(child->boundsRect().topLeft(), (Point{}));
    EXPECT_FALSE(box->horizontalBarShown() || box->verticalBarShown());
}
