#pragma once

// Watches a folder, and on request its sub-folders, and reports what changed
// on the window thread, from the window layer's event loop. Create, start
// and destroy it on the window thread. It never changes the process's
// current directory.
//
// A change is told by comparing the folder's listing before and after the
// system reports it: a name that came is Created, one that went is Deleted,
// a name that went while the same file came under another name in the same
// folder is Renamed, an entry whose size, time or attributes changed is
// Modified. Moves between two watched folders show as Deleted and Created;
// changes the system reports together are told once, after them all.

#include <filesystem>
#include <functional>
#include <memory>

namespace platform::fs {

enum class FolderChangeKind { Created, Deleted, Renamed, Modified };

struct FolderChange {
    FolderChangeKind kind;
    std::filesystem::path path;
    // The former path of a renamed entry; empty otherwise.
    std::filesystem::path oldPath;
};

class FolderWatcher {
public:
    using ChangeEvent = std::function<void(const FolderChange& change)>;

    explicit FolderWatcher(ChangeEvent onChange);
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    // Watches the folder (and every folder below it with `subtree`), in
    // place of what was watched before. std::runtime_error naming the folder
    // when it cannot be watched. Entries of a sub-folder that appears later
    // are reported as created with it.
    void start(const std::filesystem::path& folder, bool subtree);
    // Forgets the folder; changes the system still holds are dropped. Safe
    // from inside the change event, as is destroying the watcher.
    void stop();
    bool watching() const;

private:
    struct Watch;
    ChangeEvent onChange_;
    std::unique_ptr<Watch> watch_;
};

} // namespace platform::fs
