/*
 * Locates the program's folder, settles where the client writes its files, and offers helpers for
 * file sizes and folder listings. ChooseDataPath ties most of it together: it probes the program
 * folder with CanWriteIn and otherwise falls back to the user's folder, which MakeUserFolder fills
 * once by way of a temporary folder. Creating that folder reports trouble by throwing, while the
 * write probe and the listing report it through their result.
 */
#include "AppFiles.h"

#include "platform/fs/UserFolders.h"
#include "platform/proc/ProgramNames.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace client {

namespace {

std::system_error lastError(const std::string& what) {
    return std::system_error(errno, std::generic_category(), what);
}

// The copies hold a remembered password, and the program folder's own may be read-only.
void CopyIfThere(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(from, missing)) return;
    // A name may contain a folder, as Database/common.db does, and copy_file does not create it.
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to);
    std::filesystem::permissions(to,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Filled in a temporary folder beside it and renamed into place, so that an
// interrupted copy or a second client starting at the same moment never
// leaves a half-filled folder behind.
void MakeUserFolder(const std::filesystem::path& appDir, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder.parent_path());
    // mkdtemp replaces the X's in place, so temp holds the real name afterwards. Being a sibling
    // of the target keeps the later rename within one parent folder.
    std::string temp = folder.string() + ".XXXXXX";
    if (!::mkdtemp(temp.data())) throw lastError("cannot create a folder beside " + folder.string());
    std::error_code ignored;
    try {
        for (std::string_view name : kWrittenFiles)
            CopyIfThere(appDir / name, std::filesystem::path(temp) / name);
        // rename replaces an empty folder but refuses one with content, which is how a folder
        // filled by another client is told from a real failure.
        if (::rename(temp.c_str(), folder.c_str()) == 0) return;
        // Another client made it meanwhile; its copies stand.
        if (errno != EEXIST && errno != ENOTEMPTY) throw lastError("cannot create " + folder.string());
    } catch (...) {
        // Clean-up errors are swallowed so that the caller gets the original exception.
        std::filesystem::remove_all(temp, ignored);
        throw;
    }
    // Reached only when another client's folder won; this copy is surplus.
    std::filesystem::remove_all(temp, ignored);
}

} // namespace

std::filesystem::path GetAppPath() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::system_error(error, "cannot find the program file");
    // Appending an empty name adds the trailing separator: /opt/x/client becomes /opt/x/.
    return exe.parent_path() / "";
}

bool CanWriteIn(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-test-XXXXXX").string();
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::filesystem::path GetUserDataPath() {
    return platform::fs::userFolder(platform::fs::UserFolder::Config) / platform::proc::kClientProgram / "";
}

std::filesystem::path ChooseDataPath(const std::filesystem::path& appDir) {
    if (CanWriteIn(appDir)) return appDir;
    const std::filesystem::path userDir = GetUserDataPath();
    // userDir ends in a separator, so parent_path strips just that and still names the same
    // folder. MakeUserFolder needs this form to build the sibling's name.
    const std::filesystem::path folder = userDir.parent_path();
    std::error_code error;
    // A failed check also gives false, so the attempt to make the folder then raises the error.
    if (!std::filesystem::exists(folder, error)) MakeUserFolder(appDir, folder);
    return userDir;
}

std::int64_t GetFileSizeBytes(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    struct stat info {};
    int rc = ::fstat(fd, &info);
    // Saved at once because close may overwrite errno.
    int statError = errno;
    ::close(fd);
    if (rc != 0)
        throw std::system_error(statError, std::generic_category(),
                                "cannot read the size of " + file.string());
    return info.st_size;
}

std::vector<std::string> ListSubDirs(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    // An error while advancing ends the walk, and the names gathered so far are kept.
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Separate from the loop's error, so one unreadable entry is skipped without ending the
        // walk. Links are tested first because is_directory follows them.
        std::error_code entryError;
        if (name.starts_with('.') || it->is_symlink(entryError) || !it->is_directory(entryError) ||
            entryError)
            continue;
        names.push_back(platform::text::utf8ToGbk(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace client
