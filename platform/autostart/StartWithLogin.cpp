/*
 * Writes the desktop entry that starts a program at login. The file's path comes from the
 * environment and the entry's name, and the Exec value from the program's path; setCommand() needs
 * both before it creates a folder or writes a key. Bad names throw at construction, while later
 * failures come back as false or an empty result.
 */
#include "StartWithLogin.h"

#include "platform/ini/IniFile.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform::autostart {

namespace {

constexpr const char* kSection = "Desktop Entry";

std::filesystem::path configHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value counts as unset and falls through to HOME, which must be absolute
    // too.
    if (config && *config == '/') return config;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".config";
    return {};
}

} // namespace

std::optional<std::string> desktopExecValue(const std::string& program) {
    std::string quoted = "\"";
    for (char c : program) {
        // Without the cast, bytes of 0x80 and above, as in UTF-8 names, could be negative and pass
        // for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // A single percent sign would start a field code in Exec; doubled, it stands for itself.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The string rule of the file undoes one level of backslashes before the quoting rule.
    std::string value;
    // For example a$b is "a\$b" after the first loop and "a\\$b" after this one; a single
    // backslash in the path ends up as four.
    for (char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

XdgAutostartEntry::XdgAutostartEntry(std::string name) : name_(std::move(name)) {
    // The name becomes a file name, and a slash would put the entry into another folder.
    if (name_.empty() || name_.find('/') != std::string::npos)
        throw std::invalid_argument("not an autostart entry name: " + name_);
}

std::filesystem::path XdgAutostartEntry::file() const {
    const auto config = configHome();
    return config.empty() ? config : config / "autostart" / (name_ + ".desktop");
}

bool XdgAutostartEntry::setCommand(const std::filesystem::path& program) {
    const auto path = file();
    const auto exec = desktopExecValue(program.native());
    if (path.empty() || !exec) return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    try {
        ini::IniFile entry(path);
        entry.writeString(kSection, "Type", "Application");
        entry.writeString(kSection, "Name", name_);
        // An empty path still passes the check above, as its Exec value is a pair of quotes and
        // not nullopt.
        if (program.empty()) {
            entry.deleteKey(kSection, "Exec");
        } else {
            entry.writeString(kSection, "Exec", *exec);
        }
        entry.writeString(kSection, "Hidden", program.empty() ? "true" : "false");
    } catch (const ini::IniError&) {
        return false;
    }
    return true;
}

} // namespace platform::autostart
