/*
 * Translates between item ID lists, file-system paths and root names, and lists the children of an
 * item. A root goes through ParseRoot, which turns a name or path into a list; FileSystemPathOf
 * turns a list back into a path, and EnumObjects uses that path to read real folders. The desktop
 * and "Computer" have no path, so their children are put together here. No results are kept
 * between calls: volumes and user folders are asked for again when needed.
 */
#include "ShellNamespace.h"

#include "platform/fs/Trash.h"
#include "platform/fs/UserFolders.h"
#include "platform/fs/Volumes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <system_error>

namespace skin {

namespace {

using platform::fs::UserFolder;

// RootFolderOfName casts an index in this table to TRootFolder, so the names have to stay in the
// order of the enum; a new root goes to the same place in both.
constexpr std::array<const char*, 23> kRootNames = {
    "rfDesktop",        "rfMyComputer",       "rfNetwork",
    "rfRecycleBin",     "rfAppData",          "rfCommonDesktopDirectory",
    "rfCommonPrograms", "rfCommonStartMenu",  "rfCommonStartup",
    "rfControlPanel",   "rfDesktopDirectory", "rfFavorites",
    "rfFonts",          "rfInternet",         "rfPersonal",
    "rfPrinters",       "rfPrintHood",        "rfPrograms",
    "rfRecent",         "rfSendTo",           "rfStartMenu",
    "rfStartup",        "rfTemplates"};

// The error code overload keeps an unreadable or missing path from throwing; it counts as no
// folder.
std::optional<std::filesystem::path> existingFolder(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_directory(path, error)) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> userFolderPath(UserFolder folder) {
    try {
        return existingFolder(platform::fs::userFolder(folder));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// "Computer" itself is no folder of the file system: its children are.
std::optional<std::filesystem::path> topItemPath(const std::string& name) {
    if (name == kHomeItem) return userFolderPath(UserFolder::Home);
    if (name == kDesktopItem) {
        const auto desktop = userFolderPath(UserFolder::Desktop);
        // When the desktop folder is the home folder itself, "Desktop" is left out, as "Home"
        // already shows it.
        if (desktop && *desktop != userFolderPath(UserFolder::Home)) return desktop;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> rootFolderPath(TRootFolder root) {
    switch (root) {
    case TRootFolder::rfPersonal:
        return userFolderPath(UserFolder::Documents);
    case TRootFolder::rfAppData:
        return userFolderPath(UserFolder::Data);
    case TRootFolder::rfTemplates:
        return userFolderPath(UserFolder::Templates);
    case TRootFolder::rfFonts:
        return userFolderPath(UserFolder::Fonts);
    case TRootFolder::rfStartup: {
        const auto config = userFolderPath(UserFolder::Config);
        return config ? existingFolder(*config / "autostart") : std::nullopt;
    }
    case TRootFolder::rfCommonStartup:
        return existingFolder("/etc/xdg/autostart");
    // The desktop's menu of programs is its folder of application entries.
    case TRootFolder::rfPrograms:
    case TRootFolder::rfStartMenu: {
        const auto data = userFolderPath(UserFolder::Data);
        return data ? existingFolder(*data / "applications") : std::nullopt;
    }
    case TRootFolder::rfCommonPrograms:
    case TRootFolder::rfCommonStartMenu:
        return existingFolder("/usr/share/applications");
    case TRootFolder::rfRecycleBin:
        try {
            return existingFolder(platform::fs::trashFolder());
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

// With otFolders | otNonFolders (3) a hidden entry is left out, with 7 it is kept; otHidden alone
// (4) matches nothing, since the kind has to be asked for too.
bool wanted(bool folder, bool hidden, TShellObjectTypes types) {
    if (hidden && !(types & otHidden)) return false;
    return folder ? (types & otFolders) != 0 : (types & otNonFolders) != 0;
}

} // namespace

std::optional<TRootFolder> RootFolderOfName(std::string_view name) {
    for (std::size_t i = 0; i < kRootNames.size(); ++i)
        if (name == kRootNames[i]) return static_cast<TRootFolder>(i);
    return std::nullopt;
}

// {"Computer", "/", "usr", "share"} starts at "/" and appends from index 2, giving "/usr/share";
// {"Home", "docs"} starts at the home folder and appends from index 1. "Computer" alone has no
// path. The levels below the starting folder are not checked for existence.
std::optional<std::filesystem::path> FileSystemPathOf(const TItemIDList& list) {
    if (list.empty()) return std::nullopt;
    // Below "Computer" a volume's item is its mount point.
    const bool onVolume = list.front() == kComputerItem;
    auto path = onVolume ? (list.size() > 1 ? std::optional(std::filesystem::path(list[1])) : std::nullopt)
                         : topItemPath(list.front());
    if (!path) return std::nullopt;
    for (std::size_t i = onVolume ? 2 : 1; i < list.size(); ++i)
        *path /= list[i];
    return path;
}

TItemIDList IDListOfPath(const std::filesystem::path& path) {
    const std::filesystem::path normal = path.lexically_normal();
    // The volume whose mount point holds the path most closely.
    std::filesystem::path volume("/");
    for (const platform::fs::Volume& v : platform::fs::listVolumes()) {
        // Compared part by part, so "/home/me" does not hold "/home/me2". With volumes "/" (one
        // part) and "/media/usb" (three parts), "/media/usb/docs" lands on the second and becomes
        // {"Computer", "/media/usb", "docs"}.
        const auto [end, ignored] =
            std::mismatch(v.mountPoint.begin(), v.mountPoint.end(), normal.begin(), normal.end());
        if (end == v.mountPoint.end() && std::distance(v.mountPoint.begin(), v.mountPoint.end()) >
                                             std::distance(volume.begin(), volume.end()))
            volume = v.mountPoint;
    }
    TItemIDList list{kComputerItem, volume.native()};
    // A path equal to the mount point has the relative path ".", and a trailing slash leaves an
    // empty part; neither is a level.
    for (const auto& part : normal.lexically_relative(volume))
        if (!part.empty() && part != ".") list.push_back(part.native());
    return list;
}

std::optional<platform::fs::Volume> VolumeOf(const TItemIDList& list) {
    if (list.size() != 2 || list.front() != kComputerItem) return std::nullopt;
    for (platform::fs::Volume& v : platform::fs::listVolumes())
        if (v.mountPoint.native() == list[1]) return std::move(v);
    return std::nullopt;
}

TRoot HomeRoot() {
    const auto home = userFolderPath(UserFolder::Home);
    return home ? home->native() : TRoot();
}

bool NamesFolderWithoutCounterpart(std::string_view root) {
    return RootFolderOfName(root) && !ParseRoot(root);
}

std::optional<TItemIDList> ParseRoot(std::string_view root) {
    if (const auto named = RootFolderOfName(root)) {
        if (*named == TRootFolder::rfDesktop) return TItemIDList{};
        if (*named == TRootFolder::rfMyComputer) return TItemIDList{kComputerItem};
        // The desktop folder keeps its place as a child of the top instead of becoming a path
        // below "Computer".
        if (*named == TRootFolder::rfDesktopDirectory)
            return topItemPath(kDesktopItem) ? std::optional(TItemIDList{kDesktopItem}) : std::nullopt;
        const auto path = rootFolderPath(*named);
        return path ? std::optional(IDListOfPath(*path)) : std::nullopt;
    }
    const std::filesystem::path path{std::string(root)};
    std::error_code error;
    // A relative path is refused, because its meaning would depend on the current directory.
    if (!path.is_absolute() || !std::filesystem::exists(path, error)) return std::nullopt;
    return IDListOfPath(path);
}

std::vector<ShellChild> EnumObjects(const TItemIDList& folder, TShellObjectTypes types) {
    std::vector<ShellChild> children;
    if (folder.empty()) {
        // The children here all count as folders, so asking for files alone gives nothing.
        if (!(types & otFolders)) return children;
        for (const char* name : {kHomeItem, kDesktopItem})
            if (topItemPath(name)) children.push_back({name, std::nullopt});
        children.push_back({kComputerItem, std::nullopt});
        return children;
    }
    if (folder.size() == 1 && folder.front() == kComputerItem) {
        if (!(types & otFolders)) return children;
        // A volume whose mount point is no folder at the moment is left out.
        for (const platform::fs::Volume& volume : platform::fs::listVolumes())
            if (existingFolder(volume.mountPoint))
                children.push_back({volume.mountPoint.native(), std::nullopt});
        return children;
    }
    const auto path = FileSystemPathOf(folder);
    if (!path || !existingFolder(*path)) return children;
    for (platform::fs::FileEntry& entry : platform::fs::listFolder(*path)) {
        const bool hidden = (entry.attributes & platform::fs::faHidden) != 0;
        if (!wanted(entry.isDirectory(), hidden, types)) continue;
        // Copied before `entry` is moved into the child.
        std::string name = entry.name.native();
        children.push_back({std::move(name), std::move(entry)});
    }
    return children;
}

// Reads the whole folder through EnumObjects, so it costs as much as listing it.
bool HasAnyObject(const TItemIDList& folder, TShellObjectTypes types) {
    try {
        return !EnumObjects(folder, types).empty();
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace skin
