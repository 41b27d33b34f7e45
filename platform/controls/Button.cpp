/*
 * Brings two ways of pressing together in click(): the Qt button's clicked signal, and a dialog
 * key that the button's roles accept in wndProc().
 */
#include "Button_p.h"

#include "GuardedSignal_p.h"
#include "QtButtons_p.h"
#include "QtControl_p.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

#include <QPushButton>

using namespace platform::ui;

namespace platform::controls {

Button::Button(Component* owner)
    : QtControl(owner), d_(makeWindowPart<ButtonPrivate>(*this, new QPushButton)) {
    // The press comes from the widget, so keys and the mouse press it the same way.
    setControlStyle(controlStyle() & ~csClickEvents);
    QtControlPrivate::setWidget(*this, d_->button);
    setTabStop(true);
    connectGuarded(d_->button, &QPushButton::clicked, QtControlPrivate::callbacks(*this),
                   [this] { click(); });
}

void Button::setDefault(bool isDefault) {
    roles_.setDefault(isDefault);
    d_->button->setDefault(isDefault);
}

void Button::click() {
    // The click handler may destroy this button, so the token is tested before any member is read
    // again.
    auto token = lifeToken();
    WinControl::click();
    if (token.expired() || modalResult_ == mrNone) return;
    if (Form* form = parentForm()) form->setModalResult(modalResult_);
}

void Button::wndProc(Message& message) {
    QtControl::wndProc(message);
    showOnButton(*d_->button, *this, message.msg);
    // Stays last, since the button may be gone when click() returns.
    if (roles_.takes(*this, message)) click();
}

} // namespace platform::controls
