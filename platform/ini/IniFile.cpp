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
    if (t.empty()) return std::nullopt;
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
        if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    if (base == 16 && !negative) return static_cast<int>(static_cast<unsigned>(value)); // "$FFFFFFFF" is -1
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

IniFile::IniFile(std::filesystem::path path, mode_t newFileMode)
    : path_(std::move(path)), newFileMode_(newFileMode) {}

const IniText& IniFile::current() const {
    Stamp now;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0)
        now = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    if (stamp_ && *stamp_ == now) return text_;
    text_ = IniText();
    newline_ = "\n";
    std::ifstream in(path_, std::ios::binary);
    if (in) {
        std::ostringstream content;
        content << in.rdbuf();
        const std::string bytes = content.str();
        text_ = IniText(bytes);
        if (bytes.find("\r\n") != std::string::npos) newline_ = "\r\n";
    }
    stamp_ = now;
    return text_;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    std::lock_guard lock(mutex_);
    return current().value(section, key);
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
    std::lock_guard lock(mutex_);
    return current().readString(section, key, def);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const {
    std::lock_guard lock(mutex_);
    return current().readInteger(section, key, def);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    std::lock_guard lock(mutex_);
    return current().readBool(section, key, def);
}

bool IniFile::sectionExists(std::string_view section) const {
    std::lock_guard lock(mutex_);
    return current().sectionExists(section);
}

std::vector<std::string> IniFile::sections() const {
    std::lock_guard lock(mutex_);
    return current().sections();
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::lock_guard lock(mutex_);
    return current().keys(section);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    IniText changed = current();
    changed.writeString(section, key, value);
    store(changed);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_);
    IniText changed = current();
    if (changed.deleteKey(section, key)) store(changed);
}

void IniFile::eraseSection(std::string_view section) {
    std::lock_guard lock(mutex_);
    IniText changed = current();
    if (changed.eraseSection(section)) store(changed);
}

void IniFile::store(const IniText& changed) {
    std::string text = changed.text(newline_);

    mode_t mode = newFileMode_;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::filesystem::path temp = path_;
    temp += ".XXXXXX";
    std::string pattern = temp.string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw IniError(errorText("cannot write", path_, errno));
    bool ok = ::fchmod(fd, mode) == 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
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
