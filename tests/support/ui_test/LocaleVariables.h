#pragma once

// The locale variables of the environment set for a test, and what was
// there put back at the end.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui::testing {

class LocaleVariables {
public:
    // LC_ALL, LC_MEASUREMENT and LANG; null leaves a variable unset.
    LocaleVariables(const char* all, const char* measurement, const char* lang) {
        set("LC_ALL", all);
        set("LC_MEASUREMENT", measurement);
        set("LANG", lang);
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_)
            put(name.c_str(), value ? value->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        put(name, value);
    }
    static void put(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace platform::ui::testing
