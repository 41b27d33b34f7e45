#pragma once

// One folder's listing by name, and the changes between two listings.

#include "FolderListing.h"
#include "FolderWatcher.h"

#include <map>
#include <string>
#include <vector>

namespace platform::fs {

using FolderSnapshot = std::map<std::string, FileEntry>;

// Empty for a folder that cannot be read (it may be gone already).
FolderSnapshot snapshotOf(const std::filesystem::path& folder);
// Renames first, then deletions, creations and modifications, each by name.
std::vector<FolderChange> compareSnapshots(const std::filesystem::path& folder, const FolderSnapshot& before,
                                           const FolderSnapshot& after);

} // namespace platform::fs
