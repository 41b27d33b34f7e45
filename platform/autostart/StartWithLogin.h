#pragma once

// The entry that starts the client when the operator logs in to the desktop:
// an XDG autostart file where the old system wrote a registry Run value.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::autostart {

class StartWithLogin {
public:
    virtual ~StartWithLogin() = default;
    // The program to start at login; an empty path keeps the entry but lets
    // it start nothing. False when the entry cannot be written.
    virtual bool setCommand(const std::filesystem::path& program) = 0;
};

// "$XDG_CONFIG_HOME/autostart/<name>.desktop" ($HOME/.config when the variable is unset).
class XdgAutostartEntry : public StartWithLogin {
public:
    explicit XdgAutostartEntry(std::string name);
    // Empty when neither variable names a folder.
    std::filesystem::path file() const;
    bool setCommand(const std::filesystem::path& program) override;

private:
    std::string name_;
};

// The Exec value that runs exactly `program`: quoted, with the characters the
// desktop-entry rules reserve escaped; nullopt for a path with control characters.
std::optional<std::string> desktopExecValue(const std::string& program);

} // namespace platform::autostart
