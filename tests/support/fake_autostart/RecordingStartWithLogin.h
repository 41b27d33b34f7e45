#pragma once

// Records the command instead of writing the autostart entry.

#include "platform/autostart/StartWithLogin.h"

#include <optional>

namespace platform::autostart {

class RecordingStartWithLogin : public StartWithLogin {
public:
    std::optional<std::filesystem::path> command; // unset until the first call
    bool setCommand(const std::filesystem::path& program) override {
        command = program;
        return true;
    }
};

} // namespace platform::autostart
