// Faults that show only with the window system's own grabs and pop-ups,
// driven by input injected into the X server.

#include "ControlsTest.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/Panel.h"
#include "tests/support/x_input/XInput.h"

namespace platform::ui::testing {
namespace {

using controls::ComboBox;
using controls::Panel;

class RealInputTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        input = testing_x::XInput::openForTest();
    }

    void clickAt(const Control& control, int x, int y) {
        const Point p = control.clientToScreen({x, y});
        input->click(p.x, p.y);
    }

    std::unique_ptr<testing_x::XInput> input;
};

// The press that opens a native drop-down never sees its release; the next
// click elsewhere must still reach its control, however the list closed.
TEST_F(RealInputTest, TheFirstClickAfterADropDownClosesReachesItsControl) {
    for (const char* closing : {"Escape", "Return", "outside"}) {
        SCOPED_TRACE(closing);
        auto* combo = place<ComboBox>(10, 10, 150, 22);
        combo->addItem("one");
        combo->addItem("two");
        // Its click comes from the layer's press and release, as skinned buttons' do.
        auto* button = place<Panel>(10, 200, 90, 25);
        int clicks = 0;
        button->onClick = [&](Component&) { ++clicks; };
        showWith(combo);
        clickAt(*combo, 140, 11);
        ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
        if (std::string(closing) == "outside")
            clickAt(*form, 300, 100);
        else
            input->key(closing);
        ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
        clickAt(*button, 45, 12);
        EXPECT_TRUE(waitUntil([&] { return clicks == 1; })) << "the click never reached the panel";
        delete combo;
        delete button;
    }
}

} // namespace
} // namespace platform::ui::testing
