/*
 * Pushes one shared state out to linked controls and takes their clicks back. A setter that really
 * changes a value ends in changed(), which updates the controls first and calls onChange last. The
 * list holds plain pointers, so link() asks for free notification and notification() drops a
 * removed control.
 */
#include "Action.h"

#include <algorithm>

namespace platform::ui {

Action::Action(Component* owner) : Component(owner) {}

Action::~Action() {
    destroying();
    // Iterates over a copy because unlink() erases from linked_.
    for (Control* c : std::vector<Control*>(linked_))
        unlink(*c);
    destroyComponents();
}

void Action::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed();
}

void Action::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void Action::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    changed();
}

void Action::setImageIndex(int index) {
    if (index == imageIndex_) return;
    imageIndex_ = index;
    changed();
}

bool Action::execute() {
    if (!enabled_ || !onExecute) return false;
    onExecute(*this);
    return true;
}

void Action::link(Control& control) {
    // A second link of the same control does nothing, so its onClick is not replaced again.
    if (std::find(linked_.begin(), linked_.end(), &control) != linked_.end()) return;
    linked_.push_back(&control);
    control.freeNotification(this);
    control.setCaption(caption_);
    control.setEnabled(enabled_);
    control.onClick = [this](Component&) { execute(); };
    // WParam is 1 on linking and 0 when changed() sends it.
    control.perform(CM_ACTIONCHANGED, 1, reinterpret_cast<LPARAM>(this));
}

void Action::unlink(Control& control) {
    auto it = std::find(linked_.begin(), linked_.end(), &control);
    if (it == linked_.end()) return;
    linked_.erase(it);
    // The handler captured this action, so it must not outlive the link.
    control.onClick = nullptr;
    control.removeFreeNotification(this);
}

void Action::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    if (operation == Operation::Remove)
        linked_.erase(std::remove(linked_.begin(), linked_.end(), component), linked_.end());
}

void Action::changed() {
    // A copy, so a handler that links or unlinks controls cannot invalidate the loop.
    for (Control* c : std::vector<Control*>(linked_)) {
        c->setCaption(caption_);
        c->setEnabled(enabled_);
        c->perform(CM_ACTIONCHANGED, 0, reinterpret_cast<LPARAM>(this));
    }
    if (onChange) onChange(*this);
}

} // namespace platform::ui
