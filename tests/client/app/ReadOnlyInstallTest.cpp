// The client installed system-wide: started by a user who cannot write its
// program folder, it signs in to the message server and writes its files to
// that user's own folder, leaving the program folder as it was.

#include "client/text/Scramble.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pwd.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The key the login dialog keeps the remembered password under.
constexpr std::string_view kPasswordKey = "MELKORA_STIVEN_3QJ";

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every entry below `folder` with its kind, mode, owner, size and time of change.
std::set<std::string> snapshot(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::ostringstream line;
        line << fs::relative(entry.path(), folder).string() << " mode " << std::oct << info.st_mode
             << std::dec << " owner " << info.st_uid << " size " << info.st_size << " changed "
             << info.st_mtim.tv_sec << "." << info.st_mtim.tv_nsec;
        entries.insert(line.str());
    }
    return entries;
}

// None for a missing folder.
// The files below a folder, but for the temporary file of a settings write
// that the test's kill cut short (the next write of that file removes it).
std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> entries;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.path().filename().string().find(".partial-") == std::string::npos)
            entries.insert(fs::relative(entry.path(), folder).string());
    return entries;
}

// Files readable by all and written by none but root, folders likewise, the
// program runnable: a package's install.
void installReadOnly(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool runnable = entry.is_directory() || entry.path().filename() == "Vexa_Qorn";
        fs::permissions(entry.path(), runnable ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(folder, fs::perms(0555));
}

// A folder of its own for the user, as its home.
void giveTo(const fs::path& folder, const passwd& user) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(::chown(folder.c_str(), user.pw_uid, user.pw_gid), 0);
}

class ReadOnlyInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "starting the client as another user needs root";
        user = ::getpwnam("nobody");
        if (!user) GTEST_SKIP() << "no user \"nobody\" to start the client as";
        std::string made = (fs::temp_directory_path() / "quorvo-install-XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        root = made;
        fs::permissions(root, fs::perms(0755));
        program = root / "program";
        home = root / "home";
        config = home / "config";
        server.setAcceptedLogin(
            fixture::LoginCredentials{"acme", "alice", "FEE9D93BF677AA98BA3B98C21D0C121D"});
    }
    void TearDown() override {
        if (client > 0) {
            ::kill(client, SIGKILL);
            ::waitpid(client, nullptr, 0);
        }
        if (!root.empty()) fs::remove_all(root);
    }

    void startClientAsUser() {
        const std::vector<std::string> arguments = {"runuser",
                                                    "-u",
                                                    user->pw_name,
                                                    "--",
                                                    "env",
                                                    "-C",
                                                    home.string(),
                                                    "HOME=" + home.string(),
                                                    "XDG_CONFIG_HOME=" + config.string(),
                                                    "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
                                                    "QT_QPA_PLATFORM=offscreen",
                                                    (program / "Vexa_Qorn").string()};
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error = ::posix_spawnp(&client, "runuser", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(error, 0) << "cannot start runuser";
    }

    // Waits for `done` while the client runs; false when it ended or the time ran out.
    bool whileRunning(const std::function<bool()>& done) {
        // Generous: a loaded two-core machine starts Qt slowly, and a signed-in client ends the wait at once.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            int status = 0;
            if (::waitpid(client, &status, WNOHANG) == client) {
                client = 0;
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    void stopClient() {
        ::kill(client, SIGTERM);
        ::waitpid(client, nullptr, 0);
        client = 0;
    }

    fs::path output() const { return root / "client-output.txt"; }

    const passwd* user = nullptr;
    fs::path root, program, home, config;
    fixture::FakeMessageServer server;
    pid_t client = 0;
};

TEST_F(ReadOnlyInstallTest, SignsInAndWritesOnlyToTheUsersConfigurationFolder) {
    fs::create_directories(program);
    fs::copy_file(QUORVO_CLIENT_PROGRAM, program / "Vexa_Qorn");
    fs::copy_file(fs::path(QUORVO_CLIENT_PROGRAM).parent_path() / "libquorvo_web_engine.so",
                  program / "libquorvo_web_engine.so");
    fs::copy(fs::path(QUORVO_CLIENT_PROGRAM).parent_path() / "Skins", program / "Skins",
             fs::copy_options::recursive);
    const std::string serverCfg =
        "[Server]\r\nServerIP=127.0.0.1\r\nServerPort=" + std::to_string(server.port()) + "\r\n";
    put(program / "ServerCfg.ini", serverCfg);
    // AutoLogin 2 reads as ticked and is saved back as 1 after the login went through.
    put(program / "LoginCfg.ini", "[Login]\r\nEprID=acme\r\nUserName=Alice\r\nAutoLogin=2\r\nUserPs=" +
                                      client::ScrambleStr("s3cret", kPasswordKey, true) + "\r\n");
    installReadOnly(program);
    giveTo(home, *user);
    giveTo(home / "runtime", *user);
    const std::set<std::string> before = snapshot(program);

    startClientAsUser();
    const fs::path userFolder = config / "Vexa_Qorn";
    const bool signedIn = whileRunning(
        [&] { return slurp(userFolder / "LoginCfg.ini").find("AutoLogin=1") != std::string::npos; });
    EXPECT_TRUE(signedIn) << "the client did not sign in; it wrote:\n" << slurp(output());
    if (client > 0) stopClient();

    EXPECT_TRUE(server.waitForFrame(0x0001, 0, 0ms)) << "no login reached the server";
    EXPECT_EQ(snapshot(program), before);
    EXPECT_EQ(names(config),
              (std::set<std::string>{"Vexa_Qorn", "Vexa_Qorn/Database", "Vexa_Qorn/Database/common.db",
                                     "Vexa_Qorn/LoginCfg.ini", "Vexa_Qorn/ServerCfg.ini",
                                     "Vexa_Qorn/SysCfg.ini", "autostart", "autostart/Quorvant.desktop"}));
    EXPECT_EQ(slurp(userFolder / "ServerCfg.ini"), serverCfg);
    struct stat info {};
    ASSERT_EQ(::stat((userFolder / "Database/common.db").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user->pw_uid);
    EXPECT_GT(info.st_size, 0);
}

} // namespace
