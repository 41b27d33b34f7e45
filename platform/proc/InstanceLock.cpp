/*
 * Takes an exclusive flock on the lock file without waiting; the object owns the descriptor, and
 * closing it gives the lock up while the file stays.
 */
#include "InstanceLock.h"

#include "ProcError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::proc {

std::optional<InstanceLock> InstanceLock::tryAcquire(const std::filesystem::path& lockFile) {
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw ProcError("cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno));
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return InstanceLock(fd);
    // Saved first, because close() may overwrite errno.
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::nullopt;
    throw ProcError("cannot lock " + lockFile.string() + ": " + std::strerror(error));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) {
    // The destructor skips -1, so the moved-from object does not close the descriptor and drop the
    // lock.
    other.fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform::proc
