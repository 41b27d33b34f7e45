/*
 * Checks how an update plan becomes a shell script, and what that script does when it is run on a
 * real folder. The quoting tests look at single paths. The script tests write the prepared files,
 * render the plan to Override.bat, run it and then inspect the folder. Steps run before commits,
 * so a failed step must leave the version files as they were.
 */
#include "updater/core/PlanScript.h"

#include "ProgramFolder.h"

#include <sys/stat.h>

using namespace updater;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& file) {
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ShellQuoteTest, QuotesEveryPathAsOneWord) {
    struct Case {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"/opt/a b", "'/opt/a b'"},
        {"/x/it's", "'/x/it'\\''s'"},
        {"/x/$HOME `id` \\n", "'/x/$HOME `id` \\n'"},
        {"-rf", "'./-rf'"},
        {"tool", "'./tool'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shellQuote(c.path), c.quoted);
}

// The shell would drop a NUL and is not to be trusted with the other control
// bytes either: such a path never reaches a script.
TEST(ShellQuoteTest, RefusesControlBytes) {
    for (char byte : {'\0', '\n', '\r', '\t', '\x01', '\x1B', '\x7F'}) {
        std::string name = "/x/..";
        // Added as a char, because a NUL inside a string literal would end the text there. The
        // byte is then tried in the middle of a path and at its end.
        name += byte;
        EXPECT_THROW(shellQuote(fs::path(name + "/y")), std::invalid_argument) << int(byte);
        EXPECT_THROW(shellQuote(fs::path(name)), std::invalid_argument) << int(byte);
    }
}

class PlanScriptTest : public ProgramFolderTest {
protected:
    // Joining with an empty name gives the folder a trailing slash. Steps and commits start empty
    // and are filled in by each test.
    UpdatePlan plan() const { return {dir_ / "", dir_ / "UpdateTemp", dir_ / "Override.bat", {}, {}}; }

    void save(const UpdatePlan& plan) const { write("Override.bat", renderScript(plan)); }
};

TEST_F(PlanScriptTest, ScriptPutsFilesInPlaceKeepsModesAndCommitsLast) {
    // Spaces, a variable, quotes and a command in backquotes: were the path left unquoted, a file
    // named INJECTED would appear.
    const std::string odd = "new $dir 'x' `touch INJECTED`";
    write("UpdateTemp/1_a", "new text");
    write("UpdateTemp/2_prog", "new program");
    write("UpdateTemp/3_Last", "[a]\r\nVersion=2\r\n");
    write("UpdateTemp/4_Local", "[Global]\r\nVersion=2\r\n");
    write("prog", "old program");
    fs::permissions(path("prog"), fs::perms(0750));
    write("del ';touch INJECTED;'.txt", "to delete");
    // Ends with status 3 on purpose: the steps after it must still run and the script must still
    // return 0.
    write("run $me.sh", "echo ran > \"$(dirname \"$0\")/ran\"\nexit 3\n");
    fs::permissions(path("run $me.sh"), fs::perms(0755));
    write("Last_AutoUpgrade.ini", "old last");
    write("AutoUpgrade.ini", "old local");

    UpdatePlan p = plan();
    // The order matters, since the folder must exist before its subfolder, and both before the
    // file that goes into them.
    p.steps = {MakeDir{dir_ / odd},
               MakeDir{dir_ / odd / "sub"},
               ReplaceFile{dir_ / "UpdateTemp/1_a", dir_ / odd / "sub" / "a b; rm -rf ~.txt", std::nullopt},
               ReplaceFile{dir_ / "UpdateTemp/2_prog", dir_ / "prog", 0750},
               RunFile{dir_ / "run $me.sh"},
               DeleteFile{dir_ / "del ';touch INJECTED;'.txt"}};
    p.commits = {{dir_ / "UpdateTemp/3_Last", dir_ / "Last_AutoUpgrade.ini"},
                 {dir_ / "UpdateTemp/4_Local", dir_ / "AutoUpgrade.ini"}};
    save(p);

    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read(odd + "/sub/a b; rm -rf ~.txt"), "new text");
    EXPECT_EQ(read("prog"), "new program");
    EXPECT_EQ(modeOf(path("prog")), 0750u);
    EXPECT_EQ(read("ran"), "ran\n");
    EXPECT_FALSE(fs::exists(path("del ';touch INJECTED;'.txt")));
    EXPECT_EQ(read("Last_AutoUpgrade.ini"), "[a]\r\nVersion=2\r\n");
    EXPECT_EQ(read("AutoUpgrade.ini"), "[Global]\r\nVersion=2\r\n");
    // A finished script clears away the temporary folder and itself.
    EXPECT_FALSE(fs::exists(path("UpdateTemp")));
    EXPECT_FALSE(fs::exists(path("Override.bat")));
    EXPECT_FALSE(fs::exists(path("INJECTED")));
    EXPECT_FALSE(fs::exists("/INJECTED"));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        left.push_back(fs::relative(entry.path(), dir_).string());
    std::sort(left.begin(), left.end());
    // The full listing also catches leftovers and stray files that the single checks above do not
    // name.
    EXPECT_EQ(left, (std::vector<std::string>{"AutoUpgrade.ini", "Last_AutoUpgrade.ini", odd, odd + "/sub",
                                              odd + "/sub/a b; rm -rf ~.txt", "prog", "ran", "run $me.sh"}));
}

TEST_F(PlanScriptTest, FailingStepStopsBeforeTheCommits) {
    write("UpdateTemp/1_a", "new");
    write("UpdateTemp/2_Local", "new local");
    write("AutoUpgrade.ini", "old local");
    write("blocker", "a file where a folder is needed");

    UpdatePlan p = plan();
    // A regular file stands where the target's folder should be, so the replacement cannot
    // succeed.
    p.steps = {ReplaceFile{dir_ / "UpdateTemp/1_a", dir_ / "blocker/a", std::nullopt}};
    p.commits = {{dir_ / "UpdateTemp/2_Local", dir_ / "AutoUpgrade.ini"}};
    save(p);

    EXPECT_NE(runScript(), 0);
    EXPECT_EQ(read("AutoUpgrade.ini"), "old local");
    // The prepared files and the script stay in place after a failure.
    EXPECT_TRUE(fs::exists(path("UpdateTemp/2_Local")));
    EXPECT_TRUE(fs::exists(path("Override.bat")));
}

} // namespace
