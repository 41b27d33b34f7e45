/*
 * Checks that a lock file admits one holder at a time, both within this process and against a
 * forked child, and that the lock follows its object through a move.
 */
#include "platform/proc/InstanceLock.h"
#include "platform/proc/ProcError.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <sys/wait.h>

using platform::proc::InstanceLock;
using platform::proc::ProcError;

namespace {

using InstanceLockTest = TempDirTest;

// Whether a separate process could take the lock right now.
bool otherProcessAcquires(const std::filesystem::path& file) {
    pid_t child = ::fork();
    // The child reports through its exit status, and _exit keeps it from running the parent's exit
    // handlers or flushing its copied buffers.
    if (child == 0) ::_exit(InstanceLock::tryAcquire(file) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(InstanceLockTest, HeldLockKeepsOthersOutUntilReleased) {
    auto file = dir_ / "UpdateQorn.lock";
    {
        auto held = InstanceLock::tryAcquire(file);
        ASSERT_TRUE(held);
        EXPECT_FALSE(otherProcessAcquires(file));
        EXPECT_FALSE(InstanceLock::tryAcquire(file));
        InstanceLock moved = std::move(*held);
        // Destroys the moved-from object, which must not release the lock that now belongs to
        // moved.
        held.reset();
        EXPECT_FALSE(otherProcessAcquires(file)) << "moving must keep the lock";
    }
    EXPECT_TRUE(otherProcessAcquires(file));
    EXPECT_TRUE(InstanceLock::tryAcquire(file));
}

TEST_F(InstanceLockTest, UnusableLockFileThrows) {
    EXPECT_THROW(InstanceLock::tryAcquire(dir_ / "missing" / "x.lock"), ProcError);
}

} // namespace
