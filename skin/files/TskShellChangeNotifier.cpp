/*
 * Turns the events of a folder watcher into a plain call of the owner's handler. The setters store
 * an option and go through Start, which drops the watcher when no handler is set and otherwise
 * points it at the root's folder. An event must first pass Wanted, which tests it against the
 * filters.
 */
#include "TskShellChangeNotifier.h"

#include "NameMatch.h"

#include <system_error>

namespace skin {

namespace {

using platform::fs::FolderChange;
using platform::fs::FolderChangeKind;

// The watcher reports one Modified kind for all of these, so having any of them set lets such a
// change through.
constexpr TNotifyFilters kContentFilters =
    nfAttributeChange | nfSizeChange | nfWriteChange | nfSecurityChange;

} // namespace

TskShellChangeNotifier::TskShellChangeNotifier(platform::ui::Component* owner)
    : Component(owner), root_(HomeRoot()) {}

void TskShellChangeNotifier::SetNotifyFilters(TNotifyFilters filters) {
    filters_ = filters;
    Start();
}

void TskShellChangeNotifier::SetRoot(const TRoot& root) {
    if (FoldAscii(root) == FoldAscii(root_)) return;
    root_ = root;
    Start();
}

void TskShellChangeNotifier::SetWatchSubTree(bool watch) {
    watchSubTree_ = watch;
    Start();
}

void TskShellChangeNotifier::SetOnChange(ChangeEvent onChange) {
    onChange_ = std::move(onChange);
    Start();
}

void TskShellChangeNotifier::Start() {
    if (!onChange_) {
        watcher_.reset();
        return;
    }
    // A root that does not parse and a root without a folder both leave folder empty; the watcher
    // is then stopped but kept for a later root.
    const auto list = ParseRoot(root_);
    const auto folder = list ? FileSystemPathOf(*list) : std::nullopt;
    if (!watcher_)
        watcher_ = std::make_unique<platform::fs::FolderWatcher>([this](const FolderChange& change) {
            if (!Wanted(change) || !onChange_) return;
            // The event may free this notifier.
            const ChangeEvent event = onChange_;
            // Runs the local copy, because onChange_ would be destroyed with the notifier while it
            // was still executing.
            event();
        });
    if (!folder) {
        watcher_->stop();
        return;
    }
    watcher_->start(*folder, watchSubTree_);
}

bool TskShellChangeNotifier::Wanted(const FolderChange& change) const {
    if (change.kind == FolderChangeKind::Modified) return (filters_ & kContentFilters) != 0;
    // A name came, went or changed: a folder's or a file's, as far as can
    // still be told; a deleted entry may have been either.
    std::error_code error;
    const auto status = std::filesystem::status(change.path, error);
    if (error || !std::filesystem::exists(status))
        return (filters_ & (nfFileNameChange | nfDirNameChange)) != 0;
    // With filters of nfDirNameChange alone, a new file tests 0x02 & 0x01, gives 0 and is dropped.
    return (filters_ & (std::filesystem::is_directory(status) ? nfDirNameChange : nfFileNameChange)) != 0;
}

} // namespace skin
