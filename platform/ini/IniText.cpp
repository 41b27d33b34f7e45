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

void IniText::buildIndex() const {
    sectionIndex_.clear();
    keyIndex_.clear();
    std::unordered_map<std::string, std::size_t>* keys = nullptr; // of the section being read, if first
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = ini_syntax::sectionName(lines_[i])) {
            std::string lower = text::asciiLower(*name);
            bool first = sectionIndex_.try_emplace(lower, i).second;
            keys = first ? &keyIndex_[lower] : nullptr;
        } else if (auto kv = ini_syntax::keyValue(lines_[i]); kv && keys) {
            keys->try_emplace(text::asciiLower(kv->first), i);
        }
    }
    indexed_ = true;
}

std::size_t IniText::findSection(std::string_view section) const {
    if (!indexed_) buildIndex();
    auto it = sectionIndex_.find(text::asciiLower(section));
    return it == sectionIndex_.end() ? npos : it->second;
}

std::size_t IniText::findKey(std::string_view section, std::string_view key) const {
    if (!indexed_) buildIndex();
    auto keys = keyIndex_.find(text::asciiLower(section));
    if (keys == keyIndex_.end()) return npos;
    auto it = keys->second.find(text::asciiLower(key));
    return it == keys->second.end() ? npos : it->second;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    std::size_t at = findKey(section, key);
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

bool IniText::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniText::sectionExists(std::string_view section) const {
    return findSection(section) != npos;
}

std::vector<std::string> IniText::sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (auto name = ini_syntax::sectionName(line)) names.emplace_back(*name);
    return names;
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
    std::size_t header = findSection(section); // the index is current from here on
    if (header != npos) {
        if (std::size_t at = findKey(section, key); at != npos) {
            lines_[at] = std::move(line);
            return;
        }
        // After the section's last non-blank line, so blank separators stay below.
        std::size_t end = ini_syntax::sectionEnd(lines_, header);
        while (end > header + 1 && ini_syntax::trim(lines_[end - 1]).empty())
            --end;
        bool atEnd = end == lines_.size();
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
        if (atEnd)
            indexAppendedLine(header);
        else
            indexed_ = false; // lines below moved
        return;
    }
    lines_.push_back("[" + std::string(section) + "]");
    indexAppendedLine(npos);
    lines_.push_back(std::move(line));
    indexAppendedLine(lines_.size() - 2);
}

void IniText::indexAppendedLine(std::size_t header) {
    std::size_t at = lines_.size() - 1;
    if (header == npos) {
        if (auto name = ini_syntax::sectionName(lines_[at]))
            sectionIndex_.try_emplace(text::asciiLower(*name), at);
        return;
    }
    auto name = ini_syntax::sectionName(lines_[header]);
    auto kv = ini_syntax::keyValue(lines_[at]);
    if (!name || !kv) return;
    std::string lower = text::asciiLower(*name);
    if (sectionIndex_.at(lower) == header) // only keys of a name's first section are indexed
        keyIndex_[lower].try_emplace(text::asciiLower(kv->first), at);
}

void IniText::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

bool IniText::deleteKey(std::string_view section, std::string_view key) {
    std::size_t at = findKey(section, key);
    if (at == npos) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    indexed_ = false;
    return true;
}

bool IniText::eraseSection(std::string_view section) {
    std::size_t header = findSection(section);
    if (header == npos) return false;
    std::size_t end = ini_syntax::sectionEnd(lines_, header);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    indexed_ = false;
    return true;
}

std::string IniText::text(std::string_view newline) const {
    std::string out;
    for (const auto& line : lines_)
        out.append(line).append(newline);
    return out;
}

} // namespace platform
