/*
 * Keeps a parsed copy of an INI file in step with the disk. Reads lock the mutex and go through
 * current(), which compares the file's stamp with the remembered one and parses again only when
 * they differ. Writes do the same, then edit the copy, replace the whole file through store() and
 * remember the new file's stamp. parseIniInteger stands apart and holds the number rules that
 * IniText uses.
 */
#include "IniFile.h"

#include "IniSyntax.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ini {

// Device and inode reveal another file put under the same path even when size and time agree. The
// time is joined into nanoseconds: 2 s and 5 ns give 2000000005.
IniFile::Stamp IniFile::stampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// The sign comes before the base prefix, so "-$10" is -16 while "$-10" is refused, as is a blank
// after the sign.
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
    // A sign or prefix with no digits after it, such as "-", "$" or "0x", ends here.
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
        // Checking after each digit keeps `value` within 32 bits, so the next multiplication
        // cannot overflow however long the text is.
        if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    if (base == 16 && !negative) return static_cast<int>(static_cast<unsigned>(value)); // "$FFFFFFFF" is -1
    if (negative) value = -value;
    // The negation was done in 64 bits, so "-2147483648" passes, while decimal "4294967295" is
    // refused although "$FFFFFFFF" is not.
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

IniFile::IniFile(std::filesystem::path path, mode_t newFileMode, files::ModeRule rule)
    : path_(std::move(path)), newFileMode_(newFileMode), modeRule_(rule) {}

const IniText& IniFile::current() const {
    // When stat fails this keeps its default size of -1, which no real file has, so a missing file
    // is remembered as empty text and noticed once it appears.
    Stamp now;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) now = stampOf(st);
    if (stamp_ && *stamp_ == now) return text_;
    text_ = IniText();
    newline_ = "\n";
    std::ifstream in(path_, std::ios::binary);
    if (in) {
        std::ostringstream content;
        content << in.rdbuf();
        const std::string bytes = content.str();
        text_ = IniText(bytes);
        // Splitting drops the line ends, so one CRLF anywhere makes the next write use CRLF on
        // every line; otherwise it uses a plain line feed.
        if (bytes.find("\r\n") != std::string::npos) newline_ = "\r\n";
    }
    // The stamp was taken before reading. If the file changes in between, the stamp is the older
    // one and the next call reads again.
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

// Starts from the file as it is now, so edits made elsewhere since the last call are kept.
// `change` returns false when it altered nothing, and then the disk is not touched.
template <class Change> void IniFile::change(Change change) {
    current();
    if (!change(text_)) return;
    try {
        stamp_ = store(text_);
    } catch (...) {
        stamp_.reset(); // the file on disk is the truth again
        throw;
    }
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    change([&](IniText& text) {
        text.writeString(section, key, value);
        return true;
    });
}

// Takes no lock itself: writeString locks the mutex, which is not recursive.
void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_);
    change([&](IniText& text) { return text.deleteKey(section, key); });
}

void IniFile::eraseSection(std::string_view section) {
    std::lock_guard lock(mutex_);
    change([&](IniText& text) { return text.eraseSection(section); });
}

void IniFile::createIfMissing() {
    // O_EXCL makes the check and the creation one step, so a file that another process creates
    // first is left as it is.
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode_);
    if (fd < 0) {
        if (errno == EEXIST) return;
        throw IniError(errno, "cannot create " + path_.string());
    }
    // The mode as asked, whatever the umask.
    int error = ::fchmod(fd, newFileMode_) == 0 ? 0 : errno;
    ::close(fd);
    // The code was saved before close, which may overwrite errno.
    if (error != 0) throw IniError(error, "cannot set the mode of " + path_.string());
}

IniFile::Stamp IniFile::store(const IniText& changed) const {
    try {
        // The new file's status: the next read need not parse it again.
        return stampOf(files::replaceFile(path_, changed.text(newline_), newFileMode_, modeRule_));
    } catch (const std::system_error& e) {
        throw IniError(e.code().value(), "cannot write " + path_.string());
    }
}

} // namespace platform::ini
