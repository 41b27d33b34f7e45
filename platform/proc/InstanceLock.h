#pragma once

// Only one process at a time: an exclusive, non-blocking lock on a file. The
// lock goes with the process, so a crash never leaves it held.

#include <filesystem>
#include <optional>

namespace platform::proc {

class InstanceLock {
public:
    // nullopt when another process holds the lock; ProcError when the lock
    // file cannot be opened or created.
    static std::optional<InstanceLock> tryAcquire(const std::filesystem::path& lockFile);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace platform::proc
