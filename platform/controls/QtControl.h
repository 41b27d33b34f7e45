#pragma once

// The base of every control over a Qt widget. The widget shows the control's
// colour and font (with the font's colour), never opens a menu of its own
// (a right click reaches the window procedure and brings WM_CONTEXTMENU),
// and can leave its background to the control: transparent, it paints only
// its text over what WM_ERASEBKGND and WM_PAINT (paintWindow) painted under it.

#include "platform/ui/WinControl.h"

namespace platform::controls {

struct QtControlPrivate;

class QtControl : public ui::WinControl {
public:
    explicit QtControl(ui::Component* owner);
    ~QtControl() override;

    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    // The selection shows only while the control has the focus. Off by
    // default; the text controls turn it on.
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool hide);

protected:
    void wndProc(ui::Message& message) override;

private:
    friend struct QtControlPrivate;
    void applyLook();

    QtControlPrivate* d_; // kept by the window
    bool transparent_ = false;
    bool hideSelection_ = false;
};

} // namespace platform::controls
