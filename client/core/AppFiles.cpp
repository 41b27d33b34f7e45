#include "AppFiles.h"

#include "platform/text/Gbk.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace client {

std::filesystem::path GetAppPath() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::system_error(error, "cannot find the program file");
    return exe.parent_path() / "";
}

std::int64_t GetFileSizeBytes(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    struct stat info {};
    int rc = ::fstat(fd, &info);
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
    for (; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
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
