// The demo program as scripts/run starts it: however it is told to end, short
// of a kill, it takes its upload folder with it.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The program itself has to declare environ, as POSIX headers need not. Passing it to posix_spawn
// gives the child the test's own environment.
extern char** environ;

namespace {

constexpr std::string_view kFolderLine = "uploads kept in ";

TEST(DemoProgram, EndsWithoutLeavingItsUploadFolder) {
    struct Case {
        const char* name;
        int signal;
    };
    const Case cases[] = {{"interrupted", SIGINT}, {"terminated", SIGTERM}, {"hung up", SIGHUP}};
    for (const Case& c : cases) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // The child gets no read end, so the test holds the only one.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(FAKE_MESSAGE_SERVER_PROGRAM), const_cast<char*>("--demo"), nullptr};
        pid_t pid = 0;
        const int error = ::posix_spawn(&pid, FAKE_MESSAGE_SERVER_PROGRAM, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ASSERT_EQ(error, 0) << c.name;
        FILE* lines = ::fdopen(out[0], "r");
        std::filesystem::path folder;
        char line[4096];
        // Stops at the first line naming the folder, less its newline, or at end of output with
        // the folder still empty.
        while (folder.empty() && std::fgets(line, sizeof line, lines))
            if (std::string_view text = line; text.starts_with(kFolderLine))
                folder = std::string(text.substr(kFolderLine.size(), text.size() - kFolderLine.size() - 1));
        ::kill(pid, c.signal);
        // Reading to end of file waits until the program has closed its output, and keeps a full
        // pipe from blocking it while it shuts down.
        while (std::fgets(line, sizeof line, lines)) {
        }
        std::fclose(lines);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid) << c.name;
        ASSERT_FALSE(folder.empty()) << c.name << ": the program named no upload folder";
        // A signal's default action would end the process without WIFEXITED, so this demands that
        // the program handles the signal and exits with 0 itself.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": status " << status;
        EXPECT_FALSE(std::filesystem::exists(folder)) << c.name << ": " << folder << " is left behind";
    }
}

} // namespace
