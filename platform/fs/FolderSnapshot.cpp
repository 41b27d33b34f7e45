/*
 * Takes a folder's listing as a map keyed by name and works out what differs between two such
 * maps. Entries are matched by name first; names found on one side only are then paired by file
 * id, which turns a loss and an arrival into one rename. Each kind is collected apart and joined
 * at the end.
 */
#include "FolderSnapshot_p.h"

#include <set>
#include <system_error>

namespace platform::fs {

FolderSnapshot snapshotOf(const std::filesystem::path& folder) {
    FolderSnapshot snapshot;
    try {
        for (FileEntry& entry : listFolder(folder))
            snapshot.emplace(entry.name.string(), std::move(entry));
    } catch (const std::system_error&) {
        // A folder deleted or made unreadable under the watcher lists as empty.
    }
    return snapshot;
}

std::vector<FolderChange> compareSnapshots(const std::filesystem::path& folder, const FolderSnapshot& before,
                                           const FolderSnapshot& after) {
    std::vector<FolderChange> renames, deletions, creations, modifications;
    std::map<std::uint64_t, std::string> createdById;
    std::set<std::string> renamedTo;
    // With before {a: id 7} and after {b: id 7}, this holds 7 -> b, and the loop below reports b
    // as renamed from a. Of two new names with one id (hard links), emplace keeps the first.
    for (const auto& [name, entry] : after)
        if (!before.count(name)) createdById.emplace(entry.fileId, name);
    for (const auto& [name, entry] : before) {
        if (after.count(name)) continue;
        const auto moved = createdById.find(entry.fileId);
        if (moved == createdById.end()) {
            deletions.push_back({FolderChangeKind::Deleted, folder / name, {}});
            continue;
        }
        renames.push_back({FolderChangeKind::Renamed, folder / moved->second, folder / name});
        // The name is noted before the erase, which ends `moved`. Erasing lets a new name answer
        // for one lost name only; a second lost name with that id counts as deleted.
        renamedTo.insert(moved->second);
        createdById.erase(moved);
    }
    for (const auto& [name, entry] : after) {
        const auto old = before.find(name);
        if (old == before.end()) {
            if (!renamedTo.count(name)) creations.push_back({FolderChangeKind::Created, folder / name, {}});
        } else if (old->second.size != entry.size || old->second.modified != entry.modified ||
                   old->second.attributes != entry.attributes) {
            modifications.push_back({FolderChangeKind::Modified, folder / name, {}});
        }
    }
    std::vector<FolderChange> changes = std::move(renames);
    for (auto* part : {&deletions, &creations, &modifications})
        changes.insert(changes.end(), part->begin(), part->end());
    return changes;
}

} // namespace platform::fs
