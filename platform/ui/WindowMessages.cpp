/*
 * Hands out message numbers in order of first registration, from a map keyed by the upper-cased
 * name and guarded by one lock.
 */
#include "WindowMessages.h"

#include "Application.h"
#include "platform/text/Gbk.h"

namespace platform::ui {

unsigned WindowMessageRegistry::registerName(std::string_view name) {
    constexpr unsigned kFirst = 0xC000, kLast = 0xFFFF;
    if (name.empty()) return 0;
    std::lock_guard lock(mutex_);
    std::string key = text::asciiUpper(name);
    auto it = registered_.find(key);
    if (it != registered_.end()) return it->second;
    // Entries are never removed, so the count gives the next free number: after two names, 0xC002.
    unsigned next = kFirst + static_cast<unsigned>(registered_.size());
    if (next > kLast) return 0;
    registered_.emplace(std::move(key), next);
    return next;
}

unsigned registerWindowMessage(std::string_view name) {
    return Application::instance().windowMessages().registerName(name);
}

} // namespace platform::ui
