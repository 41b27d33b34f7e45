/*
 * Registers an observer with the application for the spy's lifetime and keeps the messages that
 * pass its filter, in arrival order.
 */
#include "MessageSpy.h"

#include "platform/ui/Control.h"

#include <algorithm>

namespace platform::ui {

MessageSpy::MessageSpy(std::vector<unsigned> only)
    : only_(std::move(only)),
      observer_(Application::instance().addMessageObserver(
          [this](const Control& target, const Message& message) { record(target, message); })) {}

MessageSpy::~MessageSpy() {
    // The application may already be gone when the spy dies.
    if (auto* app = Application::current()) app->removeMessageObserver(observer_);
}

void MessageSpy::record(const Control& target, const Message& message) {
    if (!only_.empty() && std::find(only_.begin(), only_.end(), message.msg) == only_.end()) return;
    // The name is stored beside the pointer, so it stays readable after the control is destroyed.
    entries_.push_back({&target, target.name(), message});
}

std::vector<unsigned> MessageSpy::messagesTo(const Control& target) const {
    std::vector<unsigned> result;
    for (const Entry& e : entries_)
        if (e.target == &target) result.push_back(e.message.msg);
    return result;
}

} // namespace platform::ui
