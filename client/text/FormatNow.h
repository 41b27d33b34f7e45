#pragma once

// The current local date and time as text, with an injectable clock.

#include <functional>
#include <string>
#include <string_view>

namespace client {

struct LocalDateTime {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

using LocalClock = std::function<LocalDateTime()>;
LocalDateTime SystemLocalTime();

// Format letters, any case: yy or yyyy, m or mm (minutes right after an hour
// letter), d or dd, h or hh, n or nn, s or ss, t ("hh:nn") and tt
// ("hh:nn:ss"); every other byte is copied.
std::string FormatDateTime(std::string_view format, const LocalDateTime& time);

std::string FormatNow(std::string_view format, const LocalClock& clock = SystemLocalTime);

} // namespace client
