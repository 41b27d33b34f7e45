#pragma once

// The texts of the file views and the open dialog: the skin's resource
// strings when the skin has them, else the program's own.

#include <string>
#include <string_view>

namespace skin {

class TskSkinData;

std::string ShellText(const TskSkinData* skinData, std::string_view key);

} // namespace skin
