#pragma once

// Messages known by name: the same name (case ignored) gives the same
// number for the whole run, from the range 0xC000 to 0xFFFF.

#include <string_view>

namespace platform::ui {

// 0 when the name is empty or the range is used up.
unsigned registerWindowMessage(std::string_view name);

} // namespace platform::ui
