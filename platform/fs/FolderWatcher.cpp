#include "FolderWatcher.h"

#include "FolderSnapshot_p.h"
#include "QtPath_p.h"

#include <QFileSystemWatcher>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace platform::fs {

namespace {

bool isBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

} // namespace

// The system watch and the last listing of every watched folder.
struct FolderWatcher::Watch {
    FolderWatcher& owner;
    bool subtree;
    QFileSystemWatcher* qt = new QFileSystemWatcher;
    std::map<std::filesystem::path, FolderSnapshot> folders;
    // Cleared when the watch goes, so a report in progress stops at once.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool reporting = false;

    Watch(FolderWatcher& owner, bool subtree) : owner(owner), subtree(subtree) {}

    ~Watch() {
        *alive = false;
        // The system watch may be the one reporting right now.
        if (reporting) {
            qt->disconnect();
            qt->deleteLater();
        } else {
            delete qt;
        }
    }

    // Adds the folder and, for a subtree, every folder below it; the
    // entries found are reported as created when `report` is set.
    bool add(const std::filesystem::path& folder, std::vector<FolderChange>* report) {
        if (!qt->addPath(qtPath(folder))) return false;
        FolderSnapshot& snapshot = folders[folder] = snapshotOf(folder);
        for (const auto& [name, entry] : snapshot) {
            if (report) report->push_back({FolderChangeKind::Created, folder / name, {}});
            if (subtree && entry.isDirectory()) add(folder / name, report);
        }
        return true;
    }

    void remove(const std::filesystem::path& folder) {
        for (auto it = folders.begin(); it != folders.end();) {
            if (isBelow(it->first, folder)) {
                qt->removePath(qtPath(it->first));
                it = folders.erase(it);
            } else {
                ++it;
            }
        }
    }

    void changed(const std::filesystem::path& folder) {
        const auto known = folders.find(folder);
        if (known == folders.end()) return;
        FolderSnapshot now = snapshotOf(folder);
        std::vector<FolderChange> changes = compareSnapshots(folder, known->second, now);
        known->second = std::move(now);
        if (subtree) followFolders(changes);
        report(changes);
    }

    // Keeps the watched set in step with the sub-folders that came and went.
    void followFolders(std::vector<FolderChange>& changes) {
        std::vector<FolderChange> found;
        for (const FolderChange& change : changes) {
            if (change.kind == FolderChangeKind::Deleted || change.kind == FolderChangeKind::Renamed)
                remove(change.kind == FolderChangeKind::Deleted ? change.path : change.oldPath);
            if ((change.kind == FolderChangeKind::Created || change.kind == FolderChangeKind::Renamed) &&
                std::filesystem::is_directory(change.path))
                add(change.path, change.kind == FolderChangeKind::Created ? &found : nullptr);
        }
        changes.insert(changes.end(), found.begin(), found.end());
    }

    void report(const std::vector<FolderChange>& changes) {
        const std::shared_ptr<bool> stillAlive = alive;
        FolderWatcher& watcher = owner;
        reporting = true;
        for (const FolderChange& change : changes) {
            watcher.onChange_(change);
            if (!*stillAlive) return;
        }
        reporting = false;
    }
};

FolderWatcher::FolderWatcher(ChangeEvent onChange) : onChange_(std::move(onChange)) {
    if (!onChange_) throw std::invalid_argument("a folder watcher needs a change event");
}

FolderWatcher::~FolderWatcher() = default;

void FolderWatcher::start(const std::filesystem::path& folder, bool subtree) {
    stop();
    std::filesystem::path absolute = std::filesystem::absolute(folder).lexically_normal();
    if (absolute.has_parent_path() && absolute.filename().empty()) absolute = absolute.parent_path();
    auto watch = std::make_unique<Watch>(*this, subtree);
    if (!watch->add(absolute, nullptr))
        throw std::runtime_error("cannot watch the folder \"" + absolute.string() + "\"");
    Watch* w = watch.get();
    QObject::connect(w->qt, &QFileSystemWatcher::directoryChanged, w->qt,
                     [w](const QString& path) { w->changed(nativePath(path)); });
    watch_ = std::move(watch);
}

void FolderWatcher::stop() {
    watch_.reset();
}

bool FolderWatcher::watching() const {
    return watch_ != nullptr;
}

} // namespace platform::fs
