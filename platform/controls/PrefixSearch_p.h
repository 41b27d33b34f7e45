#pragma once

// The search of the platform's lists for a typed or asked prefix.

#include <functional>
#include <string>

namespace platform::controls {

// The first of `count` texts, from `first` to the end and on from 0, that
// starts with `prefix` (single-byte ASCII letters without case); -1 when
// none. A `first` out of range starts at 0.
int findPrefix(int count, int first, const std::string& prefix,
               const std::function<std::string(int)>& textAt);

} // namespace platform::controls
