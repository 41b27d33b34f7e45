#pragma once

// A window procedure made of hooks over the control's own procedure. Each
// hook decides whether and when the rest of the chain runs; hooks can be
// removed in any order, even while a message is passing through them.

#include "Messages.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

using WindowProc = std::function<void(Message&)>;
using WindowHook = std::function<void(Message& message, const WindowProc& next)>;

class WindowProcChain {
public:
    using HookId = int;

    // The newest hook sees a message first.
    HookId install(WindowHook hook);
    void remove(HookId id);
    bool empty() const { return hooks_.empty(); }

    void dispatch(Message& message, const WindowProc& base) const;

private:
    struct Entry {
        HookId id;
        WindowHook hook;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    static void run(const List& list, std::size_t count, Message& message, const WindowProc& base);

    List hooks_;
    HookId nextId_ = 1;
};

} // namespace platform::ui
