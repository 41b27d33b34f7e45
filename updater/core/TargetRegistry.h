#pragma once

// Where the registry held install folders, a small INI file beside the
// program answers instead: one [key path] section per key, name=value lines.

#include "platform/ini/IniFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

class TargetRegistry {
public:
    explicit TargetRegistry(std::filesystem::path file);

    // The value's data; nullopt when the key or the value is missing.
    std::optional<std::string> readString(std::string_view keyPath, std::string_view valueName) const;

private:
    platform::ini::IniFile file_;
};

} // namespace updater
