#pragma once

// INI text held in memory, with the same matching rules as IniFile (sections
// and keys without regard to case, trimmed values, first match wins). Used
// where a whole file is read at once or where INI text travels inside
// another container. Text is GBK bytes, untouched.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view text);
    // IniError when the file exists but cannot be read; a missing file gives empty text.
    static IniText fromFile(const std::filesystem::path& path);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    // Decimal, "$hex" or "0xhex" with an optional sign; anything else gives `def`.
    int readInteger(std::string_view section, std::string_view key, int def) const;
    // Non-zero integer is true; a value that is not an integer gives `def`.
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    bool sectionExists(std::string_view section) const;
    // Section names in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    // False when there was no such key or section: nothing changed.
    bool deleteKey(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines, each followed by `newline`.
    std::string text(std::string_view newline = "\r\n") const;

private:
    void buildIndex() const;
    // Adds the last line to the index: a section header (`header` npos) or a
    // key of the section whose header is at `header`.
    void indexAppendedLine(std::size_t header);
    std::size_t findSection(std::string_view section) const;
    std::size_t findKey(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
    // Lines by lower-case name, first match only: section headers, and the
    // keys of each section's first occurrence. Rebuilt after a change, so a
    // lookup costs no scan of the text.
    mutable std::unordered_map<std::string, std::size_t> sectionIndex_;
    mutable std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> keyIndex_;
    mutable bool indexed_ = false;
};

} // namespace platform
