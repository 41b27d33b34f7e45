#pragma once

// Starts another program without waiting for it; the program outlives ours.

#include <filesystem>
#include <string>
#include <vector>

namespace platform::launch {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // `program` is a path or a name looked up in PATH; the arguments reach it
    // as they are, each as one argument (no shell). False when it cannot start.
    virtual bool startDetached(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments) = 0;
};

class ProcessLauncher : public ProgramLauncher {
public:
    bool startDetached(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments) override;
};

} // namespace platform::launch
