#pragma once

// Records the programs it was asked to start instead of starting them.

#include "platform/launch/ProgramLauncher.h"

#include <vector>

namespace platform::launch {

class RecordingProgramLauncher : public ProgramLauncher {
public:
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        bool operator==(const Start&) const = default;
    };

    std::vector<Start> started;
    bool result = true;

    bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       EndReport = {}) override {
        started.push_back({program, arguments});
        return result;
    }
};

} // namespace platform::launch
