/*
 * Keeps the tree of owners and the mutual links between components that refer to each other. A
 * dying component first expires its life token and tells its linked components, then frees what it
 * owns, and last leaves its owner, which passes the removal down its own tree.
 */
#include "Component.h"

#include <algorithm>

namespace platform::ui {

namespace {
void eraseValue(std::vector<Component*>& list, Component* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

Component::Component(Component* owner) : self_(std::make_shared<Component*>(this)) {
    if (owner) owner->insertComponent(this);
}

// Derived destructors may have done the first two steps already; repeating them does nothing.
Component::~Component() {
    destroying();
    destroyComponents();
    if (owner_) owner_->removeComponent(this);
}

void Component::destroying() {
    if (destroying_) return;
    destroying_ = true;
    self_.reset();
    // Walks a list moved out of the member, so handlers that change links do not disturb the loop.
    auto notifies = std::move(freeNotifies_);
    freeNotifies_.clear();
    for (Component* other : notifies) {
        eraseValue(other->freeNotifies_, this);
        other->notification(this, Operation::Remove);
    }
}

void Component::destroyComponents() {
    // Reads the list afresh each time, since one deletion may take siblings with it.
    while (!components_.empty()) {
        Component* last = components_.back();
        delete last; // removes itself from components_
    }
}

void Component::insertComponent(Component* component) {
    if (component->owner_) component->owner_->removeComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    // During construction the new component is still only a Component here, as its derived part is
    // not built yet.
    notification(component, Operation::Insert);
}

void Component::removeComponent(Component* component) {
    notification(component, Operation::Remove);
    eraseValue(components_, component);
    component->owner_ = nullptr;
}

void Component::notification(Component* component, Operation operation) {
    if (operation == Operation::Remove) removeFreeNotification(component);
    // A copy: a handler may free owned components.
    auto owned = components_;
    // The lookup in the live list skips components that an earlier handler freed or removed.
    for (Component* c : owned)
        if (c != component && std::find(components_.begin(), components_.end(), c) != components_.end())
            c->notification(component, operation);
}

void Component::freeNotification(Component* other) {
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
        // Stored on both sides, so whichever goes first can clear the other's entry.
        freeNotifies_.push_back(other);
        other->freeNotifies_.push_back(this);
    }
}

void Component::removeFreeNotification(Component* other) {
    eraseValue(freeNotifies_, other);
    if (other) eraseValue(other->freeNotifies_, this);
}

void Component::endLoading() {
    // Cleared first, so setters called from loaded() take effect at once.
    loading_ = false;
    loaded();
}

} // namespace platform::ui
