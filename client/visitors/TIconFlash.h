#pragma once

// Chatting-tree nodes of visitors with unread messages blink: their own
// picture and the envelope by turns, 600 ms each. Entries hold the visitor's
// ID and find its node at every tick; a visitor whose chatting node goes
// stops blinking with it.

#include "VisitorIndex.h"

#include "platform/ui/Clock.h"

#include <list>
#include <string>
#include <string_view>

namespace client {

class TVisitorManager;

class TIconFlash {
public:
    // Running from the start, on the application's clock. It takes the
    // manager's onChatingNodeGone for itself while it lives.
    explicit TIconFlash(TVisitorManager& visitors);
    ~TIconFlash();
    TIconFlash(const TIconFlash&) = delete;
    TIconFlash& operator=(const TIconFlash&) = delete;

    // Starts blinking the visitor's chatting node; nothing without one, or
    // when it blinks already.
    void Add(std::string_view visitorID);
    // Stops it blinking and gives the node its own picture back.
    void Remove(std::string_view visitorID);
    void Pause();
    void Resume();

    bool IsFlashing(std::string_view visitorID) const { return index_.find(visitorID) != nullptr; }

    static constexpr int kIntervalMs = 600;

private:
    struct Entry {
        std::string visitorID;
        std::list<Entry>::iterator self;
    };
    void tick();

    TVisitorManager& visitors_;
    platform::ui::Clock& clock_;
    platform::ui::Clock::TimerId timer_ = 0;
    int phase_ = 0;
    // In order of addition.
    std::list<Entry> entries_;
    VisitorIndex<Entry> index_;
};

} // namespace client
