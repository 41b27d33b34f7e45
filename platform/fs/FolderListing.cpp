/*
 * Turns stat results into FileEntry values, for a whole folder through readdir or for a single
 * path. Both routes follow a link first, fall back to the link itself when its target cannot be
 * reached, and fill the entry through entryOf, so that a listing and a single lookup describe an
 * item the same way.
 */
#include "FolderListing.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::fs {

namespace {

FileEntry entryOf(std::string name, const struct stat& st) {
    FileEntry entry;
    // A folder named ".git" that its owner cannot write to gets 0x10 | 0x01 | 0x02 = 0x13.
    entry.attributes = (S_ISDIR(st.st_mode) ? faDirectory : 0u) | ((st.st_mode & S_IWUSR) ? 0u : faReadOnly) |
                       (name.front() == '.' ? faHidden : 0u);
    entry.size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uintmax_t>(st.st_size);
    entry.modified =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    entry.fileId = static_cast<std::uint64_t>(st.st_ino);
    entry.name = std::move(name);
    return entry;
}

// Reads errno itself, so call it straight after the system call that failed.
[[noreturn]] void fail(const std::filesystem::path& folder, const char* what) {
    throw std::system_error(errno, std::generic_category(),
                            std::string(what) + " \"" + folder.string() + "\"");
}

} // namespace

std::vector<FileEntry> listFolder(const std::filesystem::path& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) fail(folder, "cannot open the folder");
    const int fd = ::dirfd(dir.get());
    std::vector<FileEntry> entries;
    for (;;) {
        // readdir answers null both at the end and on an error, and only errno tells them apart;
        // the fstatat calls of the round before may have left a value in it.
        errno = 0;
        const dirent* d = ::readdir(dir.get());
        if (!d) {
            if (errno != 0) fail(folder, "cannot read the folder");
            break;
        }
        const std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(fd, d->d_name, &st, 0) != 0) {
            // Gone since it was listed, or a link to nowhere.
            if (::fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            // A link's own size is the length of the path it holds, not of any content.
            st.st_size = 0;
        }
        entries.push_back(entryOf(name, st));
    }
    return entries;
}

FileEntry statEntry(const std::filesystem::path& item) {
    struct stat st {};
    if (::stat(item.c_str(), &st) != 0) {
        if (::lstat(item.c_str(), &st) != 0) fail(item, "cannot read the details of");
        st.st_size = 0;
    }
    return entryOf(item.filename().native(), st);
}

} // namespace platform::fs
