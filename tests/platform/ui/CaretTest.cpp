// The caret of self-drawn controls on the fake clock.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

#include <QWidget>

using namespace platform::ui;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

class CaretTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setBounds(100, 100, 200, 100);
        form->setColor(gfx::clWhite);
        form->show();
        app->processMessages();
    }
    void TearDown() override {
        // The caret belongs to the application and not to the form, so it has to be given up here,
        // while the form that holds it still exists.
        app->caret().destroy();
        UiTest::TearDown();
    }
    // Whether the caret's picture covers the client point in a grab of the form.
    bool blackAt(Point client) {
        // The grab shows the whole form, so the client offset is added. The form is white, so a
        // black pixel can only come from the caret.
        Point p = client + form->clientOffset();
        return form->grabImage().pixel(p.x, p.y) == gfx::clBlack;
    }
    std::unique_ptr<Form> form;
};

TEST_F(CaretTest, ACaretShowsWhereItIsPutAndBlinksOnTheClock) {
    Caret& caret = app->caret();
    caret.create(*form, 2, 14);
    caret.setPos({20, 10});
    EXPECT_FALSE(caret.visible()) << "hidden when created";
    EXPECT_FALSE(blackAt({20, 10}));
    caret.show();
    EXPECT_TRUE(caret.drawn());
    // A caret of 2 by 14 at (20,10) covers columns 20 and 21 and rows 10 to 23, so this is its
    // last pixel.
    EXPECT_TRUE(blackAt({21, 23}));
    // Each blink phase lasts 530 ms: one step turns the caret off and the next turns it on again.
    clock->advance(530);
    EXPECT_FALSE(caret.drawn());
    EXPECT_FALSE(blackAt({21, 23}));
    clock->advance(530);
    EXPECT_TRUE(caret.drawn());
    // Moved while it is drawn, so the old place must be cleared as well as the new one painted.
    caret.setPos({50, 10});
    EXPECT_TRUE(blackAt({50, 10}));
    EXPECT_FALSE(blackAt({20, 10}));
}

TEST_F(CaretTest, HidingNestsAndTheCaretGoesWithItsWindow) {
    Caret& caret = app->caret();
    auto* child = new WinControl(form.get());
    child->setParent(form.get());
    child->setBounds(0, 0, 50, 50);
    caret.create(*child, 1, 10);
    caret.show();
    // Hides are counted: after two of them the first show is not enough, and only the second
    // brings the caret back.
    caret.hide();
    caret.hide();
    caret.show();
    EXPECT_FALSE(caret.visible());
    caret.show();
    EXPECT_TRUE(caret.visible());
    // Leaves the caret in its off phase before it is hidden. Ten more phases then pass without a
    // blink, and showing it must start with the on phase instead of going on with the old one.
    clock->advance(530);
    caret.hide();
    clock->advance(5300);
    EXPECT_FALSE(caret.drawn()) << "no blinking while hidden";
    caret.show();
    EXPECT_TRUE(caret.drawn()) << "shown again at once";
    // The caret must let go of the freed window, or its owner pointer would dangle.
    delete child;
    EXPECT_EQ(caret.owner(), nullptr);
    EXPECT_FALSE(caret.visible());
}
