// The edit-style combo box on a real desktop: when the focus goes elsewhere,
// what the screen shows of the combo box is what it paints.

#include "SkinnedControlTest.h"

#include "skin/controls/TskCustomEdit.h"
#include "skin/controls/TskSkinCustomComboBox.h"
#include "tests/support/x_input/XInput.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace skin::test {
namespace {

class ComboBoxFocusTest : public SkinnedControlTest {
protected:
    // The real input device is opened after the base fixture is set up, and the unique_ptr lets it
    // go with the test.
    void SetUp() override {
        SkinnedControlTest::SetUp();
        input = testing_x::XInput::openForTest();
    }
    QImage onScreen(const Control& control) {
        // The condition never holds, so this just lets events run for 300 ms and pending paints
        // reach the screen.
        waitUntil([] { return false; }, 300);
        const Point p = control.clientToScreen({0, 0});
        // Grabs the screen's own pixels without asking the control to paint, which would hide a
        // stale look. One fixed format keeps the comparison to the pixels.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, p.x, p.y, control.width(), control.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    std::unique_ptr<testing_x::XInput> input;
};

TEST_F(ComboBoxFocusTest, TheEditStyleLeavesItsFocusedLookWhenItsFormGoesInactive) {
    loadDefaultSkin();
    auto* c = place<TskSkinComboBox>(10, 10, 150, 20);
    c->AddItem("apple");
    c->SetSkinData(&skin);
    c->SetStyle(skcbEditStyle);
    showWith(c);
    const Point inEdit = c->Edit()->clientToScreen({5, 5});
    input->click(inEdit.x, inEdit.y);
    ASSERT_TRUE(waitUntil([&] { return c->Edit()->focused(); }));
    // Takes the activation away. It must not cover the combo box, or the grab would show this form
    // instead.
    Form other(nullptr);
    other.setBounds(600, 400, 200, 100);
    other.show();
    ASSERT_TRUE(waitUntilActive(other));
    const QImage shown = onScreen(*c);
    // Both the combo box and its inner edit are painted anew. The two grabs match only if the
    // first already showed the current state.
    c->invalidate();
    c->Edit()->invalidate();
    EXPECT_EQ(shown, onScreen(*c)) << "the screen kept the focused look of the combo box";
}

} // namespace
} // namespace skin::test
