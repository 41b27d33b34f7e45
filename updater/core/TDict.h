#pragma once

// Installed file versions by section name; names compare without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace updater {

class TDict {
public:
    void SetValue(std::string_view key, std::string_view value);
    // The value, or "0" when the key is absent.
    std::string GetValue(std::string_view key) const;

private:
    std::vector<std::string> keys_;
    std::vector<std::string> values_;
};

} // namespace updater
