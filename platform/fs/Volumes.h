#pragma once

// What a Linux user calls drives: the root file system, the home folder,
// removable media mounted for the user (under /media/$USER or
// /run/media/$USER) and the other real file systems of the mount table;
// the kernel's and the system's own mounts (/proc, /sys, /dev, /run, pseudo
// and memory file systems) are left out.

#include <filesystem>
#include <string>
#include <vector>

namespace platform::fs {

enum class VolumeKind { Root, Home, Removable, Other };

struct Volume {
    std::filesystem::path mountPoint;
    VolumeKind kind = VolumeKind::Other;
    // The name the user knows it by, in the file system's bytes: the mount
    // folder's own name; empty for the root and the home folder, which the
    // caller names.
    std::string label;
    // The desktop icon theme's name of its icon.
    std::string iconName;
};

inline constexpr const char* kMountTable = "/proc/self/mounts";

// Root first, then home, removable media and the others, each in the
// table's order; a mount point listed once. The root and the home folder
// are there even when the table cannot be read.
std::vector<Volume> listVolumes(const std::filesystem::path& mountTable = kMountTable);

} // namespace platform::fs
