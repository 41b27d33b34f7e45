#pragma once

// Moving to the desktop's trash (the XDG trash): the item goes to "files/"
// of the home trash ($XDG_DATA_HOME/Trash, by default
// ~/.local/share/Trash) under a free name, and "info/" gets a
// "<name>.trashinfo" with its original path and the deletion time, so the
// desktop's file manager can restore it.

#include <filesystem>

namespace platform::fs {

// The item's new path inside the trash. The item must lie on the home
// trash's file system: it is renamed, never copied. std::system_error
// naming the item when it cannot be moved; the trash is left as before.
std::filesystem::path moveToTrash(const std::filesystem::path& item);

// The folder whose entries are the trashed items ("files/" of the home
// trash); it may not exist yet. std::runtime_error without a home folder.
std::filesystem::path trashFolder();

} // namespace platform::fs
