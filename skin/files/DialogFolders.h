#pragma once

// Where the open dialog starts, and its New Folder step.

#include <filesystem>

namespace skin {

// The folder of `fileName` when it names one that exists; else `initialDir`
// when it exists; else the program's folder. Relative paths are taken from
// the program's folder.
std::filesystem::path DialogStartFolder(const std::filesystem::path& fileName,
                                        const std::filesystem::path& initialDir,
                                        const std::filesystem::path& programFolder);

// Creates `name` in the folder unless an entry of that name exists; true
// when it made one. std::system_error naming the folder when it cannot.
bool CreateNewFolder(const std::filesystem::path& folder, const std::filesystem::path& name);

} // namespace skin
