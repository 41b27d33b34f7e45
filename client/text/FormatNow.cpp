/*
 * Formats a moment by splitting the format into runs of the same letter and replacing each run it
 * knows; FormatNow takes that moment from the clock it is given.
 */
#include "FormatNow.h"

#include <ctime>

namespace client {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The number with at least `width` digits.
std::string padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

} // namespace

LocalDateTime SystemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, hence the two additions.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatDateTime(std::string_view format, const LocalDateTime& time) {
    std::string out;
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();) {
        char letter = lower(format[i]);
        std::size_t run = 1;
        while (i + run < format.size() && lower(format[i + run]) == letter)
            ++run;
        std::size_t width = run >= 2 ? 2 : 1;
        switch (letter) {
        case 'y':
            // One or two letters give the last two digits, so 2005 becomes "05"; three or more
            // give "2005".
            out += run >= 3 ? padded(time.year, 4) : padded(time.year % 100, 2);
            break;
        case 'm':
            // In "yyyy-mm-dd hh:mm:ss" the first "mm" is the month and the second, after the hour,
            // the minute.
            out += padded(afterHour ? time.minute : time.month, width);
            break;
        case 'd':
            out += padded(time.day, width);
            break;
        case 'h':
            out += padded(time.hour, width);
            break;
        case 'n':
            out += padded(time.minute, width);
            break;
        case 's':
            out += padded(time.second, width);
            break;
        case 't':
            out += padded(time.hour, 2) + ":" + padded(time.minute, 2);
            if (run >= 2) out += ":" + padded(time.second, 2);
            break;
        default:
            out += format.substr(i, run);
            i += run;
            // Skips the update of afterHour, so the colon in "hh:mm" does not make the minutes a
            // month.
            continue;
        }
        afterHour = letter == 'h';
        i += run;
    }
    return out;
}

std::string FormatNow(std::string_view format, const LocalClock& clock) {
    // The clock is read once, so all fields belong to the same moment.
    return FormatDateTime(format, clock());
}

} // namespace client
