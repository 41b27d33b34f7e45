#include "IniFile.h"

#include "platform/text/Gbk.h"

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

constexpr std::size_t npos = std::string::npos;

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == npos)
        return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    std::size_t close = t.find(']');
    return trim(t.substr(1, close == npos ? npos : close - 1));
}

bool isComment(std::string_view line) {
    std::string_view t = trim(line);
    return !t.empty() && (t.front() == ';' || t.front() == '#');
}

// Key and value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line) {
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    std::size_t eq = line.find('=');
    if (eq == npos)
        return std::nullopt;
    return std::pair{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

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
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
                newline_ = "\r\n";
            }
            lines_.push_back(std::move(line));
        }
    }
    stamp_ = now;
    return lines_;
}

std::size_t IniFile::findSection(std::string_view section) const {
    const auto& all = lines();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto name = sectionName(all[i]);
        if (name && text::equalsNoCase(*name, section))
            return i;
    }
    return npos;
}

std::size_t IniFile::sectionEnd(std::size_t header) const {
    const auto& all = lines();
    std::size_t i = header + 1;
    while (i < all.size() && !sectionName(all[i]))
        ++i;
    return i;
}

std::size_t IniFile::findKey(std::size_t header, std::string_view key) const {
    const auto& all = lines();
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
        auto kv = keyValue(all[i]);
        if (kv && text::equalsNoCase(kv->first, key))
            return i;
    }
    return npos;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    std::lock_guard lock(mutex_);
    std::size_t header = findSection(section);
    if (header == npos)
        return std::nullopt;
    std::size_t at = findKey(header, key);
    if (at == npos)
        return std::nullopt;
    std::string_view v = keyValue(lines()[at])->second;
    // Like the profile functions, one pair of enclosing quotes is dropped.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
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
        if (auto name = sectionName(line))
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
