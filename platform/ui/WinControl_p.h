#pragma once

// The Qt side of a windowed control, for the platform's own controls built
// on Qt widgets: an inner widget fills the client area and its input passes
// through the window procedure first; it gets an event only when the message
// reached the default handling. Such controls answer WM_GETDLGCODE for the
// keys their widget wants.

#include "WinControl.h"
#include "WindowBridge_p.h"

#include <memory>
#include <utility>

class QWidget;

namespace platform::ui {

WindowBridge& bridgeOf(const WinControl& control);

// The whole window, and the client area inside it.
inline QWidget* widgetOf(const WinControl& control) {
    return bridgeOf(control).host();
}
inline QWidget* clientWidgetOf(const WinControl& control) {
    return bridgeOf(control).client();
}
inline void setInnerWidget(WinControl& control, QWidget* inner) {
    bridgeOf(control).setInner(inner);
}
// Another widget of the control whose input goes through the window procedure.
inline void translateEventsOf(WinControl& control, QWidget* widget) {
    bridgeOf(control).translate(widget);
}
// A part of the control that lives as long as its window: the window still
// sends messages while the control is destroyed, and what handles them may
// reach the part.
template <class Part, class... Args> Part* makeWindowPart(WinControl& control, Args&&... args) {
    auto part = std::make_shared<Part>(std::forward<Args>(args)...);
    bridgeOf(control).keep(part);
    return part.get();
}

} // namespace platform::ui
