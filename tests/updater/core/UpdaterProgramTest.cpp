/*
 * Runs the updater inside the test process through runUpdateQorn, against a local server and with
 * a recorded sleep, and judges it by the files, requests and delays it leaves behind. The fixture
 * prepares a program folder whose local and served versions are both 1, so a plain check makes one
 * request. A script that writes a marker file shows whether the update script ran. The last test
 * starts the built program instead, as a separate process, to see it meet a lock held by the test.
 */
#include "updater/core/UpdaterProgram.h"

#include "ProgramFolder.h"
#include "platform/proc/InstanceLock.h"

#include <sys/wait.h>
#include <thread>

using namespace updater;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class UpdaterProgramTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The folder must be absent at the start, so that finding it later proves the run made it.
        fs::remove(path("UpdateTemp"));
        writeLocal("1");
        serveRemote("1", "");
        // The script writes to ran.tmp and renames it, so "ran" appears only once its content is
        // complete and a polling test cannot read half of it.
        write("Override.bat", "pwd > ran.tmp && mv ran.tmp ran\n");
        // Delays are recorded and not waited for, which lets a test check for 5000 ms without
        // taking that long.
        settings_.sleep = [this](std::chrono::milliseconds delay) { sleeps_.push_back(delay); };
        settings_.downloads.timeouts = {.connect = 2000ms, .stall = 200ms};
    }

    int run(std::vector<std::string> args) { return runUpdateQorn(dir_, args, settings_); }

    // The script may still be running when run() returns, so this polls for its marker, up to 500
    // times 10 ms, about five seconds, before reading.
    std::string waitForRan() const {
        for (int i = 0; i < 500 && !fs::exists(path("ran")); ++i)
            std::this_thread::sleep_for(10ms);
        return read("ran");
    }

    UpdaterSettings settings_;
    std::vector<std::chrono::milliseconds> sleeps_;
};

TEST_F(UpdaterProgramTest, CheckCreatesTheTempFolderWhateverOtherArgument) {
    // The word counts only in capitals and as the first argument; in lower case or in second place
    // it leaves a plain check.
    for (std::vector<std::string> args :
         {std::vector<std::string>{}, {"run_update_bat"}, {"other", "RUN_UPDATE_BAT"}}) {
        fs::remove(path("UpdateTemp"));
        // The server keeps its requests over the rounds, so each round compares with the count
        // before it.
        std::size_t before = server_.requests().size();
        EXPECT_EQ(run(args), 0);
        EXPECT_TRUE(fs::is_directory(path("UpdateTemp")));
        EXPECT_EQ(server_.requests().size(), before + 1);
    }
    EXPECT_TRUE(sleeps_.empty());
    EXPECT_FALSE(fs::exists(path("ran")));
}

TEST_F(UpdaterProgramTest, RunUpdateBatStartsTheScriptInTheProgramFolderAfterTheDelay) {
    EXPECT_EQ(run({"RUN_UPDATE_BAT"}), 0);
    EXPECT_EQ(sleeps_, std::vector<std::chrono::milliseconds>{5000ms});
    // pwd ends its line with a newline, and its output shows which folder the script was started
    // in.
    EXPECT_EQ(waitForRan(), dir_.string() + "\n");
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(UpdaterProgramTest, RunUpdateBatWithoutScriptEndsAtOnce) {
    fs::remove(path("Override.bat"));
    EXPECT_EQ(run({"RUN_UPDATE_BAT"}), 0);
    EXPECT_TRUE(sleeps_.empty());
    EXPECT_TRUE(server_.requests().empty());
    EXPECT_FALSE(fs::exists(path("UpdateTemp")));
}

// A link in place of the script is not the updater's own file: it is never run.
TEST_F(UpdaterProgramTest, RunUpdateBatRefusesAScriptThatIsALink) {
    // The link leads to a working script, so a refusal can come only from the link itself and not
    // from a missing target.
    fs::rename(path("Override.bat"), path("linked.sh"));
    fs::create_symlink(path("linked.sh"), path("Override.bat"));
    EXPECT_EQ(run({"RUN_UPDATE_BAT"}), 0);
    EXPECT_TRUE(sleeps_.empty()); // the script is started only after the delay
    EXPECT_TRUE(fs::is_symlink(path("Override.bat")));
}

// A server that keeps the check busy cannot keep the lock: the check ends by
// its limits and the next start finds the lock free.
TEST_F(UpdaterProgramTest, CheckAgainstAnEndlessServerEndsAndReleasesTheLock) {
    server_.endless("/endless");
    server_.trickle("/trickle", 20ms);
    // The stall limit of a minute is out of reach within the ten seconds allowed below, so the
    // total time or the size limit has to end the check.
    settings_.downloads.timeouts = {.connect = 2000ms, .stall = 60000ms, .total = 300ms};
    settings_.downloads.descriptionLimit = 64 * 1024;
    for (const char* served : {"/endless", "/trickle"}) {
        SCOPED_TRACE(served);
        write("AutoUpgrade.ini", "[Global]\r\nVersion=1\r\nIniFileUrl=" + server_.url(served) + "\r\n");
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run({}), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_FALSE(fs::exists(path("Remote_AutoUpgrade.ini")));
        // The lock taken here is a temporary that ends with this statement, so it does not outlast
        // the round.
        EXPECT_TRUE(platform::proc::InstanceLock::tryAcquire(path("UpdateQorn.lock")));
    }
}

// The real program, copied into the program folder, against a lock held here.
TEST_F(UpdaterProgramTest, HeldLockMakesTheProgramDoNothing) {
    fs::copy_file(UPDATEQORN_PROGRAM, path("UpdateQorn"));
    // Starting from / shows that the program does not depend on the working directory to find its
    // folder. The result is the exit code, or -1 if the program did not exit normally.
    auto runProgram = [this](const std::string& args) {
        int status = std::system(("cd / && " + path("UpdateQorn").string() + args).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        // The lock lives until the end of this block; the run after the block shows that the same
        // program does its check once the lock is free.
        auto held = platform::proc::InstanceLock::tryAcquire(path("UpdateQorn.lock"));
        ASSERT_TRUE(held);
        EXPECT_EQ(runProgram(""), 0);
        EXPECT_EQ(runProgram(" RUN_UPDATE_BAT"), 0);
        EXPECT_TRUE(server_.requests().empty());
        EXPECT_FALSE(fs::exists(path("UpdateTemp")));
        EXPECT_TRUE(fs::exists(path("Override.bat")));
    }
    EXPECT_EQ(runProgram(""), 0);
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/update.ini"});
    EXPECT_TRUE(fs::is_directory(path("UpdateTemp")));
    EXPECT_FALSE(fs::exists(path("ran")));
}

} // namespace
