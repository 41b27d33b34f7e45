#pragma once

// Esc leaves a dialog as its frame's close button does, once no control of
// the dialog took the key: for the dialogs whose way out is no skinned button
// marked Cancel (a speed button, or the frame alone).

#include "platform/ui/Form.h"

namespace client {

inline void CloseOnEscape(platform::ui::Form& form) {
    namespace ui = platform::ui;
    form.hookWindowProc([&form](ui::Message& m, const ui::WindowProc& next) {
        next(m);
        if (m.msg != ui::CM_DIALOGKEY || m.wParam != ui::VK_ESCAPE || m.result != 0) return;
        m.result = 1;
        form.close();
    });
}

} // namespace client
