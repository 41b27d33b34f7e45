#pragma once

// The namespace the shell views walk. The desktop is a virtual top whose
// children are "Home" (the home folder), "Desktop" (the user's desktop
// folder, when it exists) and "Computer", whose children are the volumes
// (the root file system, the home folder, mounted media and disks), each
// named by its mount point. Every other item is a file-system entry below
// one of them.

#include "ShellIDList.h"

#include "platform/fs/FolderListing.h"
#include "platform/fs/Volumes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// The named roots; only those with a counterpart here can be opened.
enum class TRootFolder {
    rfDesktop,
    rfMyComputer,
    rfNetwork,
    rfRecycleBin,
    rfAppData,
    rfCommonDesktopDirectory,
    rfCommonPrograms,
    rfCommonStartMenu,
    rfCommonStartup,
    rfControlPanel,
    rfDesktopDirectory,
    rfFavorites,
    rfFonts,
    rfInternet,
    rfPersonal,
    rfPrinters,
    rfPrintHood,
    rfPrograms,
    rfRecent,
    rfSendTo,
    rfStartMenu,
    rfStartup,
    rfTemplates
};

// A root: one of the names above ("rfDesktop") or a path, in the file
// system's own bytes.
using TRoot = std::string;

inline constexpr const char* kHomeItem = "Home";
inline constexpr const char* kDesktopItem = "Desktop";
inline constexpr const char* kComputerItem = "Computer";
// The root file system's name among the volumes.
inline constexpr const char* kFileSystemItem = "File System";

enum TShellObjectType : unsigned { otFolders = 1, otNonFolders = 2, otHidden = 4 };
using TShellObjectTypes = unsigned;

std::optional<TRootFolder> RootFolderOfName(std::string_view name);
// The file-system path of an item; nullopt for the desktop and unknown items.
std::optional<std::filesystem::path> FileSystemPathOf(const TItemIDList& list);
// The item of an absolute path, below "Computer" on the volume that holds it.
TItemIDList IDListOfPath(const std::filesystem::path& path);
// The volume a child of "Computer" stands for.
std::optional<platform::fs::Volume> VolumeOf(const TItemIDList& list);
// The item a root names: a root name with a counterpart, or an absolute
// path of an existing folder or file. nullopt otherwise.
std::optional<TItemIDList> ParseRoot(std::string_view root);
// A root name whose folder this desktop lacks (a network, a control panel,
// printers, or a user folder that does not exist): views leave it out and
// keep the root they show.
bool NamesFolderWithoutCounterpart(std::string_view root);
// The home folder as a root; empty when the desktop names none.
TRoot HomeRoot();

// One child of a folder, with what its listing says of it (nothing for
// the desktop's children, which are looked at when asked).
struct ShellChild {
    std::string name;
    std::optional<platform::fs::FileEntry> entry;
};
// The children of the kinds asked for, in no particular order; hidden
// (dot) entries only with otHidden. std::system_error when the folder
// cannot be read; nothing for an item that is no folder.
std::vector<ShellChild> EnumObjects(const TItemIDList& folder, TShellObjectTypes types);
// At least one child of those kinds; false also when the folder cannot be read.
bool HasAnyObject(const TItemIDList& folder, TShellObjectTypes types);

} // namespace skin
