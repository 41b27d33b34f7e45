#pragma once

// Ends the process's file replacements at a chosen step the way a kill does:
// the step's exception unwinds past every clean-up of the replacement.

#include "platform/files/ReplaceFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// Not a std::exception, so that no catch-all of the code under test stops it.
struct Killed {};

class KillAtStep {
public:
    // The `n`th step (from 1) of the replacements to come; 0 kills none and counts them.
    explicit KillAtStep(int n) {
        platform::files::setReplaceStepHook([this, n](platform::files::ReplaceStep) {
            if (++steps_ == n) throw Killed{};
        });
    }
    ~KillAtStep() { platform::files::setReplaceStepHook(nullptr); }
    KillAtStep(const KillAtStep&) = delete;
    KillAtStep& operator=(const KillAtStep&) = delete;

    int steps() const { return steps_; }

private:
    int steps_ = 0;
};

// The temporary files of replacements in `dir` and below.
inline std::vector<std::string> partialFiles(const std::filesystem::path& dir) {
    std::vector<std::string> found;
    for (const auto& item : std::filesystem::recursive_directory_iterator(dir))
        if (item.path().filename().string().find(".partial-") != std::string::npos)
            found.push_back(item.path().lexically_relative(dir).string());
    return found;
}

} // namespace fixture
