#pragma once

// The default and cancel roles every kind of push button can take on its
// form: Enter presses the default button, Esc the cancel button, both
// arriving as CM_DIALOGKEY from the form.

#include "platform/ui/Control.h"

namespace platform::controls {

class DialogKeyRoles {
public:
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool cancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }

    // True for a CM_DIALOGKEY the enabled, shown button must answer by
    // clicking; the message's result is then 1, so the key goes no further.
    bool takes(const ui::Control& button, ui::Message& message) const;

private:
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace platform::controls
