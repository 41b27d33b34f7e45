/*
 * Checks which of the updater's two starts happen for the files found in a directory, and that a
 * launch that fails comes back as false. The table test compares what a recording launcher noted;
 * the second test hands over a real launcher.
 */
#include "client/app/UpdaterStart.h"
#include "tests/client/core/AppDirFixture.h"
#include "tests/support/fake_launch/RecordingProgramLauncher.h"

using client::StartUpdater;
using client::UpdaterMoment;
using Start = platform::launch::RecordingProgramLauncher::Start;

namespace {

class UpdaterStartTest : public AppDirFixture {};

TEST_F(UpdaterStartTest, StartsOnlyWhenTheFilesBesideTheProgramCallForIt) {
    struct Case {
        bool updater;
        bool script;
        bool before; // started before the loop, without arguments
        bool after;  // started after the loop, to run the script
    };
    const Case cases[] = {
        {false, false, false, false},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "updater " << c.updater << ", script " << c.script);
        // All rows share one directory. Without these removals the script of the second row would
        // still be there in the third, which expects no start after the loop. Removing a missing
        // file is no error.
        std::filesystem::remove(dir_ / "UpdateQorn");
        std::filesystem::remove(dir_ / "Override.bat");
        if (c.updater) write("UpdateQorn", "#!/bin/sh\n");
        if (c.script) write("Override.bat", "true\n");
        const auto updater = dir_ / "UpdateQorn";

        platform::launch::RecordingProgramLauncher launcher;
        EXPECT_EQ(StartUpdater(UpdaterMoment::BeforeLoop, dir_, launcher), c.before);
        EXPECT_EQ(StartUpdater(UpdaterMoment::AfterLoop, dir_, launcher), c.after);
        std::vector<Start> expected;
        if (c.before) expected.push_back({updater, {}});
        if (c.after) expected.push_back({updater, {"RUN_UPDATE_BAT"}});
        EXPECT_EQ(launcher.started, expected);
    }
}

TEST_F(UpdaterStartTest, AnUpdaterThatCannotStartIsReported) {
    write("UpdateQorn", "");
    platform::launch::ProcessLauncher launcher; // not executable
    // The updater file exists here, so the false comes from the failed launch, not from a missing
    // file.
    EXPECT_FALSE(StartUpdater(UpdaterMoment::BeforeLoop, dir_, launcher));
}

} // namespace
