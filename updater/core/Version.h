#pragma once

// Release and file versions are decimal numbers such as "1.5".

#include <optional>
#include <string>
#include <string_view>

namespace updater {

// nullopt unless the whole text (blanks around it aside) is a number.
std::optional<double> parseVersion(std::string_view text);
// The shortest text that reads back as the same number ("2", "1.5").
std::string formatVersion(double version);

} // namespace updater
