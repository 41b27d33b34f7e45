/*
 * Recognises the parts of single INI lines and finds sections in a list of lines. The parsing
 * functions return views into their argument, so the caller's text must outlive the result;
 * splitLines returns copies.
 */
#include "IniSyntax.h"

#include "platform/text/Gbk.h"

namespace platform::ini {

namespace {

// Only ";" starts a comment: "#" is an ordinary key character.
bool isComment(std::string_view line) {
    std::string_view t = trim(line);
    return !t.empty() && t.front() == ';';
}

} // namespace

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A missing bracket is tolerated and text after it ignored: "[ab" and "[ ab ] x" both give "ab".
// "[]" is a section with an empty name, not nullopt.
std::optional<std::string_view> sectionName(std::string_view line) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    std::size_t close = t.find(']');
    return trim(t.substr(1, close == npos ? npos : close - 1));
}

std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line) {
    if (isComment(line) || sectionName(line)) return std::nullopt;
    // The first "=" divides, so "a=b=c" has the value "b=c".
    std::size_t eq = line.find('=');
    if (eq == npos) return std::nullopt;
    return std::pair{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

std::string_view unquote(std::string_view v) {
    // The size check keeps a lone quote from being taken as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::size_t findSection(const std::vector<std::string>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = sectionName(lines[i]);
        if (name && text::equalsNoCase(*name, section)) return i;
    }
    return npos;
}

std::size_t sectionEnd(const std::vector<std::string>& lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && !sectionName(lines[i]))
        ++i;
    return i;
}

// A final line feed adds no empty line, while blank lines between others are kept: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace platform::ini
