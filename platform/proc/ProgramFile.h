#pragma once

#include <filesystem>

namespace platform::proc {

// The absolute path of the running program's file.
std::filesystem::path programFile();

} // namespace platform::proc
