/*
 * Picks the folder a dialog starts in from candidates checked on disk, and creates new folders.
 */
#include "DialogFolders.h"

#include <system_error>

namespace skin {

namespace {

bool isFolder(const std::filesystem::path& path) {
    // The error code overload does not throw: a path that cannot be examined counts as no folder,
    // and the next candidate gets its turn.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

std::filesystem::path DialogStartFolder(const std::filesystem::path& fileName,
                                        const std::filesystem::path& initialDir,
                                        const std::filesystem::path& programFolder) {
    const std::filesystem::path fileFolder = fileName.parent_path();
    // A bare file name has no parent; without the first test it would resolve to programFolder and
    // initialDir would never be tried. An absolute fileFolder replaces programFolder in the join.
    if (!fileFolder.empty() && isFolder(programFolder / fileFolder))
        return (programFolder / fileFolder).lexically_normal();
    if (!initialDir.empty() && isFolder(programFolder / initialDir))
        return (programFolder / initialDir).lexically_normal();
    return programFolder;
}

bool CreateNewFolder(const std::filesystem::path& folder, const std::filesystem::path& name) {
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (std::filesystem::exists(path, error)) return false;
    if (!std::filesystem::create_directory(path, error) || error)
        throw std::system_error(error, "cannot create the folder \"" + path.string() + "\"");
    return true;
}

} // namespace skin
