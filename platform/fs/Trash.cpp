/*
 * Moves an item into the home trash, which keeps the items in "files" and a record of each in
 * "info". moveToTrash makes the folders, checks that both sides lie on one file system, reserves a
 * name by creating its record, fills the record and renames the item last. A failure after the
 * name is reserved unlinks the record before throwing.
 */
#include "Trash.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

[[noreturn]] void fail(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " \"" + path.string() + "\"");
}

// XDG_DATA_HOME counts only as an absolute path; when it is unset, empty or relative, HOME
// decides, and it must be absolute too.
std::filesystem::path homeTrash() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "Trash";
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') throw std::runtime_error("no home folder for the trash: HOME is not set");
    return std::filesystem::path(home) / ".local/share/Trash";
}

void makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that exists already is no error here, so each call to moveToTrash can run this
    // again.
    std::filesystem::create_directories(folder, error);
    if (error) fail(error.value(), "cannot create the trash folder", folder);
    ::chmod(folder.c_str(), 0700);
}

// Path keys of a .trashinfo are URL-escaped bytes; "/" stays.
std::string escapedPath(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 127 give table indexes from 0 to 15 and are valid for isalnum.
    // A space becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Creates info/<name>.trashinfo under the first free name; the exclusive
// create keeps two programs trashing at once from taking the same name.
std::string reserveName(const std::filesystem::path& info, const std::string& base, int* fd) {
    // For "a.txt" the names tried are "a.txt", "a.txt.2", "a.txt.3" and so on. Only a taken name
    // leads to another round; other errors throw, as they would repeat for each name.
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "." + std::to_string(n);
        const std::filesystem::path file = info / (name + ".trashinfo");
        *fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (*fd >= 0) return name;
        if (errno != EEXIST) fail(errno, "cannot write the trash information", file);
    }
}

} // namespace

std::filesystem::path trashFolder() {
    return homeTrash() / "files";
}

std::filesystem::path moveToTrash(const std::filesystem::path& item) {
    // The record needs the full path, as a relative one would lose its meaning once the current
    // directory changes.
    const std::filesystem::path original = std::filesystem::absolute(item).lexically_normal();
    struct stat itemStat {};
    // lstat, because a link is moved to the trash itself, not what it points to.
    if (::lstat(original.c_str(), &itemStat) != 0) fail(errno, "cannot move to the trash", original);
    const std::filesystem::path trash = homeTrash();
    const std::filesystem::path files = trash / "files";
    const std::filesystem::path info = trash / "info";
    makeFolder(trash);
    makeFolder(files);
    makeFolder(info);
    struct stat trashStat {};
    if (::stat(files.c_str(), &trashStat) != 0) fail(errno, "cannot use the trash folder", files);
    // rename cannot cross file systems; checking here refuses the item before a name is reserved.
    if (trashStat.st_dev != itemStat.st_dev) fail(EXDEV, "not on the home trash's file system", original);

    int fd = -1;
    const std::string name = reserveName(info, original.filename().string(), &fd);
    const std::filesystem::path infoFile = info / (name + ".trashinfo");
    const std::string record =
        "[Trash Info]\nPath=" + escapedPath(original.string()) + "\nDeletionDate=" + localTimeNow() + "\n";
    const bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const std::filesystem::path target = files / name;
    if (!written || !closed) {
        ::unlink(infoFile.c_str());
        fail(written ? errno : writeError, "cannot write the trash information", infoFile);
    }
    // Comes after the record is written and closed, so that an item arriving in "files" already
    // has its original path on record.
    if (::rename(original.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const int error = errno;
        ::unlink(infoFile.c_str());
        fail(error, "cannot move to the trash", original);
    }
    return target;
}

} // namespace platform::fs
