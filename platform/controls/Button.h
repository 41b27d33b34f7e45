#pragma once

// A push button. A default button is pressed by Enter on its form, a cancel
// button by Esc; a modal result closes a modal form with that result.

#include "DialogKeys.h"
#include "QtControl.h"

namespace platform::controls {

struct ButtonPrivate;

class Button : public QtControl {
public:
    explicit Button(ui::Component* owner);

    bool isDefault() const { return roles_.isDefault(); }
    void setDefault(bool isDefault);
    bool cancel() const { return roles_.cancel(); }
    void setCancel(bool cancel) { roles_.setCancel(cancel); }
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    // As if pressed: the click event, then the modal result.
    void press() { click(); }

protected:
    void wndProc(ui::Message& message) override;
    void click() override;

private:
    ButtonPrivate* d_; // kept by the window
    DialogKeyRoles roles_;
    int modalResult_ = ui::mrNone;
};

} // namespace platform::controls
