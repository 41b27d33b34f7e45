/*
 * Answers questions about one shell item by mapping its absolute ID list to a name, a path, flags,
 * column texts and an icon. entry() keeps the file's stat result once it has one, and IsFolder,
 * PropertyFlags and the detail columns share it. CapabilityFlags decides whether RenameTo may go
 * ahead, and a successful rename drops the stored entry and details. LoadColumnDetails has to run
 * before DetailText. The free functions at the end turn roots and paths into ID lists and supply
 * the icons.
 */
#include "TskShellFolder.h"

#include "PathText.h"

#include "platform/fs/Rename.h"
#include "platform/fs/ShellIcons.h"
#include "platform/ui/Application.h"

#include <ctime>
#include <system_error>

#include <unistd.h>

namespace skin {

namespace {

using platform::fs::FileEntry;

constexpr unsigned kArchiveAttribute = 0x20;

bool writable(const std::filesystem::path& path) {
    // Any failure, a missing path included, counts as not writable. The check uses the process's
    // real user ID.
    return ::access(path.c_str(), W_OK) == 0;
}

std::string timeText(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // A four-digit year gives 19 characters and the terminator, which fits the 32 bytes.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::vector<std::string> detailsOf(const FileEntry& entry) {
    const bool folder = entry.isDirectory();
    // A file with attributes 0 shows "32" in the last column, a folder with attributes 0 shows
    // "0".
    const unsigned attributes = entry.attributes | (folder ? 0u : kArchiveAttribute);
    // The order must follow DetailColumn less one, as DetailText looks a text up by column - 1.
    return {folder ? std::string() : std::to_string(entry.size), ShownText(entry.name.extension()),
            folder ? std::string() : timeText(entry.modified), std::to_string(attributes)};
}

} // namespace

TskShellFolder::TskShellFolder(TItemIDList absolute, std::optional<FileEntry> entry)
    : absolute_(std::move(absolute)), entry_(std::move(entry)) {}

std::string TskShellFolder::DisplayName() const {
    // The desktop's list is empty, so it must be answered before back() is read below.
    if (absolute_.empty()) return kDesktopItem;
    if (const auto volume = VolumeOf(absolute_)) {
        switch (volume->kind) {
        case platform::fs::VolumeKind::Root:
            return kFileSystemItem;
        case platform::fs::VolumeKind::Home:
            return kHomeItem;
        default:
            return ShownText(volume->label);
        }
    }
    return ShownText(absolute_.back());
}

std::filesystem::path TskShellFolder::FileSystemPath() const {
    return FileSystemPathOf(absolute_).value_or(std::filesystem::path());
}

// A failed stat is not remembered, so the next call tries again. The pointer leads into entry_ and
// is no longer valid once RenameTo resets it.
const FileEntry* TskShellFolder::entry() const {
    if (!entry_) {
        const std::filesystem::path path = FileSystemPath();
        if (path.empty()) return nullptr;
        try {
            entry_ = platform::fs::statEntry(path);
        } catch (const std::system_error&) {
            return nullptr;
        }
    }
    return &*entry_;
}

bool TskShellFolder::IsFolder() const {
    // The desktop and its direct children count as folders without a look at the file system, so
    // this holds even for one that has no path.
    if (absolute_.size() <= 1) return true;
    const FileEntry* found = entry();
    return found && found->isDirectory();
}

bool TskShellFolder::HasSubFolders() const {
    return IsFolder() && HasAnyObject(absolute_, otFolders | otHidden);
}

unsigned TskShellFolder::CapabilityFlags() const {
    unsigned flags = kHasPropSheet;
    const std::filesystem::path path = FileSystemPath();
    if (path.empty()) return flags;
    if (IsFolder() && writable(path)) flags |= kDropTarget;
    flags |= kCanCopy | kCanLink;
    // The desktop's own children and the volumes stand for fixed places.
    const bool fixed = absolute_.size() <= 1 || (absolute_.size() == 2 && absolute_.front() == kComputerItem);
    // Deleting, moving and renaming change the parent's listing, so the parent must be writable,
    // not the item. Under the computer item, a list of two IDs is fixed, while one of three can
    // get these flags.
    if (!fixed && writable(path.parent_path())) flags |= kCanDelete | kCanMove | kCanRename;
    return flags;
}

unsigned TskShellFolder::PropertyFlags() const {
    const std::filesystem::path path = FileSystemPath();
    if (path.empty()) return 0;
    unsigned flags = kFileSystem;
    if (IsFolder()) flags |= kFileSystemAncestor;
    std::error_code error;
    // Looks at the link itself, not its target. With the error argument a failure does not throw
    // and just leaves the flag off.
    if (std::filesystem::is_symlink(path, error)) flags |= kLink;
    if (const FileEntry* found = entry()) {
        if (found->attributes & platform::fs::faHidden) flags |= kHidden;
        if (found->attributes & platform::fs::faReadOnly) flags |= kReadOnly;
    }
    return flags;
}

bool TskShellFolder::RenameTo(const std::string& name) {
    if (!(CapabilityFlags() & kCanRename)) return false;
    const std::filesystem::path newName = PathFromGbk(name);
    const std::filesystem::path path = FileSystemPath();
    // Only a single name is accepted: "a/b" has a parent path and would move the item to another
    // folder instead of renaming it.
    if (newName.empty() || newName.has_parent_path() || newName == "." || newName == "..")
        throw std::runtime_error("Rename to " + name + " failed");
    try {
        platform::fs::renameNoReplace(path, path.parent_path() / newName);
    } catch (const std::system_error&) {
        throw std::runtime_error("Rename to " + name + " failed");
    }
    // The list takes the native name, not the GBK text as typed, because FileSystemPath builds the
    // path from these IDs.
    absolute_.back() = newName.native();
    // The entry and the details still describe the old name; both are read again when next needed.
    entry_.reset();
    details_.reset();
    return true;
}

void TskShellFolder::LoadColumnDetails(int count) {
    // A request for no more columns than are loaded keeps the old texts; a larger one builds the
    // whole set again.
    if (details_ && static_cast<int>(details_->size()) >= count) return;
    details_.emplace();
    const FileEntry* found = entry();
    const std::vector<std::string> texts = found ? detailsOf(*found) : std::vector<std::string>();
    for (int column = 1; column <= count; ++column) {
        const auto index = static_cast<std::size_t>(column - 1);
        // With a count of 6 this stores the four known texts and two empty ones; without an entry
        // all six are empty.
        details_->push_back(index < texts.size() ? texts[index] : std::string());
    }
}

std::string TskShellFolder::DetailText(int column) const {
    if (!details_) throw std::logic_error(DisplayName() + ": Missing call to LoadColumnDetails");
    if (column < 1 || column > static_cast<int>(details_->size())) return {};
    return (*details_)[static_cast<std::size_t>(column - 1)];
}

FileEntry TskShellFolder::FindData() const {
    try {
        // Reads the file system afresh and leaves entry_ alone, so the result can be newer than
        // what the other methods report.
        return platform::fs::statEntry(FileSystemPath());
    } catch (const std::system_error& error) {
        throw EInvalidPath("Unable to retrieve folder details for \"" + DisplayName() + "\". Error code $" +
                           std::to_string(error.code().value()));
    }
}

int ShellIconIndex(platform::fs::ShellIcons& icons, const TskShellFolder& folder, bool open) {
    // A volume's own icon comes before the one for its path. An item with neither volume nor path
    // falls back to the general folder icon.
    if (const auto volume = VolumeOf(folder.AbsoluteID())) return icons.namedIconIndex(volume->iconName);
    const std::filesystem::path path = folder.FileSystemPath();
    if (path.empty())
        return open ? platform::fs::ShellIcons::kOpenFolderIcon : platform::fs::ShellIcons::kFolderIcon;
    return icons.iconIndex(path, open);
}

platform::fs::ShellIcons& SharedShellIcons() {
    platform::ui::Application& application = platform::ui::Application::instance();
    if (auto* icons = platform::ui::findOwned<platform::fs::ShellIcons>(&application)) return *icons;
    // The application owns the new object, and later calls find it there, so callers must not
    // delete it.
    return *new platform::fs::ShellIcons(&application);
}

TItemIDList FolderIDListOfPath(const std::filesystem::path& path) {
    std::error_code error;
    // A path whose status cannot be read makes is_directory return false and ends in the same
    // exception as a path that is no folder.
    if (!path.is_absolute() || !std::filesystem::is_directory(path, error))
        throw EInvalidPath("Error setting path: \"" + ShownText(path) + "\"");
    return IDListOfPath(path);
}

TItemIDList OpenRootFolder(const TRoot& root) {
    if (auto list = ParseRoot(root)) return std::move(*list);
    throw std::runtime_error("Error setting path: \"" + ShownText(root) + "\"");
}

} // namespace skin
