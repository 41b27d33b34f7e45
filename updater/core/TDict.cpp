/*
 * Keeps version text under lower-cased names, so "Main" and "MAIN" share one entry and a later
 * value replaces the earlier.
 */
#include "TDict.h"

#include "platform/text/Gbk.h"

namespace updater {

void TDict::SetValue(std::string_view key, std::string_view value) {
    values_.insert_or_assign(platform::text::asciiLower(key), std::string(value));
}

std::string TDict::GetValue(std::string_view key) const {
    auto it = values_.find(platform::text::asciiLower(key));
    return it != values_.end() ? it->second : "0";
}

} // namespace updater
