#pragma once

// The line syntax shared by the INI file on disk and the INI text in memory,
// so both match sections and keys the same way.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ini {

constexpr std::size_t npos = std::string::npos;

std::string_view trim(std::string_view s);
// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line);
// Key and value of a "key=value" line; comments and section lines have none.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line);
// Like the profile functions, one pair of enclosing quotes is dropped.
std::string_view unquote(std::string_view value);

// Line indexes: the first "[section]" line (npos when absent) and the line
// after its last line.
std::size_t findSection(const std::vector<std::string>& lines, std::string_view section);
std::size_t sectionEnd(const std::vector<std::string>& lines, std::size_t header);

// Splits at line feeds, dropping a carriage return before each.
std::vector<std::string> splitLines(std::string_view text);

} // namespace platform::ini
