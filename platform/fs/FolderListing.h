#pragma once

// The entries of one folder with their attributes, size and time, read
// without touching the process's current directory.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::fs {

// The attribute bits the file views filter on; the system, volume and
// archive bits of other platforms have no meaning here and are never set.
enum FileAttribute : unsigned { faReadOnly = 0x01, faHidden = 0x02, faDirectory = 0x10 };

struct FileEntry {
    std::filesystem::path name;
    unsigned attributes = 0;
    // Bytes of a file; 0 for a folder.
    std::uintmax_t size = 0;
    std::chrono::system_clock::time_point modified;
    // Tells a renamed entry from a new one within its folder.
    std::uint64_t fileId = 0;

    bool isDirectory() const { return (attributes & faDirectory) != 0; }
};

// Every entry but "." and "..", in no particular order. A dot name is
// hidden; an entry without its owner's write permission is read-only; a
// link counts as what it points to, a broken one as a file of size 0.
// std::system_error naming the folder when it cannot be read.
std::vector<FileEntry> listFolder(const std::filesystem::path& folder);
// One entry as its folder's listing shows it; std::system_error naming it
// when it cannot be read.
FileEntry statEntry(const std::filesystem::path& item);

} // namespace platform::fs
