#pragma once

// The fake clock of the API object that the test build of the library
// created last, through the functions that build exports for the tests.

#include "tests/library/LoadedLibrary.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

class LibraryClock {
public:
    explicit LibraryClock(const LoadedLibrary& library);

    // As fixture::FakeWaitClock's settle, settleOn, runOut and advance.
    bool settle(std::size_t waiters) const { return settle_(waiters); }
    bool settleOn(std::chrono::milliseconds left) const { return settleOn_(left.count()); }
    bool runOut(std::chrono::milliseconds wait) const { return runOut_(wait.count()); }
    void advance(std::chrono::milliseconds by) const { advance_(by.count()); }

private:
    bool (*settle_)(std::size_t);
    bool (*settleOn_)(std::int64_t);
    bool (*runOut_)(std::int64_t);
    void (*advance_)(std::int64_t);
};
