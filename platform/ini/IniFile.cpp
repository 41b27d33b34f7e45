#include "IniFile.h"

#include "IniSyntax.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using ini_syntax::keyValue;
using ini_syntax::npos;
using ini_syntax::trim;

std::string errorText(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

} // namespace

std::optional<int> parseIniInteger(std::string_view text) {
    std::string_view t = trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : t) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16 && !negative)
        return static_cast<int>(static_cast<unsigned>(value)); // "$FFFFFFFF" is -1
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

IniFile::IniFile(std::filesystem::path path, mode_t newFileMode)
    : path_(std::move(path)), newFileMode_(newFileMode) {}

const std::vector<std::string>& IniFile::lines() const {
    Stamp now;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0)
        now = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    if (stamp_ && *stamp_ == now)
        return lines_;
    lines_.clear();
    newline_ = "\n";
    std::ifstream in(path_, std::ios::binary);
    if (in) {
        std::ostringstream content;
        content << in.rdbuf();
        bool crlf = false;
        lines_ = ini_syntax::splitLines(content.str(), &crlf);
        if (crlf)
            newline_ = "\r\n";
    }
    stamp_ = now;
    return lines_;
}

std::size_t IniFile::findSection(std::string_view section) const {
    return ini_syntax::findSection(lines(), section);
}

std::size_t IniFile::sectionEnd(std::size_t header) const { return ini_syntax::sectionEnd(lines(), header); }

std::size_t IniFile::findKey(std::size_t header, std::string_view key) const {
    return ini_syntax::findKey(lines(), header, key);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    std::lock_guard lock(mutex_);
    std::size_t header = findSection(section);
    if (header == npos)
        return std::nullopt;
    std::size_t at = findKey(header, key);
    if (at == npos)
        return std::nullopt;
    return std::string(ini_syntax::unquote(keyValue(lines()[at])->second));
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
    auto v = value(section, key);
    return v ? *v : std::string(def);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const {
    auto v = value(section, key);
    if (!v)
        return def;
    return parseIniInteger(*v).value_or(def);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(std::string_view section) const {
    std::lock_guard lock(mutex_);
    return findSection(section) != npos;
}

std::vector<std::string> IniFile::sections() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& line : lines())
        if (auto name = ini_syntax::sectionName(line))
            names.emplace_back(*name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    std::size_t header = findSection(section);
    if (header == npos)
        return names;
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
        if (auto kv = keyValue(lines()[i]))
            names.emplace_back(kv->first);
    return names;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> all = lines();
    std::string line = std::string(key) + "=" + std::string(value);
    std::size_t header = findSection(section);
    if (header == npos) {
        all.push_back("[" + std::string(section) + "]");
        all.push_back(std::move(line));
    } else if (std::size_t at = findKey(header, key); at != npos) {
        all[at] = std::move(line);
    } else {
        // After the section's last non-blank line, so blank separators stay below.
        std::size_t end = sectionEnd(header);
        while (end > header + 1 && trim(all[end - 1]).empty())
            --end;
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    }
    store(std::move(all));
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_);
    std::size_t header = findSection(section);
    if (header == npos)
        return;
    std::size_t at = findKey(header, key);
    if (at == npos)
        return;
    std::vector<std::string> all = lines();
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(at));
    store(std::move(all));
}

void IniFile::eraseSection(std::string_view section) {
    std::lock_guard lock(mutex_);
    std::size_t header = findSection(section);
    if (header == npos)
        return;
    std::size_t end = sectionEnd(header);
    std::vector<std::string> all = lines();
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(header), all.begin() + static_cast<std::ptrdiff_t>(end));
    store(std::move(all));
}

void IniFile::store(std::vector<std::string> all) {
    std::string text;
    for (const auto& line : all)
        text.append(line).append(newline_);

    mode_t mode = newFileMode_;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0)
        mode = st.st_mode & 07777;

    std::filesystem::path temp = path_;
    temp += ".XXXXXX";
    std::string pattern = temp.string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw IniError(errorText("cannot write", path_, errno));
    bool ok = ::fchmod(fd, mode) == 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(pattern.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        throw IniError(errorText("cannot write", path_, error));
    }
    stamp_.reset(); // the next read picks up the new file
}

} // namespace platform
