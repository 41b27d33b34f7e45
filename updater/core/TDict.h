#pragma once

// Installed file versions by section name; names compare without regard to
// case. An index by lower-cased name keeps a description of many sections
// from costing quadratic time.

#include <string>
#include <string_view>
#include <unordered_map>

namespace updater {

class TDict {
public:
    void SetValue(std::string_view key, std::string_view value);
    // The value, or "0" when the key is absent.
    std::string GetValue(std::string_view key) const;

private:
    // Values by lower-cased key.
    std::unordered_map<std::string, std::string> values_;
};

} // namespace updater
