/*
 * Converts between version text and doubles through charconv, which ignores the locale, so the
 * decimal point is '.' on every machine.
 */
#include "Version.h"

#include <charconv>
#include <cmath>

namespace updater {

std::optional<double> parseVersion(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5b" parses as 1.5 but leaves end at the b; "inf" and "nan" parse without error, so only
    // isfinite stops them.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatVersion(double version) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, version);
    // to_chars writes no terminating null, so end sets the length.
    return std::string(buffer, end);
}

} // namespace updater
