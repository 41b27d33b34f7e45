#include "Button.h"

#include "QtButtons_p.h"
#include "QtControl_p.h"
#include "platform/ui/Form.h"

#include <QPushButton>

using namespace platform::ui;

namespace platform::controls {

Button::Button(Component* owner) : QtControl(owner), button_(new QPushButton) {
    // The press comes from the widget, so keys and the mouse press it the same way.
    setControlStyle(controlStyle() & ~csClickEvents);
    setQtWidget(*this, button_);
    setTabStop(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { click(); });
}

void Button::setDefault(bool isDefault) {
    roles_.setDefault(isDefault);
    button_->setDefault(isDefault);
}

void Button::click() {
    auto token = lifeToken();
    WinControl::click();
    if (token.expired() || modalResult_ == mrNone) return;
    if (Form* form = parentForm()) form->setModalResult(modalResult_);
}

void Button::wndProc(Message& message) {
    QtControl::wndProc(message);
    showOnButton(*button_, *this, message.msg);
    if (roles_.takes(*this, message)) click();
}

} // namespace platform::controls
