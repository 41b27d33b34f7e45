#include "IniText.h"

#include "IniFile.h"
#include "IniSyntax.h"

#include "platform/text/Gbk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

using ini_syntax::npos;

IniText::IniText(std::string_view text) : lines_(ini_syntax::splitLines(text)) {}

IniText IniText::fromFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return IniText();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (!in || std::filesystem::is_directory(path, ec) || !(content << in.rdbuf()))
        throw IniError("cannot read " + path.string() + ": " + std::strerror(errno ? errno : EIO));
    return IniText(content.str());
}

std::size_t IniText::findSection(std::string_view section) const {
    if (!indexed_) {
        sectionIndex_.clear();
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (auto name = ini_syntax::sectionName(lines_[i]))
                sectionIndex_.try_emplace(text::asciiLower(*name), i);
        indexed_ = true;
    }
    auto it = sectionIndex_.find(text::asciiLower(section));
    return it == sectionIndex_.end() ? npos : it->second;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    std::size_t header = findSection(section);
    if (header == npos) return std::nullopt;
    std::size_t at = ini_syntax::findKey(lines_, header, key);
    if (at == npos) return std::nullopt;
    return std::string(ini_syntax::unquote(ini_syntax::keyValue(lines_[at])->second));
}

std::string IniText::readString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = value(section, key);
    return v ? *v : std::string(def);
}

int IniText::readInteger(std::string_view section, std::string_view key, int def) const {
    auto v = value(section, key);
    return v ? parseIniInteger(*v).value_or(def) : def;
}

bool IniText::sectionExists(std::string_view section) const {
    return findSection(section) != npos;
}

std::vector<std::string> IniText::keys(std::string_view section) const {
    std::vector<std::string> names;
    std::size_t header = findSection(section);
    if (header == npos) return names;
    for (std::size_t i = header + 1, end = ini_syntax::sectionEnd(lines_, header); i < end; ++i)
        if (auto kv = ini_syntax::keyValue(lines_[i])) names.emplace_back(kv->first);
    return names;
}

void IniText::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    std::size_t header = findSection(section);
    if (header == npos) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
    } else if (std::size_t at = ini_syntax::findKey(lines_, header, key); at != npos) {
        lines_[at] = std::move(line);
        return; // no line moved
    } else {
        // After the section's last non-blank line, so blank separators stay below.
        std::size_t end = ini_syntax::sectionEnd(lines_, header);
        while (end > header + 1 && ini_syntax::trim(lines_[end - 1]).empty())
            --end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    }
    indexed_ = false;
}

void IniText::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniText::eraseSection(std::string_view section) {
    std::size_t header = findSection(section);
    if (header == npos) return;
    std::size_t end = ini_syntax::sectionEnd(lines_, header);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    indexed_ = false;
}

std::string IniText::text(std::string_view newline) const {
    std::string out;
    for (const auto& line : lines_)
        out.append(line).append(newline);
    return out;
}

} // namespace platform
