#pragma once

// Records the messages that reach window procedures, for tests that check
// message sequences. Each message is recorded as it enters the procedure,
// before any hook.

#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

class Control;

class MessageSpy {
public:
    struct Entry {
        const Control* target;
        std::string targetName;
        Message message;
    };

    // Records messages of the listed numbers only, or every message when empty.
    explicit MessageSpy(std::vector<unsigned> only = {});
    ~MessageSpy();
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;

    void record(const Control& target, const Message& message);
    const std::vector<Entry>& entries() const { return entries_; }
    // The message numbers that reached one control, in order.
    std::vector<unsigned> messagesTo(const Control& target) const;
    void clear() { entries_.clear(); }

private:
    std::vector<unsigned> only_;
    std::vector<Entry> entries_;
    Application::ObserverId observer_;
};

} // namespace platform::ui
