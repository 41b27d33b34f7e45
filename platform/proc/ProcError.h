/*
 * Carries a ready-made message to callers when a process operation fails.
 */
#pragma once

#include <stdexcept>

namespace platform::proc {

class ProcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::proc
