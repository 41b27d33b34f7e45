#pragma once

// What the benches that run the real client share: a fresh program folder,
// a program started with a home of its own, and what a process has used.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace bench {

// A temporary folder, removed with everything in it.
struct FreshFolder {
    std::filesystem::path root;
    FreshFolder() {
        std::string made = (std::filesystem::temp_directory_path() / "quorvo-bench-XXXXXX").string();
        if (!::mkdtemp(made.data())) throw std::runtime_error("no temporary folder");
        root = made;
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
};

// A program started with HOME and XDG_CONFIG_HOME in `home`, killed at the end.
class Program {
public:
    Program(const std::filesystem::path& file, const std::filesystem::path& home) {
        std::vector<std::string> variables = {"HOME=" + home.string(),
                                              "XDG_CONFIG_HOME=" + (home / "config").string()};
        for (char** v = environ; *v; ++v)
            if (std::string_view(*v).rfind("HOME=", 0) != 0 &&
                std::string_view(*v).rfind("XDG_CONFIG_HOME=", 0) != 0)
                variables.emplace_back(*v);
        std::vector<char*> environment;
        for (auto& v : variables)
            environment.push_back(v.data());
        environment.push_back(nullptr);
        std::string name = file.string();
        char* argv[] = {name.data(), nullptr};
        if (posix_spawn(&pid_, name.c_str(), nullptr, nullptr, argv, environment.data()) != 0)
            throw std::runtime_error("cannot start " + name);
    }
    ~Program() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    bool ended() const { return ::waitpid(pid_, nullptr, WNOHANG) != 0; }

private:
    pid_t pid_ = 0;
};

// CPU time of all the threads of a process so far, in milliseconds.
inline double cpuMilliseconds(pid_t pid) {
    double total = 0;
    std::error_code gone;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", gone)) {
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long runNanoseconds = 0;
        if (stat >> runNanoseconds) total += static_cast<double>(runNanoseconds) / 1e6;
    }
    return total;
}

// CPU time of one thread (the main thread: its process ID), in milliseconds.
inline double threadCpuMilliseconds(pid_t pid, pid_t thread) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) + "/schedstat");
    unsigned long long runNanoseconds = 0;
    stat >> runNanoseconds;
    return static_cast<double>(runNanoseconds) / 1e6;
}

// The resident size of a process in megabytes (0 when it is gone).
inline double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace bench
