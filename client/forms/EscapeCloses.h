#pragma once

// Esc and Enter on a dialog whose way out is no skinned button marked Cancel
// or Default (a speed button, or the frame alone), once no control of the
// dialog took the key.

#include "platform/ui/Form.h"

#include <functional>

namespace client {

// Runs `act` for the dialog key `key` that no control of the form took.
inline void OnDialogKey(platform::ui::Form& form, platform::ui::WPARAM key, std::function<void()> act) {
    namespace ui = platform::ui;
    form.hookWindowProc([key, act = std::move(act)](ui::Message& m, const ui::WindowProc& next) {
        next(m);
        if (m.msg != ui::CM_DIALOGKEY || m.wParam != key || m.result != 0) return;
        m.result = 1;
        act();
    });
}

// Esc leaves the dialog as its frame's close button does.
inline void CloseOnEscape(platform::ui::Form& form) {
    OnDialogKey(form, platform::ui::VK_ESCAPE, [&form] { form.close(); });
}

} // namespace client
