#pragma once

// An INI file with the behaviour of the classic profile functions: sections
// and keys matched without regard to case, trimmed values, every write goes
// straight to disk (atomically and durably, keeping all other lines), and every read sees
// the file as it is now. Text is GBK bytes, untouched.

#include "IniText.h"
#include "platform/files/ReplaceFile.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform::ini {

// An input/output error on an INI file, with the system's error code.
class IniError : public std::system_error {
public:
    IniError(int error, const std::string& what) : std::system_error(error, std::generic_category(), what) {}
};

class IniFile {
public:
    // `newFileMode` applies when a write creates the file; an existing file
    // keeps its own permission bits unless `rule` gives it that mode on every write.
    explicit IniFile(std::filesystem::path path, mode_t newFileMode = 0644,
                     files::ModeRule rule = files::ModeRule::KeepExisting);

    const std::filesystem::path& path() const { return path_; }
    // Creates the file empty, with the new-file mode, unless it exists; IniError when it cannot.
    void createIfMissing();

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    // Decimal, "$hex" or "0xhex" with an optional sign; anything else gives `def`.
    int readInteger(std::string_view section, std::string_view key, int def) const;
    // Non-zero integer is true; a value that is not an integer gives `def`.
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    bool sectionExists(std::string_view section) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Each write replaces the file at once; IniError when it cannot.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void deleteKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        long long mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    // The file's text, re-read whenever the file changed on disk; callers hold mutex_.
    const IniText& current() const;
    // Changes the text in place and writes it; callers hold mutex_.
    template <class Change> void change(Change change);
    static Stamp stampOf(const struct stat& st);
    // Replaces the file with the text; the stamp of the new file.
    Stamp store(const IniText& text) const;

    std::filesystem::path path_;
    mode_t newFileMode_;
    files::ModeRule modeRule_;
    mutable std::mutex mutex_;
    mutable IniText text_;
    mutable std::optional<Stamp> stamp_;
    mutable std::string newline_ = "\n";
};

// Parses an integer the way the profile readers do; nullopt when it is not one.
std::optional<int> parseIniInteger(std::string_view text);

} // namespace platform::ini
