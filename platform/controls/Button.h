#pragma once

// A push button. A default button is pressed by Enter on its form, a cancel
// button by Esc; a modal result closes a modal form with that result.

#include "platform/ui/WinControl.h"

class QPushButton;

namespace platform::controls {

class Button : public ui::WinControl {
public:
    explicit Button(ui::Component* owner);

    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);
    bool cancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    // As if pressed: the click event, then the modal result.
    void press() { click(); }

protected:
    void wndProc(ui::Message& message) override;
    void click() override;

private:
    QPushButton* button_;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = ui::mrNone;
};

} // namespace platform::controls
