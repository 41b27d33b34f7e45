/*
 * Checks how addresses reach the desktop's browser and how programs are started. An opener first
 * filters the address, then DesktopUrlOpener hands it to a program launcher; recording fakes stand
 * in for the real steps. The last test starts a real shell and reads what it wrote.
 */
#include "platform/launch/UrlOpener.h"
#include "tests/support/fake_launch/RecordingProgramLauncher.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform::launch;

TEST(UrlOpener, HandsOnlyWebAddressesToTheBrowser) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case. An address without a host, with a leading
    // space or with a line break is refused even though its scheme would pass.
    const Case cases[] = {
        {"http://example.com/a?b=1", true},
        {"HTTPS://example.com", true},
        {"ftp://files.example.com/x.zip", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"palumo://2&/", false},
        {"mailto:a@b.c", false},
        {"example.com", false},
        {" http://example.com", false},
        {"http://example.com/\nrm -rf", false},
        {"", false},
    };
    RecordingUrlOpener opener;
    for (const auto& c : cases)
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"http://example.com/a?b=1", "HTTPS://example.com",
                                                       "ftp://files.example.com/x.zip"}));
}

TEST(DesktopUrlOpener, StartsTheOpenerWithTheAddressAsOneUtf8Argument) {
    RecordingProgramLauncher launcher;
    DesktopUrlOpener opener(launcher);
    EXPECT_TRUE(opener.open("http://example.com/\xD6\xD0 x")); // 中, GBK
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    // From here the launcher reports failure, and the opener must pass that on.
    launcher.result = false;
    EXPECT_FALSE(opener.open("http://example.com/"));
    // Two starts for three calls: the file address was turned away before the launcher saw it.
    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(launcher.started[0],
              (RecordingProgramLauncher::Start{"xdg-open", {"http://example.com/\xE4\xB8\xAD x"}}));
}

namespace {

class ProcessLauncherTest : public TempDirTest {
protected:
    // The file's content once a whole line is in it, polling for at most ten seconds.
    static std::string waitForLine(const std::filesystem::path& file) {
        // A detached process cannot be waited for, so the file is polled. The line end shows that
        // the output is complete; on timeout the result is an empty string.
        QDeadlineTimer deadline(10000);
        for (std::string content; !deadline.hasExpired(); QThread::msleep(10))
            if ((content = slurp(file)).find('\n') != std::string::npos) return content;
        return {};
    }
};

} // namespace

TEST_F(ProcessLauncherTest, StartsTheProgramWithEachArgumentIntact) {
    const auto out = dir_ / "out";
    ProcessLauncher launcher;
    // With -c the shell takes the argument after the script as $0, so "sh" fills that place and
    // the tested arguments become $1 and $2. Quotes and the dollar sign must arrive unexpanded.
    ASSERT_TRUE(launcher.startDetached("/bin/sh", {"-c", "printf '%s|%s\\n' \"$1\" \"$2\" > \"$3\"", "sh",
                                                   "NOT_AUTO_LOGIN", "a \"b\" $c", out.string()}));
    EXPECT_EQ(waitForLine(out), "NOT_AUTO_LOGIN|a \"b\" $c\n");
    EXPECT_FALSE(launcher.startDetached("/nonexistent/program", {}));
}
