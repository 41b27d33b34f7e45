#pragma once

// Starts another program without waiting for it; the program outlives ours.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::launch {

class ProgramLauncher {
public:
    // Told on a thread of its own whether the started program exited with success.
    using EndReport = std::function<void(bool succeeded)>;

    virtual ~ProgramLauncher() = default;
    // `program` is a path or a name looked up in PATH; the arguments reach it
    // as they are, each as one argument (no shell). False when it cannot start;
    // else `ended`, when given, hears of its end.
    virtual bool startDetached(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments, EndReport ended = {}) = 0;
};

class ProcessLauncher : public ProgramLauncher {
public:
    bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       EndReport ended = {}) override;
};

} // namespace platform::launch
