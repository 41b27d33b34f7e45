#include "Detached.h"

#include "ProcError.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::proc {

namespace {

// In a child after fork: tells the parent why the start failed, then ends.
[[noreturn]] void reportAndExit(int reportFd, int error) {
    [[maybe_unused]] ssize_t ignored = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

// The program's own process: quiet streams, no inherited descriptors beyond them.
[[noreturn]] void execProgram(int reportFd, char* const* argv, const char* workingDir) {
    if (::chdir(workingDir) != 0) reportAndExit(reportFd, errno);
    int null = ::open("/dev/null", O_RDWR);
    if (null < 0) reportAndExit(reportFd, errno);
    for (int fd = 0; fd < 3; ++fd)
        if (::dup2(null, fd) < 0) reportAndExit(reportFd, errno);
    if (null > 2) ::close(null);
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execvp(argv[0], argv);
    reportAndExit(reportFd, errno);
}

} // namespace

void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingDir) {
    const std::string what = "cannot start " + program.string();
    // Built before fork: the child may only make async-signal-safe calls.
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) throw ProcError(what + ": " + std::strerror(errno));
    // The intermediate child starts the session and leaves at once, so the
    // program belongs to init and the caller has nothing to reap later.
    pid_t child = ::fork();
    if (child < 0) {
        int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        throw ProcError(what + ": " + std::strerror(error));
    }
    if (child == 0) {
        ::close(report[0]);
        if (::setsid() < 0) reportAndExit(report[1], errno);
        pid_t grandchild = ::fork();
        if (grandchild < 0) reportAndExit(report[1], errno);
        if (grandchild == 0) execProgram(report[1], argv.data(), workingDir.c_str());
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    do
        n = ::read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == sizeof error) throw ProcError(what + ": " + std::strerror(error));
}

void startDetachedScript(const std::filesystem::path& script, const std::filesystem::path& workingDir) {
    startDetached("/bin/sh", {script.string()}, workingDir);
}

} // namespace platform::proc
