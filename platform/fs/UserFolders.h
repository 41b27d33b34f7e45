#pragma once

// The user's folders as the desktop names them (the XDG user folders of
// "user-dirs.dirs", with the desktop's defaults where it names none).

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
    PublicShare
};

// std::runtime_error when the desktop knows no such folder.
std::filesystem::path userFolder(UserFolder folder);

} // namespace platform::fs
