#pragma once

// An action: a caption, enabled and checked states, an image index and what
// to do, shared by the controls linked to it. A linked control shows the
// action's caption and enabled state and executes the action when clicked.

#include "Component.h"
#include "Control.h"

#include <string>
#include <vector>

namespace platform::ui {

class Action : public Component {
public:
    explicit Action(Component* owner);
    ~Action() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    // In the image list of whoever shows the action; -1 for none.
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);

    // Runs onExecute while enabled; false when disabled or nothing to run.
    bool execute();
    NotifyEvent onExecute;
    // After any property changed, for linked parts that show more than a control does.
    NotifyEvent onChange;

    // The control takes the caption and enabled state now and whenever they
    // change, and its click executes the action, until unlinked or freed. It
    // hears CM_ACTIONCHANGED for the rest (the checked state).
    void link(Control& control);
    void unlink(Control& control);
    const std::vector<Control*>& linkedControls() const { return linked_; }

protected:
    void notification(Component* component, Operation operation) override;

private:
    void changed();

    std::string caption_;
    bool enabled_ = true;
    bool checked_ = false;
    int imageIndex_ = -1;
    std::vector<Control*> linked_;
};

} // namespace platform::ui
