#include "platform/paths/InsideFolder.h"
#include "tests/support/temp_dir/TempDirTest.h"

namespace fs = std::filesystem;
using platform::paths::resolveInside;

namespace {

using InsideFolderTest = TempDirTest;

// The check sees what the system will use: links followed, ".." applied, and
// a NUL (at which the system ends the path) refused.
TEST_F(InsideFolderTest, OnlyPathsTheSystemFindsInsideAreInside) {
    const fs::path folder = dir_ / "program";
    fs::create_directories(folder / "sub");
    fs::create_directory_symlink(dir_, folder / "up");
    using namespace std::string_literals;
    struct Case {
        std::string relative;
        bool inside;
    } cases[] = {
        {"a.txt", true},     {"sub/../a.txt", true},          {"new/deeper/a.txt", true},
        {"../a.txt", false}, {"sub/../../a.txt", false},      {"up/a.txt", false},
        {"", false},         {"x\0/..\0/..\0/a.txt"s, false}, {"a.txt\0"s, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(resolveInside(folder, folder.string() + "/" + cases[i].relative).has_value(),
                  cases[i].inside)
            << "case " << i;
}

} // namespace
