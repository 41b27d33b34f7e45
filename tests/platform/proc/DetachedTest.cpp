/*
 * Starts shell scripts that outlive the call and checks the surroundings they run in. The script
 * is detached, so it reports through a file that the test polls for.
 */
#include "platform/proc/Detached.h"
#include "platform/proc/ProcError.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using platform::proc::ProcError;
using platform::proc::startDetachedScript;

namespace {

class DetachedTest : public TempDirTest {
protected:
    // The file's content once it exists, polling for at most a few seconds.
    static std::string waitForFile(const std::filesystem::path& file) {
        // Gives up after 500 rounds of 10 ms, about 5 seconds.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return slurp(file);
    }
};

TEST_F(DetachedTest, RunsScriptInOwnSessionAndFolderWithQuietStreams) {
    auto work = dir_ / "program folder";
    std::filesystem::create_directories(work);
    // The quote, space and dollar sign would break the start if the path reached a shell unquoted.
    auto script = dir_ / "it's $x.sh";
    auto result = dir_ / "result";
    // At end of input read fails, so r is 1; field 6 of the stat file is the session id. The
    // result is written under another name and then moved, so the polling test cannot see it half
    // written.
    std::ofstream(script) << "read line; r=$?\n"
                             "sid=$(cut -d' ' -f6 /proc/$$/stat)\n"
                             "echo \"$(pwd)|$sid|$r|$(readlink /proc/$$/fd/1)\" > "
                             "result.tmp\n"
                             "mv result.tmp ../result\n";
    startDetachedScript(script, work);
    std::string seen = waitForFile(result);
    EXPECT_EQ(seen.substr(0, seen.find('|')), work.string());
    EXPECT_NE(seen.find("|1|/dev/null\n"), std::string::npos) << seen; // stdin at its end, stdout quiet
    std::string session = seen.substr(seen.find('|') + 1);
    session = session.substr(0, session.find('|'));
    EXPECT_FALSE(session.empty());
    EXPECT_NE(session, std::to_string(::getsid(0))) << "still in the caller's session";
}

TEST_F(DetachedTest, MissingWorkingFolderThrows) {
    auto script = dir_ / "s.sh";
    std::ofstream(script) << "exit 0\n";
    EXPECT_THROW(startDetachedScript(script, dir_ / "missing"), ProcError);
}

} // namespace
