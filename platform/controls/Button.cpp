#include "Button.h"

#include "QtButtons_p.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"

#include <QPushButton>

using namespace platform::ui;

namespace platform::controls {

Button::Button(Component* owner) : WinControl(owner), button_(new QPushButton) {
    // The press comes from the widget, so keys and the mouse press it the same way.
    setControlStyle(controlStyle() & ~csClickEvents);
    setInnerWidget(*this, button_);
    setTabStop(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { click(); });
}

void Button::setDefault(bool isDefault) {
    default_ = isDefault;
    button_->setDefault(isDefault);
}

void Button::click() {
    auto token = lifeToken();
    WinControl::click();
    if (token.expired() || modalResult_ == mrNone) return;
    if (Form* form = parentForm()) form->setModalResult(modalResult_);
}

void Button::wndProc(Message& message) {
    WinControl::wndProc(message);
    showOnButton(*button_, *this, message.msg);
    if (message.msg == CM_DIALOGKEY && enabled() && visible() &&
        ((message.wParam == VK_RETURN && default_) || (message.wParam == VK_ESCAPE && cancel_))) {
        click();
        message.result = 1;
    }
}

} // namespace platform::controls
