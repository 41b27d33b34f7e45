#pragma once

// One item of the shell namespace: its names, kind, flags, icon and detail
// columns. An item is its absolute ID list; everything else is read from
// the file system when asked (what the folder's listing said, when the
// item came from one). Items never change the process's current directory.

#include "ShellIDList.h"
#include "ShellNamespace.h"

#include "platform/fs/FolderListing.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::fs {
class ShellIcons;
}

namespace skin {

// A path or item that cannot be resolved.
class EInvalidPath : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Capability flags.
enum : unsigned {
    kCanCopy = 0x01,
    kCanDelete = 0x02,
    kCanLink = 0x04,
    kCanMove = 0x08,
    kCanRename = 0x10,
    kDropTarget = 0x20,
    kHasPropSheet = 0x40
};
// Property flags.
enum : unsigned {
    kHidden = 0x01,
    kLink = 0x02,
    kReadOnly = 0x04,
    kShared = 0x08,
    kFileSystem = 0x10,
    kFileSystemAncestor = 0x20
};

// The columns of the details view: name, then these four.
enum DetailColumn { kSizeColumn = 1, kTypeColumn = 2, kModifiedColumn = 3, kAttributesColumn = 4 };

class TskShellFolder {
public:
    explicit TskShellFolder(TItemIDList absolute,
                            std::optional<platform::fs::FileEntry> entry = std::nullopt);

    const TItemIDList& AbsoluteID() const { return absolute_; }
    // Levels below the desktop: 0 for the desktop itself.
    int Depth() const { return CountItemIDs(absolute_); }
    // GBK, for display only.
    std::string DisplayName() const;
    // Empty for the desktop.
    std::filesystem::path FileSystemPath() const;
    bool IsFolder() const;
    bool HasSubFolders() const;
    unsigned CapabilityFlags() const;
    unsigned PropertyFlags() const;

    // False when the item cannot be renamed. The new name (GBK, as typed)
    // must not name an existing entry: std::runtime_error "Rename to %s
    // failed" when it does or the rename fails.
    bool RenameTo(const std::string& name);

    // Loads the detail texts of columns 1 to count once; texts that cannot
    // be read are empty. Folders show no size and no time.
    void LoadColumnDetails(int count);
    // 1-based; std::logic_error "%s: Missing call to LoadColumnDetails"
    // before any load; empty for a column not loaded.
    std::string DetailText(int column) const;
    // EInvalidPath when the item has no readable entry.
    platform::fs::FileEntry FindData() const;

private:
    const platform::fs::FileEntry* entry() const;

    TItemIDList absolute_;
    mutable std::optional<platform::fs::FileEntry> entry_;
    std::optional<std::vector<std::string>> details_;
};

// The item's icon in both shared image lists.
int ShellIconIndex(platform::fs::ShellIcons& icons, const TskShellFolder& folder, bool open = false);
// The application's shared icons, made at the first call.
platform::fs::ShellIcons& SharedShellIcons();

// The item of an existing folder's absolute path; EInvalidPath "Error
// setting path: \"%s\"" for anything else.
TItemIDList FolderIDListOfPath(const std::filesystem::path& path);

// The item a root names, or std::runtime_error "Error setting path: \"%s\""
// for anything else.
TItemIDList OpenRootFolder(const TRoot& root);

} // namespace skin
