#pragma once

// Notifications the window system sends around input and placement: a
// button pressed on a child tells its parents, a press elsewhere cancels
// the focused control's modes, a form losing activation cancels its own,
// a right-button release or the menu keys ask for a context menu, and a
// window's new place is offered before it is taken.

#include "Geometry.h"
#include "Messages.h"

namespace platform::ui {

class Control;
class Form;
class WinControl;

// WM_PARENTNOTIFY to each parent of a pressed child window, nearest first.
void notifyParentsOfPress(WinControl& pressed, unsigned buttonMsg, Point screen);
// CM_CANCELMODE to the focused control of the form, naming the pressed control.
void cancelModeForPress(Control& pressed);
// WM_CANCELMODE to a form that loses the activation.
void cancelModeForDeactivation(Form& form);
// The default handling of WM_CANCELMODE: the mouse is let go, and the
// form's focused control hears CM_CANCELMODE without a sender.
void cancelMode(WinControl& window);

// LParam of WM_CONTEXTMENU asked for from the keyboard: no point.
constexpr LPARAM kContextMenuFromKeyboard = -1;
// WM_CONTEXTMENU for a right-button release, the menu key or Shift+F10;
// false when the message asks for none.
bool contextMenuFromInput(WinControl& window, const Message& message);

// WM_WINDOWPOSCHANGING with the requested bounds (parent coordinates);
// returns what the handlers left of them.
Rect windowPosChanging(WinControl& window, const Rect& requested, const Rect& old);
void windowPosChanged(WinControl& window, const Rect& placed, const Rect& old);

} // namespace platform::ui
