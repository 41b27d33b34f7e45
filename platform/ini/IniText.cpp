/*
 * Holds INI text as blocks of lines, so that edits leave all other lines as they were. The first
 * block is whatever stands above the first section header; each later block starts with its header
 * line. Lookups go through a section index and a key index per block, both built on first use and
 * holding lower-cased names. Edits must therefore extend or reset these indexes along with the
 * lines.
 */
#include "IniText.h"

#include "IniFile.h"
#include "IniSyntax.h"

#include "platform/text/Gbk.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

namespace platform::ini {

// Lines before any header go to the block already at the back, so `blocks_` has to start out with
// one.
IniText::IniText(std::string_view text) {
    for (std::string& line : splitLines(text)) {
        if (sectionName(line)) blocks_.emplace_back();
        blocks_.back().lines.push_back(std::move(line));
    }
}

IniText IniText::fromFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Only a certain absence gives an empty text; when the check itself fails, `ec` is set and the
    // open below decides.
    if (!std::filesystem::exists(path, ec) && !ec) return IniText();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (!in || std::filesystem::is_directory(path, ec) || !(content << in.rdbuf()))
        throw IniError(errno ? errno : EIO, "cannot read " + path.string());
    return IniText(content.str());
}

const std::unordered_map<std::string, std::size_t>& IniText::Block::keyIndex() const {
    if (!keys) {
        keys.emplace();
        keys->reserve(lines.size());
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (auto kv = keyValue(lines[i])) keys->try_emplace(text::asciiLower(kv->first), i);
    }
    return *keys;
}

// The header counts as content, so the result is at least 1 for a section: "[s]", "a=1", "", ""
// gives 2.
std::size_t IniText::Block::endOfContent() const {
    if (!contentEnd) {
        std::size_t end = lines.size();
        while (end > 1 && trim(lines[end - 1]).empty())
            --end;
        contentEnd = end;
    }
    return *contentEnd;
}

// Block 0 has no header and is never found. Of sections with the same name only the first is
// reachable. The pointer holds until `blocks_` next grows or shrinks.
const IniText::Block* IniText::findSection(std::string_view section) const {
    if (!sectionIndex_) {
        sectionIndex_.emplace();
        for (std::size_t i = 1; i < blocks_.size(); ++i)
            sectionIndex_->try_emplace(text::asciiLower(*sectionName(blocks_[i].lines.front())), i);
    }
    auto it = sectionIndex_->find(text::asciiLower(section));
    return it == sectionIndex_->end() ? nullptr : &blocks_[it->second];
}

IniText::Block* IniText::findSection(std::string_view section) {
    return const_cast<Block*>(std::as_const(*this).findSection(section));
}

std::optional<std::size_t> IniText::findKey(const Block& block, std::string_view key) const {
    const auto& keys = block.keyIndex();
    auto it = keys.find(text::asciiLower(key));
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    const Block* block = findSection(section);
    if (!block) return std::nullopt;
    auto at = findKey(*block, key);
    if (!at) return std::nullopt;
    // The index lists only lines that keyValue accepted, so its result can be dereferenced
    // unchecked.
    return std::string(unquote(keyValue(block->lines[*at])->second));
}

std::string IniText::readString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = value(section, key);
    return v ? *v : std::string(def);
}

// `def` stands in both for a missing key and for a value that is no integer. Quotes are already
// gone, so "12" in quotes reads as 12.
int IniText::readInteger(std::string_view section, std::string_view key, int def) const {
    auto v = value(section, key);
    return v ? parseIniInteger(*v).value_or(def) : def;
}

bool IniText::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniText::sectionExists(std::string_view section) const {
    return findSection(section) != nullptr;
}

std::vector<std::string> IniText::sections() const {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < blocks_.size(); ++i)
        names.emplace_back(*sectionName(blocks_[i].lines.front()));
    return names;
}

// Unlike a lookup, this lists repeated keys each time they occur, in file order and with their own
// spelling.
std::vector<std::string> IniText::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Block* block = findSection(section))
        for (std::size_t i = 1; i < block->lines.size(); ++i)
            if (auto kv = keyValue(block->lines[i])) names.emplace_back(kv->first);
    return names;
}

void IniText::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    Block* block = findSection(section);
    if (!block) {
        block = &blocks_.emplace_back();
        block->lines.push_back("[" + std::string(section) + "]");
        // findSection has just built the index, so it is there to extend. The name is read back
        // from the new line because parsing trims it.
        sectionIndex_->try_emplace(text::asciiLower(*sectionName(block->lines.front())), blocks_.size() - 1);
    }
    // The replaced line still parses to the same key at the same place, so both the key index and
    // the content end stay right.
    if (auto at = findKey(*block, key)) {
        block->lines[*at] = std::move(line);
        return;
    }
    // After the section's last non-blank line, so blank separators stay below;
    // only those blank lines move, and no key index with them.
    std::size_t at = block->endOfContent();
    block->lines.insert(block->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    // findKey has built `keys`, so the new line can be added without a rebuild. With "[s]", "a=1"
    // and a blank line, "b=2" goes in at 2, the blank moves to 3 and the content end becomes 3.
    if (auto kv = keyValue(block->lines[at])) block->keys->try_emplace(text::asciiLower(kv->first), at);
    block->contentEnd = at + 1;
}

void IniText::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

// Removes only the first line of the key. The result tells IniFile whether there is anything to
// write.
bool IniText::deleteKey(std::string_view section, std::string_view key) {
    Block* block = findSection(section);
    if (!block) return false;
    auto at = findKey(*block, key);
    if (!at) return false;
    block->lines.erase(block->lines.begin() + static_cast<std::ptrdiff_t>(*at));
    block->keys.reset(); // a later line of the same key may now be the first
    // The removed line may have been the last one with content.
    block->contentEnd.reset();
    return true;
}

bool IniText::eraseSection(std::string_view section) {
    const Block* block = findSection(section);
    if (!block) return false;
    // Never block 0, since findSection does not return it, so the text above the first header
    // survives and `blocks_` cannot become empty.
    blocks_.erase(blocks_.begin() + (block - blocks_.data()));
    sectionIndex_.reset(); // blocks below moved, and a later one of the name may be first now
    return true;
}

std::vector<std::string> IniText::lines() const {
    std::vector<std::string> all;
    for (const Block& block : blocks_)
        all.insert(all.end(), block.lines.begin(), block.lines.end());
    return all;
}

// Every line gets `newline`, also a last one that had none when read. The size is added up first
// so the string is allocated once.
std::string IniText::text(std::string_view newline) const {
    std::size_t size = 0;
    for (const Block& block : blocks_)
        for (const auto& line : block.lines)
            size += line.size() + newline.size();
    std::string out;
    out.reserve(size);
    for (const Block& block : blocks_)
        for (const auto& line : block.lines)
            out.append(line).append(newline);
    return out;
}

} // namespace platform::ini
