// The gallery draws every family's form offscreen and saves it, for the
// embedded skin and for a skin folder, each in its own colours.

#include "tests/support/skin_test/TestSkin.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the gallery
// inherits the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the gallery with the arguments; answers its exit status.
int runGallery(std::vector<std::string> args) {
    // By convention argv[0] is the program's own path. It goes in before the pointers are taken,
    // since a later insert could move the strings they point to.
    args.insert(args.begin(), SKINGALLERY_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No shell is involved, so a path with spaces stays one argument. A failed start gives -1, a
    // status that no test here expects.
    if (posix_spawn(&pid, SKINGALLERY_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A gallery killed by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SkinGalleryTest : public TempDirTest {};

TEST_F(SkinGalleryTest, SavesEveryFormForTwoSkins) {
    skin::test::TestSkin red(dir_ / "red");
    red.addPicture({"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR"}, {{'R', platform::gfx::clRed}});
    // The look covers the whole 8 by 4 picture, and its corner points leave a one-pixel border
    // around a middle of 6 by 2.
    red.control("button", "button",
                {{"pictureindex", "0"},
                 {"skinrect", "0,0,8,4"},
                 {"lefttoppoint", "1,1"},
                 {"righttoppoint", "7,1"},
                 {"leftbottompoint", "1,3"},
                 {"rightbottompoint", "7,3"},
                 {"clientrect", "1,1,7,3"}});
    red.write();

    ASSERT_EQ(runGallery({"--skin", "embedded", "--screenshots", (dir_ / "embedded").string()}), 0);
    ASSERT_EQ(runGallery({"--skin", red.dir().string(), "--screenshots", (dir_ / "red-shots").string()}), 0);
    const std::string embedded = slurp(dir_ / "embedded" / "buttons.png");
    const std::string redShot = slurp(dir_ / "red-shots" / "buttons.png");
    // A PNG file starts with a non-text byte, then these three letters, hence the offset of 1.
    EXPECT_EQ(embedded.substr(1, 3), "PNG");
    EXPECT_EQ(redShot.substr(1, 3), "PNG");
    // Equal bytes would mean that the chosen skin had no effect on the drawing.
    EXPECT_NE(embedded, redShot);
}

TEST_F(SkinGalleryTest, RefusesAnUnknownSkinAndBadArguments) {
    // Status 1 stands for a skin folder that does not exist, 2 for an option that is not known.
    EXPECT_EQ(runGallery({"--skin", (dir_ / "none").string(), "--screenshots", dir_.string()}), 1);
    EXPECT_EQ(runGallery({"--frobnicate"}), 2);
}

} // namespace
