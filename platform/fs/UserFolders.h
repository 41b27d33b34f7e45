#pragma once

// The user's folders as the desktop names them (the XDG user folders of
// "user-dirs.dirs", with the desktop's defaults where it names none), and
// the XDG base folders of programs' data, settings and fonts.

#include <filesystem>

namespace platform::fs {

enum class UserFolder {
    Home,
    Desktop,
    Documents,
    Downloads,
    Music,
    Pictures,
    Videos,
    Templates,
    PublicShare,
    // $XDG_DATA_HOME, $XDG_CONFIG_HOME and the user's font folder.
    Data,
    Config,
    Fonts
};

// std::runtime_error when the desktop knows no such folder.
std::filesystem::path userFolder(UserFolder folder);

} // namespace platform::fs
