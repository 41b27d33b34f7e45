/*
 * Decides whether a dialog key is meant for a button, from its roles and state; the caller does
 * the clicking.
 */
#include "DialogKeys.h"

using namespace platform::ui;

namespace platform::controls {

bool DialogKeyRoles::takes(const Control& button, Message& message) const {
    if (message.msg != CM_DIALOGKEY || !button.enabled() || !button.visible()) return false;
    const bool taken = (message.wParam == VK_RETURN && default_) || (message.wParam == VK_ESCAPE && cancel_);
    if (taken) message.result = 1;
    return taken;
}

} // namespace platform::controls
