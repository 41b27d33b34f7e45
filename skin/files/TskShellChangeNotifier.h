#pragma once

// Tells its owner that something changed in a folder, on the window thread.
// It watches while OnChange is set, with the options as they stand: a new
// root, filter or subtree choice takes effect at once. Freeing it drops
// every change not yet told.

#include "ShellNamespace.h"

#include "platform/fs/FolderWatcher.h"
#include "platform/ui/Component.h"

#include <functional>
#include <memory>

namespace skin {

enum TNotifyFilter : unsigned {
    nfFileNameChange = 0x01,
    nfDirNameChange = 0x02,
    nfAttributeChange = 0x04,
    nfSizeChange = 0x08,
    nfWriteChange = 0x10,
    nfSecurityChange = 0x20
};
using TNotifyFilters = unsigned;

class TskShellChangeNotifier : public platform::ui::Component {
public:
    using ChangeEvent = std::function<void()>;

    explicit TskShellChangeNotifier(platform::ui::Component* owner);

    TNotifyFilters NotifyFilters() const { return filters_; }
    void SetNotifyFilters(TNotifyFilters filters);
    // A root name or a path; the home folder by default (watching "/" with
    // every sub-folder would take more watches than the system gives). A
    // root without a folder in the file system (the desktop) is not watched.
    const TRoot& Root() const { return root_; }
    void SetRoot(const TRoot& root);
    bool WatchSubTree() const { return watchSubTree_; }
    void SetWatchSubTree(bool watch);
    void SetOnChange(ChangeEvent onChange);
    bool Watching() const { return watcher_ != nullptr && watcher_->watching(); }

private:
    // Watches with the current options, or stops without OnChange.
    void Start();
    bool Wanted(const platform::fs::FolderChange& change) const;

    TNotifyFilters filters_ = nfFileNameChange | nfDirNameChange;
    TRoot root_;
    bool watchSubTree_ = true;
    ChangeEvent onChange_;
    std::unique_ptr<platform::fs::FolderWatcher> watcher_;
};

} // namespace skin
