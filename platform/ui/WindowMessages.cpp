#include "WindowMessages.h"

#include "platform/text/Gbk.h"

#include <map>
#include <mutex>
#include <string>

namespace platform::ui {

unsigned registerWindowMessage(std::string_view name) {
    constexpr unsigned kFirst = 0xC000, kLast = 0xFFFF;
    static std::mutex mutex;
    static std::map<std::string, unsigned> registered;
    if (name.empty()) return 0;
    std::lock_guard lock(mutex);
    std::string key = text::asciiUpper(name);
    auto it = registered.find(key);
    if (it != registered.end()) return it->second;
    unsigned next = kFirst + static_cast<unsigned>(registered.size());
    if (next > kLast) return 0;
    registered.emplace(std::move(key), next);
    return next;
}

} // namespace platform::ui
