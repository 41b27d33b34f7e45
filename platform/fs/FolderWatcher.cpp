#include "FolderWatcher.h"

#include "FolderSnapshot_p.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/inotify.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// Everything that changes a folder's listing or an entry's size, time or attributes.
constexpr std::uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                     IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

bool isBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

void noteOnce(std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

} // namespace

// The system's watch (inotify, read on the window thread through the event
// loop) and the last listing of every watched folder.
struct FolderWatcher::Watch {
    struct Folder {
        int watch;
        FolderSnapshot snapshot;
    };

    FolderWatcher& owner;
    bool subtree;
    int fd;
    QSocketNotifier* notifier;
    std::map<std::filesystem::path, Folder> folders;
    std::map<int, std::filesystem::path> folderOfWatch;
    // Cleared when the watch goes, so a report in progress stops at once.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool reporting = false;

    Watch(FolderWatcher& owner, bool subtree)
        : owner(owner), subtree(subtree), fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot watch folders");
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { readEvents(); });
    }

    ~Watch() {
        *alive = false;
        notifier->setEnabled(false);
        // The notifier may be the one reporting right now.
        if (reporting)
            notifier->deleteLater();
        else
            delete notifier;
        ::close(fd);
    }

    // Adds the folder and, for a subtree, every folder below it; the
    // entries found are reported as created when `report` is set.
    bool add(const std::filesystem::path& folder, std::vector<FolderChange>* report) {
        const int watch = ::inotify_add_watch(fd, folder.c_str(), kWatchMask);
        if (watch < 0) return false;
        folderOfWatch[watch] = folder;
        Folder& added = folders[folder] = {watch, snapshotOf(folder)};
        for (const auto& [name, entry] : added.snapshot) {
            if (report) report->push_back({FolderChangeKind::Created, folder / name, {}});
            if (subtree && entry.isDirectory()) add(folder / name, report);
        }
        return true;
    }

    void remove(const std::filesystem::path& folder) {
        for (auto it = folders.begin(); it != folders.end();) {
            if (isBelow(it->first, folder)) {
                // The system may have dropped the watch already, with its folder.
                ::inotify_rm_watch(fd, it->second.watch);
                folderOfWatch.erase(it->second.watch);
                it = folders.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Reads what the system holds and compares each folder it names once.
    void readEvents() {
        std::vector<std::filesystem::path> changed;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    // The system dropped events: every folder may have changed.
                    for (const auto& [path, folder] : folders)
                        noteOnce(changed, path);
                    continue;
                }
                if (const auto folder = folderOfWatch.find(event->wd); folder != folderOfWatch.end())
                    noteOnce(changed, folder->second);
            }
        }
        const std::shared_ptr<bool> stillAlive = alive;
        for (const std::filesystem::path& folder : changed) {
            compare(folder);
            if (!*stillAlive) return;
        }
    }

    void compare(const std::filesystem::path& folder) {
        const auto known = folders.find(folder);
        if (known == folders.end()) return;
        FolderSnapshot now = snapshotOf(folder);
        std::vector<FolderChange> changes = compareSnapshots(folder, known->second.snapshot, now);
        known->second.snapshot = std::move(now);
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
    watch_ = std::move(watch);
}

void FolderWatcher::stop() {
    watch_.reset();
}

bool FolderWatcher::watching() const {
    return watch_ != nullptr;
}

} // namespace platform::fs
