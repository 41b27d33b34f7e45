#pragma once

// A shown form to place controls on, with helpers to reach their Qt widgets.

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/UiTest.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace platform::ui::testing {

class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setBounds(20, 20, 400, 300);
    }
    void TearDown() override {
        app->setExceptionReporter(nullptr); // a test's reporter may refer to its locals
        form.reset();
        UiTest::TearDown();
    }

    template <class C> C* place(int left, int top, int width, int height) {
        auto* control = new C(form.get());
        control->setParent(form.get());
        control->setBounds(left, top, width, height);
        return control;
    }

    void showWith(WinControl* focused) {
        if (focused) form->setActiveControl(focused);
        form->show();
        EXPECT_TRUE(waitUntilActive(*form)) << "the window system did not activate the form";
    }

    // The Qt widget of a given type inside a windowed control.
    template <class W> static W* qtWidget(const WinControl& control) {
        return clientWidgetOf(control)->findChild<W*>();
    }

    std::unique_ptr<Form> form;
};

} // namespace platform::ui::testing
