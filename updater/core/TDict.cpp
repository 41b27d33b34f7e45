#include "TDict.h"

#include "platform/text/Gbk.h"

#include <algorithm>

namespace updater {

namespace {

std::size_t indexOf(const std::vector<std::string>& keys, std::string_view key) {
    auto it = std::find_if(keys.begin(), keys.end(),
                           [key](const std::string& k) { return platform::text::equalsNoCase(k, key); });
    return static_cast<std::size_t>(it - keys.begin());
}

} // namespace

void TDict::SetValue(std::string_view key, std::string_view value) {
    std::size_t i = indexOf(keys_, key);
    if (i < keys_.size()) {
        values_[i] = value;
        return;
    }
    keys_.emplace_back(key);
    values_.emplace_back(value);
}

std::string TDict::GetValue(std::string_view key) const {
    std::size_t i = indexOf(keys_, key);
    return i < keys_.size() ? values_[i] : "0";
}

} // namespace updater
