/*
 * Runs an updater against a local HTTP server and checks what it leaves in a temporary program
 * folder. A test writes AutoUpgrade.ini, serves a remote description and calls execute, which
 * fetches the description, picks entries, downloads their files and leaves the work in
 * Override.bat. Tests then look at the plan, the request log and the folder, and some go on to run
 * the script, which applies the steps and commits the new version. The request log lasts for a
 * whole test, and files in the folder stay between rounds of a loop, so loops reset what they
 * compare.
 */
#include "updater/core/TAutoUpgrader.h"
#include "updater/core/PlanScript.h"
#include "updater/core/UpdaterProgram.h"

#include "ProgramFolder.h"
#include "tests/support/file_kill/FileKill.h"
#include "tests/support/http_fixture/TlsIdentity.h"

#include <map>
#include <thread>

using namespace updater;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// One file entry of a remote description.
std::string entry(const std::string& name, const std::string& type, const std::string& dirType,
                  const std::string& path, const std::string& url = "", const std::string& version = "1",
                  const std::string& extra = "") {
    // Values are written even when empty, so an entry without a URL still has a "TargetUrl=" line.
    // `extra` lands inside the same section and must end with its own line break, because the next
    // entry's header follows directly.
    return "[" + name + "]\r\nUpdateType=" + type + "\r\nVersion=" + version +
           "\r\nTargetDirType=" + dirType + "\r\nTargetPath=" + path + "\r\nTargetUrl=" + url + "\r\n" +
           extra;
}

// Builds upgraders on whatever dir_ is at the moment of the call, so a derived fixture that moves
// dir_ must do so before it asks for one.
class TAutoUpgraderTest : public ProgramFolderTest {
protected:
    // The 200 ms stall limit keeps the tests with a silent server short; tests that need other
    // limits pass their own settings.
    TAutoUpgrader upgrader() const { return upgrader({.timeouts = {.connect = 2000ms, .stall = 200ms}}); }
    TAutoUpgrader upgrader(DownloadSettings downloads) const {
        return TAutoUpgrader(dir_, dir_ / "UpdateTemp", std::move(downloads));
    }

    // Takes the upgrader by reference because its plan is read from the same object after the
    // check.
    bool execute(TAutoUpgrader& up) const { return up.Execute(path("AutoUpgrade.ini")); }

    // Works on the text of the path alone, so targets that do not exist yet can be named, and
    // links are not followed.
    std::string relative(const fs::path& p) const { return p.lexically_relative(dir_).string(); }

    // The plan's steps as readable lines.
    std::vector<std::string> summary(const UpdatePlan& plan) const {
        // Keeps the order of the plan. A replace line shows the content of the downloaded file
        // rather than its name, so this must be called before the script runs, which removes the
        // folder of downloads. A mode is printed in decimal: 0755 appears as "mode 493".
        std::vector<std::string> lines;
        for (const PlanStep& step : plan.steps) {
            if (auto* s = std::get_if<MakeDir>(&step))
                lines.push_back("mkdir " + relative(s->dir));
            else if (auto* s = std::get_if<ReplaceFile>(&step))
                lines.push_back("replace " + relative(s->target) + " <- " + read(relative(s->download)) +
                                (s->mode ? " mode " + std::to_string(*s->mode) : ""));
            else if (auto* s = std::get_if<RunFile>(&step))
                lines.push_back("run " + relative(s->target));
            else if (auto* s = std::get_if<DeleteFile>(&step))
                lines.push_back("delete " + relative(s->target));
        }
        return lines;
    }

    std::string localVersion() const {
        // The 8 is the length of "Version=", and the value ends at the carriage return. In
        // "[Global]\r\nVersion=2.5\r\n" the key is found at 10 and the return at 21, so 21 - 10 -
        // 8 = 3 characters are taken. A missing key and an empty value both give "".
        std::string text = read("AutoUpgrade.ini");
        std::size_t at = text.find("Version=");
        return at == std::string::npos ? "" : text.substr(at + 8, text.find('\r', at) - at - 8);
    }
};

// A missing local version counts as older than "1", since writeLocal leaves the line out when
// given "". An empty remote version counts as no release at all.
TEST_F(TAutoUpgraderTest, OnlyANewerReleaseIsExamined) {
    struct Case {
        const char* local;
        const char* remote;
        bool processed;
    } cases[] = {
        {"1.5", "1.5", false}, {"2", "1.5", false}, {"1", "2", true}, {"", "1", true}, {"1", "", false}};
    server_.serve("/files/app.txt", "app");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.local) + " against " + c.remote);
        // A processed case leaves its script behind because nothing runs it here; without this
        // removal the next case would find the old one.
        fs::remove(path("Override.bat"));
        writeLocal(c.local);
        serveRemote(c.remote, entry("app", "OVER", "REL", "app.txt", "%BaseUrl%/app.txt"));
        // The log grows across the cases, so the count is taken as a difference: two requests for
        // a processed release, the description and app.txt, and one when the check stops after the
        // description.
        std::size_t before = server_.requests().size();
        TAutoUpgrader up = upgrader();

        EXPECT_EQ(execute(up), c.processed);
        EXPECT_EQ(fs::exists(path("Override.bat")), c.processed);
        EXPECT_EQ(server_.requests().size() - before, c.processed ? 2u : 1u);
        EXPECT_EQ(localVersion(), c.local) << "the script commits the version";
    }
}

// Local and remote versions are equal, so the new address is recorded although there is no release
// to process and execute returns false. "/gone.ini" is not served, which leaves the old address in
// place. The blanks around the served value must not reach AutoUpgrade.ini.
TEST_F(TAutoUpgraderTest, NextRedirectIsRecordedOnlyWhenItCanBeFetched) {
    server_.serve("/next.ini", "[Global]\r\n");
    for (std::string next : {"/gone.ini", "/next.ini"}) {
        writeLocal("1.5");
        serveRemote("1.5", "", "NextRedirect= " + server_.url(next) + " \r\n");
        TAutoUpgrader up = upgrader();
        EXPECT_FALSE(execute(up));
        std::string expected = next == "/gone.ini" ? server_.url("/update.ini") : server_.url(next);
        EXPECT_NE(read("AutoUpgrade.ini").find("IniFileUrl=" + expected + "\r\n"), std::string::npos)
            << read("AutoUpgrade.ini");
    }
}

// Versions are compared entry by entry with Last_AutoUpgrade.ini. "same" is 2 against 2 and is
// left out; "older" is 3 against 1, found under [OLDER] because section names match without regard
// to case. "fresh" has no installed counterpart and is taken even at 0.5, and "notes" has no
// UpdateType and yields no step.
TEST_F(TAutoUpgraderTest, SelectsEntriesNewerThanTheInstalledOnes) {
    writeLocal("1");
    write("Last_AutoUpgrade.ini", "[Global]\r\nVersion=1\r\n[same]\r\nVersion=2\r\n[OLDER]\r\nVersion=1\r\n");
    serveRemote("2", entry("same", "OVER", "REL", "same.txt", "%BaseUrl%/same", "2") +
                         entry("older", "OVER", "REL", "older.txt", "%BaseUrl%/older", "3") +
                         entry("fresh", "OVER", "REL", "fresh.txt", "%BaseUrl%/fresh", "0.5") +
                         "[notes]\r\nVersion=9\r\nTargetPath=notes.txt\r\n");
    server_.serve("/files/older", "older");
    server_.serve("/files/fresh", "fresh");
    TAutoUpgrader up = upgrader();

    EXPECT_TRUE(execute(up));
    EXPECT_EQ(summary(up.plan()),
              (std::vector<std::string>{"replace older.txt <- older", "replace fresh.txt <- fresh"}));
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/update.ini", "/files/older", "/files/fresh"}));
}

TEST_F(TAutoUpgraderTest, PlansEachUpdateTypeAndTargetKind) {
    writeLocal("1");
    fs::create_directories(path("reg"));
    // Registry.ini supplies the folders for REG targets. The entry "reg" asks for "software\qorn"
    // in lower case and still finds this section, while "regMissing" names a value that is absent
    // and is dropped before its file is requested.
    write("Registry.ini", "[SOFTWARE\\Qorn]\r\nInstallDir=" + path("reg").string() + "\r\n");
    write("tool", "old tool");
    // The rights of an existing target are carried into its replace step; the other replaced files
    // do not exist yet, so their steps hold no mode.
    fs::permissions(path("tool"), fs::perms(0755));
    // Type words are accepted in lower case and with blanks around them, and backslashes separate
    // folders. "reg" and "sameName" both end in x.dll, so their downloads must be kept apart: the
    // contents 2 and 3 in the summary would show a mix-up. "relRun" has an empty TargetDirType and
    // resolves like REL.
    serveRemote("2", entry("deep", "over", " rel ", "sub\\deeper\\file.txt", "%BaseUrl%/f1") +
                         entry("reg", "OVER", "REG", "%TargetDir%\\x.dll", "%BaseUrl%/f2", "1",
                               "TargetDirKey=software\\qorn\r\nTargetDir=InstallDir\r\n") +
                         entry("regMissing", "OVER", "REG", "%TargetDir%/y.dll", "%BaseUrl%/f9", "1",
                               "TargetDirKey=SOFTWARE\\Qorn\r\nTargetDir=Absent\r\n") +
                         entry("sameName", "OVER", "REL", "x.dll", "%BaseUrl%/f3") +
                         entry("tool", "OVER", "REL", "tool", "%BaseUrl%/f4") +
                         entry("run", "RUN", "ABS", path("run.sh").string()) +
                         entry("relRun", "RUN", "", "setup.sh") + entry("old", "DEL", "REL", "old.txt") +
                         entry("other", "COPY", "REL", "copy.txt", "%BaseUrl%/f9") +
                         entry("chinese", "OVER", "REL", "\xC4\xE3\xBA\xC3.txt", "%BaseUrl%/f5"));
    for (int i : {1, 2, 3, 4, 5})
        server_.serve("/files/f" + std::to_string(i), "content " + std::to_string(i));
    TAutoUpgrader up = upgrader();

    EXPECT_TRUE(execute(up));
    // Missing folders are made from the outside in, "sub" before "sub/deeper", ahead of the file
    // that needs them. The folder "reg" exists already and gets no mkdir step.
    EXPECT_EQ(summary(up.plan()), (std::vector<std::string>{
                                      "mkdir sub",
                                      "mkdir sub/deeper",
                                      "replace sub/deeper/file.txt <- content 1",
                                      "replace reg/x.dll <- content 2",
                                      "replace x.dll <- content 3",
                                      "replace tool <- content 4 mode " + std::to_string(0755),
                                      "run run.sh",
                                      "run setup.sh",
                                      "delete old.txt",
                                      "replace \xE4\xBD\xA0\xE5\xA5\xBD.txt <- content 5",
                                  }));
    // RUN and DEL entries cause no request, and neither does the unsupported COPY type nor the
    // entry with the missing registry value: "/files/f9" is absent from the log.
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/update.ini", "/files/f1", "/files/f2",
                                                          "/files/f3", "/files/f4", "/files/f5"}));
}

// Resolution is tested directly, without a check or a server. Relative paths are normalised before
// they are judged, so "sub\..\y" becomes "y" inside the folder, while a path that climbs out, or
// "." for the folder itself, gives no target. ABS and REG targets may lie outside the program
// folder.
TEST_F(TAutoUpgraderTest, ResolvesTargetsAsNativePathsInsideAProgramFolderOfAnyName) {
    const fs::path base = dir_ / "\xE7\xA8\x8B\xE5\xBA\x8F"; // a UTF-8 folder name
    fs::create_directories(base);
    // Text from this file is converted to UTF-8 like the targets are, as the "/opt/" case shows.
    // An empty value differs from an absent one: Empty turns "%TargetDir%/a" into "/a", while
    // Absent gives no target.
    std::ofstream(base / "Registry.ini") << "[Key]\r\nDir=/opt/\xC4\xE3\r\nEmpty=\r\n";
    TAutoUpgrader up(base, base / "UpdateTemp");
    const std::string chinese = "\xC4\xE3\xBA\xC3"; // GBK in the description
    struct Case {
        const char* type;
        const char* key;
        const char* dir;
        std::string path;
        std::optional<fs::path> target;
    } cases[] = {
        {"REL", "", "", "sub\\" + chinese, base / "sub/\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"rel", "", "", "\\x", base / "x"},
        {"REL", "", "", "sub\\..\\y", base / "y"},
        {"REL", "", "", "..\\x", std::nullopt},
        {"REL", "", "", "../x", std::nullopt},
        {"REL", "", "", ".", std::nullopt},
        {"REG", "key", "dir", "%TargetDir%\\a", fs::path("/opt/\xE4\xBD\xA0/a")},
        {"REG", "Key", "Empty", "%TargetDir%/a", fs::path("/a")},
        {"REG", "Key", "Absent", "%TargetDir%/a", std::nullopt},
        {"REG", "Other", "Dir", "%TargetDir%/a", std::nullopt},
        {"ABS", "", "", "/usr/local/x", fs::path("/usr/local/x")},
        {"", "", "", "tool", base / "tool"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(up.ResolveTarget(c.type, c.key, c.dir, c.path), c.target) << c.type << " " << c.path;
}

TEST_F(TAutoUpgraderTest, FailedDownloadWritesNoScriptAndKeepsVersions) {
    // The redirect leads to a file that exists, so the "moved" cases can fail only because
    // redirects are not followed. The cut text would by itself read as a newer release without
    // entries, which would be committed at once, so it has to be rejected for being incomplete.
    server_.redirect("/moved", server_.url("/files/app"));
    server_.truncate("/cut", "[Global]\r\nVersion=2\r\n", 4000);
    server_.stall("/stall", "[Glo");
    struct Case {
        const char* what;
        const char* descriptionPath; // where IniFileUrl points
        const char* filePath;        // what the entry's TargetUrl names
    } cases[] = {
        {"description missing", "/missing", "/files/app"},
        {"description moved", "/moved", "/files/app"},
        {"description cut", "/cut", "/files/app"},
        {"description stalls", "/stall", "/files/app"},
        {"file missing", "/update.ini", "/missing"},
        {"file moved", "/update.ini", "/moved"},
        {"file cut", "/update.ini", "/cut"},
        {"file stalls", "/update.ini", "/stall"},
    };
    server_.serve("/files/app", "app");
    // The entry is recorded here at version 0 and offered at version 1, so it is selected and its
    // download is really tried in the file cases.
    write("Last_AutoUpgrade.ini", "[app]\r\nVersion=0\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("AutoUpgrade.ini",
              "[Global]\r\nVersion=1\r\nIniFileUrl=" + server_.url(c.descriptionPath) + "\r\n");
        serveRemote("2", entry("app", "OVER", "REL", "app.txt", server_.url(c.filePath)),
                    "NextRedirect=" + server_.url("/update.ini") + "\r\n");
        TAutoUpgrader up = upgrader();

        EXPECT_FALSE(execute(up));
        EXPECT_FALSE(fs::exists(path("Override.bat")));
        EXPECT_EQ(localVersion(), "1");
        EXPECT_NE(read("AutoUpgrade.ini").find(c.descriptionPath), std::string::npos) << "redirect followed";
        EXPECT_EQ(read("Last_AutoUpgrade.ini"), "[app]\r\nVersion=0\r\n");
        // The folder of downloads itself stays, but the part of a file that did arrive must be
        // gone from it.
        EXPECT_TRUE(fs::is_empty(path("UpdateTemp")));
    }
}

// One unreadable version stops the whole release, even though the entry before it is in order: no
// script is written that would apply just a part. RUN entries are used so that no download can be
// the cause.
TEST_F(TAutoUpgraderTest, VersionThatIsNotANumberEndsTheCheck) {
    writeLocal("1");
    serveRemote("2", entry("good", "RUN", "REL", "a.sh") + entry("bad", "RUN", "REL", "b.sh", "", "one"));
    TAutoUpgrader up = upgrader();
    EXPECT_FALSE(execute(up));
    EXPECT_FALSE(fs::exists(path("Override.bat")));
}

// With no step to run there is no script that could commit the release, so the check writes the
// version and the copy of the description itself. It still returns true, because the release was
// processed.
TEST_F(TAutoUpgraderTest, EntriesWithoutStepsAreCommittedAtOnce) {
    writeLocal("1");
    serveRemote("2", entry("other", "COPY", "REL", "copy.txt", "%BaseUrl%/nothing"));
    TAutoUpgrader up = upgrader();

    EXPECT_TRUE(execute(up));
    EXPECT_FALSE(fs::exists(path("Override.bat")));
    EXPECT_EQ(localVersion(), "2");
    EXPECT_EQ(read("Last_AutoUpgrade.ini"), read("Remote_AutoUpgrade.ini"));
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/update.ini"});
}

// A kill at any step of committing a release that leaves nothing to the
// script leaves whole files, and never the new version beside the old copy
// of the description; the next check completes the release and tidies up.
TEST_F(TAutoUpgraderTest, AKillWhileCommittingLeavesWholeFilesThatTheNextCheckCompletes) {
    // Differs from the served description, so the test can tell which of the two a kill left
    // behind.
    const std::string oldLast = "[Global]\r\nVersion=1\r\n[other]\r\nVersion=0\r\n";
    serveRemote("2", entry("other", "COPY", "REL", "copy.txt"));
    auto start = [&] {
        writeLocal("1");
        write("Last_AutoUpgrade.ini", oldLast);
    };
    int steps;
    {
        start();
        // With step 0 nothing is killed and the commit runs to its end, which yields the number of
        // steps. The loop below then kills once at each step from 1 to that number.
        fixture::KillAtStep counting(0);
        TAutoUpgrader up = upgrader();
        ASSERT_TRUE(execute(up));
        steps = counting.steps();
    }
    ASSERT_GE(steps, 8); // two files, each written in four steps
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        // Puts back the old version and the old copy before each kill. Remote_AutoUpgrade.ini
        // stays from the run before, and since the served text does not change it can be compared
        // even if the kill comes early.
        start();
        {
            // The inner scope ends the kill before the next check, which has to run undisturbed.
            fixture::KillAtStep kill(step);
            TAutoUpgrader up = upgrader();
            EXPECT_THROW(execute(up), fixture::Killed);
        }
        const std::string remote = read("Remote_AutoUpgrade.ini");
        const std::string last = read("Last_AutoUpgrade.ini");
        EXPECT_TRUE(last == oldLast || last == remote) << last;
        // Three states are allowed: version 1 with the old copy, version 1 with the new copy, and
        // version 2 with the new copy. The copy must therefore be written before the version: as
        // long as the version is still 1, the next check finds the release newer and commits it
        // again.
        EXPECT_TRUE(localVersion() == "1" || (localVersion() == "2" && last == remote)) << localVersion();

        TAutoUpgrader next = upgrader();
        // The result is left open, since a kill after the version was written leaves the next
        // check nothing newer and it returns false. Partial files must be gone in that case too.
        execute(next);
        EXPECT_EQ(localVersion(), "2");
        EXPECT_EQ(read("Last_AutoUpgrade.ini"), remote);
        EXPECT_EQ(fixture::partialFiles(dir_), std::vector<std::string>{});
    }
}

// From check to script run with /bin/sh, with names the shell must not read as code.
TEST_F(TAutoUpgraderTest, WholeUpdateRunsThroughTheScript) {
    // A quote, a variable and a backtick command in a folder name, joined below by a file name
    // with ";" and "$(...)". If the shell expanded that name, a file INJECTED would appear, which
    // is looked for at the end in both likely folders.
    const std::string odd = "dir with 'quote' $HOME `x`";
    writeLocal("1");
    write("Vexa_Qorn", "old program");
    fs::permissions(path("Vexa_Qorn"), fs::perms(0755));
    write("gone.txt", "remove me");
    // runScript starts in "/", so "ran" turns up in the program folder only if the script changes
    // there before it runs this file.
    write("after.sh", "echo done > \"$(pwd)/ran\"\n");
    fs::permissions(path("after.sh"), fs::perms(0755));
    server_.serve("/files/Vexa_Qorn", "new program");
    server_.serve("/files/readme", "new readme");
    server_.serve("/next.ini", "[Global]\r\n");
    serveRemote(
        "2.5",
        entry("Vexa_Qorn", "OVER", "REL", "Vexa_Qorn", "%BaseUrl%/Vexa_Qorn", "2") +
            entry("readme", "OVER", "REL", odd + "\\read me;$(touch INJECTED).txt", "%BaseUrl%/readme") +
            entry("gone", "DEL", "REL", "gone.txt") + entry("after", "RUN", "REL", "after.sh"),
        "NextRedirect=" + server_.url("/next.ini") + "\r\n");
    TAutoUpgrader up = upgrader();
    ASSERT_TRUE(execute(up));
    // The check has only prepared the work; the version moves to 2.5 when the script has applied
    // it.
    EXPECT_EQ(localVersion(), "1");

    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read("Vexa_Qorn"), "new program");
    EXPECT_EQ(fs::status(path("Vexa_Qorn")).permissions(), fs::perms(0755));
    EXPECT_EQ(read(odd + "/read me;$(touch INJECTED).txt"), "new readme");
    EXPECT_FALSE(fs::exists(path("gone.txt")));
    EXPECT_EQ(read("ran"), "done\n");
    EXPECT_EQ(localVersion(), "2.5");
    EXPECT_NE(read("AutoUpgrade.ini").find("IniFileUrl=" + server_.url("/next.ini")), std::string::npos);
    EXPECT_EQ(read("Last_AutoUpgrade.ini"), read("Remote_AutoUpgrade.ini"));
    EXPECT_FALSE(fs::exists(path("UpdateTemp")));
    EXPECT_FALSE(fs::exists(path("Override.bat")));
    EXPECT_FALSE(fs::exists(path("INJECTED")));
    EXPECT_FALSE(fs::exists(path(odd + "/INJECTED")));

    // Applied: the same release is not processed again.
    fs::create_directories(path("UpdateTemp"));
    TAutoUpgrader again = upgrader();
    EXPECT_FALSE(execute(again));
    EXPECT_FALSE(fs::exists(path("Override.bat")));
}

// A DEL entry that names a folder counts as done without touching it: the script still exits with
// 0 and commits the version, so such an entry does not hold up the release or return at the next
// check.
TEST_F(TAutoUpgraderTest, DeletingAFolderLeavesItAndStillAppliesTheUpdate) {
    writeLocal("1");
    fs::create_directories(path("plugins"));
    write("plugins/keep.txt", "kept");
    serveRemote("2", entry("plugins", "DEL", "REL", "plugins"));
    TAutoUpgrader up = upgrader();
    ASSERT_TRUE(execute(up));

    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read("plugins/keep.txt"), "kept");
    EXPECT_EQ(localVersion(), "2");
}

// The script commits after its steps, so a step that fails leaves version 1 and no
// Last_AutoUpgrade.ini. The next check then sees the release as new and plans it afresh.
TEST_F(TAutoUpgraderTest, ScriptThatFailsLeavesTheUpdateForTheNextCheck) {
    writeLocal("1");
    server_.serve("/files/a", "new a");
    serveRemote("2", entry("a", "OVER", "REL", "blocked/a.txt", "%BaseUrl%/a"));
    TAutoUpgrader up = upgrader();
    ASSERT_TRUE(execute(up));
    // Placed after the check, so the plan was made while the path was free and the failure happens
    // inside the script, where "blocked" can no longer be made as a folder.
    write("blocked", "a file where the folder should be");

    EXPECT_NE(runScript(), 0);
    EXPECT_EQ(localVersion(), "1");
    EXPECT_FALSE(fs::exists(path("Last_AutoUpgrade.ini")));

    fs::remove(path("blocked"));
    TAutoUpgrader next = upgrader();
    EXPECT_TRUE(execute(next));
    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read("blocked/a.txt"), "new a");
    EXPECT_EQ(localVersion(), "2");
}

// RUN entries may carry a TargetUrl, but it is not fetched; neither URL is served here. The two
// files append to "ran", so "1" before "2" shows they run in the order of the description.
TEST_F(TAutoUpgraderTest, OnlyRunEntriesDownloadNothing) {
    writeLocal("1");
    write("one.sh", "echo 1 >> \"$(pwd)/ran\"\n");
    write("two.sh", "echo 2 >> \"$(pwd)/ran\"\n");
    fs::permissions(path("one.sh"), fs::perms(0755));
    fs::permissions(path("two.sh"), fs::perms(0755));
    serveRemote("2", entry("one", "RUN", "REL", "one.sh", "%BaseUrl%/one") +
                         entry("two", "RUN", "REL", "two.sh", "%BaseUrl%/two"));
    TAutoUpgrader up = upgrader();

    ASSERT_TRUE(execute(up));
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/update.ini"});
    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read("ran"), "1\n2\n");
    EXPECT_EQ(localVersion(), "2");
    EXPECT_FALSE(fs::exists(path("UpdateTemp")));
}

// A server that never ends its answer, or sends it a byte at a time, is cut
// off by the size cap or the deadline; nothing it sent is left behind.
TEST_F(TAutoUpgraderTest, EndlessAndTricklingDownloadsEndWithinTheirLimits) {
    server_.endless("/endless");
    server_.trickle("/trickle", 20ms);
    server_.serve("/files/app", "app");
    // The stall limit is raised to 60 s so that it cannot be what ends these downloads. At one
    // byte per 20 ms the trickle sends about 15 bytes in the 300 ms allowed, far below the cap of
    // 65536, so only the total time can stop it.
    const DownloadSettings limits{.timeouts = {.connect = 2000ms, .stall = 60000ms, .total = 300ms},
                                  .descriptionLimit = 64 * 1024,
                                  .fileLimit = 64 * 1024};
    struct Case {
        const char* description;
        const char* file;
    } cases[] = {{"/endless", "/files/app"},
                 {"/trickle", "/files/app"},
                 {"/update.ini", "/endless"},
                 {"/update.ini", "/trickle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + c.file);
        write("AutoUpgrade.ini",
              "[Global]\r\nVersion=1\r\nIniFileUrl=" + server_.url(c.description) + "\r\n");
        serveRemote("2", entry("app", "OVER", "REL", "app.txt", server_.url(c.file)));
        TAutoUpgrader up = upgrader(limits);
        auto start = std::chrono::steady_clock::now();

        EXPECT_FALSE(execute(up));
        // Leaves ample room for a slow machine, yet stays well under the 60 s stall limit, so a
        // download that waited for that limit would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        // Applies to the two cases where the description itself is cut off. They come first in the
        // table, before a case fetches a whole description that could leave this file behind.
        if (std::string(c.description) != "/update.ini")
            EXPECT_FALSE(fs::exists(path("Remote_AutoUpgrade.ini")));
        EXPECT_TRUE(fs::is_empty(path("UpdateTemp")));
        EXPECT_FALSE(fs::exists(path("Override.bat")));
        EXPECT_EQ(localVersion(), "1");
    }
}

// Descriptions and files named by https:// URLs come over verified TLS: from
// a server whose certificate is not trusted nothing is applied.
TEST_F(TAutoUpgraderTest, HttpsIsFetchedOnlyFromATrustedServer) {
    testsupport::TlsIdentity identity(dir_ / "fixture.pem");
    testsupport::HttpFixture tlsServer(&identity);
    tlsServer.serve("/files/app", "app over tls");
    tlsServer.serve("/update.ini", "[Global]\r\nVersion=2\r\n" +
                                       entry("app", "OVER", "REL", "app.txt", tlsServer.url("/files/app")));
    write("AutoUpgrade.ini", "[Global]\r\nVersion=1\r\nIniFileUrl=" + tlsServer.url("/update.ini") + "\r\n");
    DownloadSettings downloads{.timeouts = {.connect = 2000ms, .stall = 2000ms}};
    TAutoUpgrader untrusting = upgrader(downloads);
    EXPECT_FALSE(execute(untrusting));
    EXPECT_FALSE(fs::exists(path("Override.bat")));

    // The certificate file is the one setting that differs between the two upgraders, so it alone
    // accounts for the different results. The first upgrader was given its own copy of the
    // settings and is not affected by this change.
    downloads.trust.caFile = identity.certificateFile();
    TAutoUpgrader trusting = upgrader(downloads);
    ASSERT_TRUE(execute(trusting));
    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(read("app.txt"), "app over tls");
    EXPECT_EQ(localVersion(), "2");
}

// The program folder lies one level below the test's folder, so that what a
// hostile description might do outside it can be seen.
class HostileTargetsTest : public TAutoUpgraderTest {
protected:
    // The base class must make its folder first; dir_ is then moved down one level, and writeLocal
    // has to come last because it writes below dir_.
    void SetUp() override {
        TAutoUpgraderTest::SetUp();
        outside_ = dir_;
        dir_ = outside_ / "program";
        fs::create_directories(dir_ / "UpdateTemp");
        std::ofstream(outside_ / "victim.txt") << "keep";
        fs::create_directories(outside_ / "elsewhere");
        std::ofstream(outside_ / "elsewhere" / "keep2.txt") << "keep too";
        writeLocal("1");
    }
    // Gives the base class back the folder it made, so that its cleanup covers the files outside
    // the program folder as well.
    void TearDown() override {
        dir_ = outside_;
        TAutoUpgraderTest::TearDown();
    }

    // Everything outside the program folder: paths with contents or link targets.
    std::map<std::string, std::string> outsideListing() const {
        std::map<std::string, std::string> listing;
        for (auto it = fs::recursive_directory_iterator(outside_); it != fs::recursive_directory_iterator();
             ++it) {
            std::string name = it->path().lexically_relative(outside_).string();
            // The program folder is passed over together with its contents, as it is expected to
            // change. Recursion has to be switched off before `continue`, because the loop's
            // increment would otherwise step into it.
            if (it->path() == dir_) {
                it.disable_recursion_pending();
                continue;
            }
            // The link test comes first because is_directory follows links and would report a link
            // to a folder as a plain folder.
            listing[name] = it->is_symlink()     ? "link to " + fs::read_symlink(it->path()).string()
                            : it->is_directory() ? "folder"
                                                 : slurp(it->path());
        }
        return listing;
    }

    fs::path outside_;
};

TEST_F(HostileTargetsTest, RelativeTargetsLeavingTheFolderAreSkippedAndTheRestApplied) {
    // "out/new.txt" and "out/keep2.txt" look harmless as text, but this link takes them out of the
    // folder, so links on disk have to be considered as well as "..".
    fs::create_directory_symlink(outside_ / "elsewhere", path("out"));
    write("gone.txt", "remove me");
    server_.serve("/files/evil", "evil");
    server_.serve("/files/good", "good");
    // The last two entries pass through folders that do not exist but end inside, so they must be
    // applied. The others lead outside and are dropped one by one without failing the release,
    // which still reaches version 2.
    serveRemote("2", entry("e1", "OVER", "REL", "../victim.txt", "%BaseUrl%/evil") +
                         entry("e2", "OVER", "REL", "..\\planted.txt", "%BaseUrl%/evil") +
                         entry("e3", "OVER", "REL", "out/new.txt", "%BaseUrl%/evil") +
                         entry("e4", "OVER", "REL", "sub\\..\\..\\..\\planted.txt", "%BaseUrl%/evil") +
                         entry("d1", "DEL", "REL", "..\\victim.txt") +
                         entry("d2", "DEL", "REL", "out/keep2.txt") +
                         entry("d3", "DEL", "REL", "sub/../../victim.txt") +
                         entry("r1", "RUN", "REL", "../victim.txt") +
                         entry("good", "OVER", "REL", "sub\\..\\good.txt", "%BaseUrl%/good") +
                         entry("gone", "DEL", "REL", "inside/../gone.txt"));
    const auto before = outsideListing();
    TAutoUpgrader up = upgrader();

    ASSERT_TRUE(execute(up));
    // Dropped entries are not downloaded either: "/files/evil" is served but not asked for.
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/update.ini", "/files/good"}));
    EXPECT_EQ(runScript(), 0);
    EXPECT_EQ(outsideListing(), before);
    EXPECT_EQ(read("good.txt"), "good");
    EXPECT_FALSE(fs::exists(path("gone.txt")));
    EXPECT_EQ(localVersion(), "2");
}

// Control bytes in targets, folders and URLs, as the updater program and
// /bin/sh see them: a shell drops a NUL, so "x<NUL>/..<NUL>/..<NUL>/victim.txt"
// would lead two levels up. Whatever the bytes, nothing outside the folder
// changes and no name with such a byte is planned or made.
TEST_F(HostileTargetsTest, ControlBytesInADescriptionNeverReachTheScript) {
    const std::string templates[] = {"x{b}/..{b}/..{b}/victim.txt", "sub/new{b}name.txt", "sub/new.txt{b}",
                                     "..{b}"};
    auto fill = [](std::string text, char byte) {
        // Each "{b}" shrinks to one byte, so searching on from at + 1 continues just behind it.
        // The byte is inserted as a string of length 1, which keeps a NUL that a C string would
        // lose.
        for (std::size_t at = text.find("{b}"); at != std::string::npos; at = text.find("{b}", at + 1))
            text.replace(at, 3, std::string(1, byte));
        return text;
    };
    server_.serve("/files/evil", "evil");
    server_.serve("/files/ev", "evil"); // a URL cut at a line break
    server_.serve("/files/good", "good");
    fs::create_directories(path("sub"));
    UpdaterSettings settings;
    settings.sleep = [](std::chrono::milliseconds) {};
    settings.downloads.timeouts = {.connect = 2000ms, .stall = 200ms};
    // Looks for bytes from 0x00 to 0x1F. Where char is signed, the bytes of UTF-8 names are
    // negative, and c >= 0 keeps them from being counted.
    auto holdsControl = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < 0x20; });
    };

    for (char byte : {'\0', '\n', '\r', '\t', '\x01', '\x1B', '\x7F'}) {
        SCOPED_TRACE(int(byte));
        std::string sections;
        // One counter serves both kinds of entry, giving o1, d2, o3, d4 up to d8, so the section
        // names stay distinct.
        int n = 0;
        for (const std::string& t : templates) {
            sections += entry("o" + std::to_string(++n), "OVER", "REL", fill(t, byte), "%BaseUrl%/evil");
            sections += entry("d" + std::to_string(++n), "DEL", "REL", fill(t, byte));
        }
        sections += entry("url", "OVER", "REL", "url.txt", fill("%BaseUrl%/ev{b}il", byte));
        sections += entry(fill("name{b}", byte), "OVER", "REL", "named.txt", "%BaseUrl%/evil");
        // A harmless entry gives every round at least one step, so a script is written, and its
        // arrival shows that the odd entries do not block the rest.
        sections += entry("good", "OVER", "REL", "good.txt", "%BaseUrl%/good");
        writeLocal("1");
        // Clears what the round before committed: with the old copy in place "good" would count as
        // installed, and an old good.txt would hide that it was not replaced.
        fs::remove(path("Last_AutoUpgrade.ini"));
        fs::remove(path("good.txt"));
        serveRemote("2", sections);
        const auto before = outsideListing();

        ASSERT_EQ(runUpdateQorn(dir_, {}, settings), 0);
        ASSERT_TRUE(fs::exists(path("Override.bat")));
        std::string script = read("Override.bat");
        // The script's own line breaks are expected, so they are taken out before the search for
        // control bytes.
        script.erase(std::remove(script.begin(), script.end(), '\n'), script.end());
        EXPECT_FALSE(holdsControl(script));
        // Without an argument the program checks and writes the script; with this one it starts
        // it. The script may still be running when the call returns, so its end is awaited for up
        // to 500 times 10 ms, about 5 s.
        ASSERT_EQ(runUpdateQorn(dir_, {"RUN_UPDATE_BAT"}, settings), 0);
        // The script removes itself last, also the folder of downloads.
        for (int i = 0; i < 500 && fs::exists(path("Override.bat")); ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(fs::exists(path("Override.bat")));

        EXPECT_EQ(outsideListing(), before);
        EXPECT_EQ(read("good.txt"), "good");
        EXPECT_EQ(localVersion(), "2");
        for (const std::string& requested : requestedPaths())
            EXPECT_FALSE(holdsControl(requested)) << requested;
        for (const auto& item : fs::recursive_directory_iterator(dir_))
            EXPECT_FALSE(holdsControl(item.path().filename().string())) << item.path();
    }
}

// A link planted in place of one of the folder's own files, leading out of
// the folder or not, ends the check before anything is fetched or written.
TEST_F(HostileTargetsTest, OwnFilesThatAreLinksEndTheCheck) {
    server_.serve("/files/app", "app");
    serveRemote("2", entry("app", "OVER", "REL", "app.txt", "%BaseUrl%/app"));
    fs::create_directories(path("inside"));
    // Eight rounds, four names with two link targets each. A link that stays inside the program
    // folder is refused just like one that leaves it.
    for (const char* own : {"UpdateTemp", "Remote_AutoUpgrade.ini", "Last_AutoUpgrade.ini", "Override.bat"})
        for (const fs::path& to : {outside_ / "elsewhere", path("inside")}) {
            SCOPED_TRACE(std::string(own) + " -> " + to.string());
            fs::remove_all(path(own));
            fs::create_symlink(to, path(own));
            const auto before = outsideListing();
            TAutoUpgrader up = upgrader();

            EXPECT_FALSE(execute(up));
            EXPECT_EQ(outsideListing(), before);
            // The log is not cleared between rounds, so a request made in an earlier round would
            // show here as well.
            EXPECT_TRUE(server_.requests().empty());
            // Removes the link and not the folder it points to; the real UpdateTemp is then put
            // back for the rounds that test the other names.
            fs::remove(path(own));
            fs::create_directories(path("UpdateTemp"));
        }
}

} // namespace
