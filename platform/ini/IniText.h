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

namespace platform::ini {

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

    // Every line, in file order.
    std::vector<std::string> lines() const;
    // The lines, each followed by `newline`.
    std::string text(std::string_view newline = "\r\n") const;

private:
    // The lines before the first section header, or one section: its header
    // and the lines up to the next header. A write touches only its block, so
    // no line index of any other block moves.
    struct Block {
        std::vector<std::string> lines;
        // Lines by lower-case key, first match only; built on first use.
        mutable std::optional<std::unordered_map<std::string, std::size_t>> keys;
        // The line after the last non-blank one, once known.
        mutable std::optional<std::size_t> contentEnd;

        const std::unordered_map<std::string, std::size_t>& keyIndex() const;
        std::size_t endOfContent() const;
    };

    // The first block of a section name, or nullptr.
    const Block* findSection(std::string_view section) const;
    Block* findSection(std::string_view section);
    std::optional<std::size_t> findKey(const Block& block, std::string_view key) const;

    std::vector<Block> blocks_{1};
    // Block by lower-case section name, first match only; rebuilt only when a
    // section goes away.
    mutable std::optional<std::unordered_map<std::string, std::size_t>> sectionIndex_;
};

} // namespace platform::ini
