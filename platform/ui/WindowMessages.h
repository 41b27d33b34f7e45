#pragma once

// Messages known by name: the same name (case ignored) gives the same
// number for the whole run, from the range 0xC000 to 0xFFFF.

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace platform::ui {

// The names registered so far; the application keeps the one of the run.
// Callable from any thread.
class WindowMessageRegistry {
public:
    // 0 when the name is empty or the range is used up.
    unsigned registerName(std::string_view name);

private:
    std::mutex mutex_;
    std::map<std::string, unsigned> registered_;
};

// Registers with the application's registry; 0 when the name is empty or the
// range is used up.
unsigned registerWindowMessage(std::string_view name);

} // namespace platform::ui
