/*
 * Passes a message through the installed hooks from the last to the first and on to the base
 * procedure. Each hook receives a callable that continues below it, and may stop the message by
 * not calling it.
 */
#include "WindowProcChain.h"

#include <algorithm>

namespace platform::ui {

WindowProcChain::HookId WindowProcChain::install(WindowHook hook) {
    auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(hook)});
    hooks_.push_back(entry);
    return entry->id;
}

void WindowProcChain::remove(HookId id) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const auto& e) { return e->id == id; });
    if (it == hooks_.end()) return;
    (*it)->removed = true; // a dispatch in progress skips it from now on
    hooks_.erase(it);
}

void WindowProcChain::dispatch(Message& message, const WindowProc& base) const {
    if (hooks_.empty()) {
        base(message);
        return;
    }
    List snapshot = hooks_; // keeps entries alive while their hooks run
    run(snapshot, snapshot.size(), message, base);
}

void WindowProcChain::run(const List& list, std::size_t count, Message& message, const WindowProc& base) {
    // With hooks 1, 2 and 3, if 3 removes 2 before calling next, count drops from 2 to 1 and hook
    // 1 runs.
    while (count > 0 && list[count - 1]->removed)
        --count;
    if (count == 0) {
        base(message);
        return;
    }
    const Entry& entry = *list[count - 1];
    // Holds list and base by reference, so a hook must not keep next beyond the dispatch.
    WindowProc next = [&list, count, &base](Message& m) { run(list, count - 1, m, base); };
    entry.hook(message, next);
}

} // namespace platform::ui
