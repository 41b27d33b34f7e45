#include "ReplaceFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// "<name>.partial-XXXXXX": the six characters are mkstemp's.
constexpr std::string_view kPartial = ".partial-";
constexpr std::size_t kUniqueChars = 6;
// A cleaner removes a new temporary file before its writer locks it only in
// a narrow window; the writer then starts again with a new one.
constexpr int kCreateAttempts = 8;

std::function<void(ReplaceStep)>& stepHook() {
    static std::function<void(ReplaceStep)> hook;
    return hook;
}

void reached(ReplaceStep step) {
    if (stepHook()) stepHook()(step);
}

[[noreturn]] void fail(int error, const fs::path& file) {
    throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool isPartialOf(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + kPartial.size() + kUniqueChars) return false;
    if (name.substr(0, base.size()) != base || name.substr(base.size(), kPartial.size()) != kPartial)
        return false;
    std::string_view unique = name.substr(base.size() + kPartial.size());
    return std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True while `fd` still has the name `path`.
bool stillNamed(int fd, const fs::path& path) {
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named);
}

// A writer holds the lock of its temporary file until the file has its final
// name, so a temporary file whose lock is free was left by one that died.
void removeLeftovers(const fs::path& file) {
    const std::string base = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!isPartialOf(path.filename().string(), base)) continue;
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) continue;
        struct stat st;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            stillNamed(fd.get(), path))
            ::unlink(path.c_str());
    }
}

// A new temporary file beside `file`, locked; its name goes to `temp`.
int createLocked(const fs::path& file, std::string& temp) {
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        temp = file.string() + std::string(kPartial) + std::string(kUniqueChars, 'X');
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) fail(errno, file);
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            fail(error, file);
        }
        if (stillNamed(fd, temp)) return fd;
        ::close(fd); // a cleaner took it before the lock did
    }
    fail(EAGAIN, file);
}

// The file that writing to `file` reaches: the end of its chain of links.
// A link that leads nowhere leads to the file it names, which is made.
fs::path throughLinks(const fs::path& file) {
    constexpr int kMaxLinks = 40; // as the kernel's own limit
    fs::path reached = file;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(reached, ec);
        if (ec || !fs::is_symlink(status)) return reached;
        const fs::path target = fs::read_symlink(reached, ec);
        if (ec) fail(ec.value(), file);
        reached = target.is_absolute() ? target : folderOf(reached) / target;
    }
    fail(ELOOP, file);
}

// Makes the rename itself durable; a folder that cannot be flushed leaves it
// to the system, as the file is in place either way.
void flushFolder(const fs::path& file) {
    Descriptor dir(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

} // namespace

void setReplaceStepHook(std::function<void(ReplaceStep)> hook) {
    stepHook() = std::move(hook);
}

struct stat replaceFile(const fs::path& named, std::string_view content, mode_t mode, ModeRule rule) {
    // Renaming over a link would put a plain file in its place and leave the
    // file it leads to as it was.
    const fs::path file = throughLinks(named);
    removeLeftovers(file);
    struct stat st;
    if (rule == ModeRule::KeepExisting && ::stat(file.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::string temp;
    Descriptor fd(createLocked(file, temp));
    reached(ReplaceStep::Created);
    auto failRemoving = [&](int error) {
        ::unlink(temp.c_str());
        fail(error, named);
    };
    if (::fchmod(fd.get(), mode) != 0) failRemoving(errno);
    for (std::size_t done = 0; done < content.size();) {
        ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) failRemoving(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    reached(ReplaceStep::Written);
    if (::fsync(fd.get()) != 0) failRemoving(errno);
    reached(ReplaceStep::Flushed);
    // What the file looks like once it has its name.
    if (::fstat(fd.get(), &st) != 0) failRemoving(errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) failRemoving(errno);
    reached(ReplaceStep::Renamed);
    flushFolder(file);
    return st;
}

} // namespace platform::files
