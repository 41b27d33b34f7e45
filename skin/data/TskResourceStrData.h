#pragma once

// The user-visible texts of skinned forms and dialogs, as KEY=Text lines.
// A new component holds the built-in English texts.

#include "platform/ui/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace skin {

class TskResourceStrData : public platform::ui::Component {
public:
    explicit TskResourceStrData(platform::ui::Component* owner = nullptr);

    const std::vector<std::string>& ResStrings() const { return resStrings_; }
    void SetResStrings(std::vector<std::string> lines) { resStrings_ = std::move(lines); }

    // The text after the first "=" of the first line whose key matches
    // without regard to case; empty when no line has the key.
    std::string GetResStr(std::string_view key) const;

    int CharSet = 1; // the platform's default character set

private:
    std::vector<std::string> resStrings_;
};

} // namespace skin
