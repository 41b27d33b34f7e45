/*
 * Runs replaceFile against real files in a test folder and inspects what is left on disk: content,
 * mode bits, links and stray temporary files. The cases cover plain replacement, the two mode
 * rules, writing through symbolic links, and clearing up after a replacement that was cut short.
 * Each test starts from files made by the fixture's write helper, and partialFiles tells whether a
 * temporary file stayed behind.
 */
#include "platform/files/ReplaceFile.h"
#include "tests/support/file_kill/FileKill.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::files::replaceFile;

namespace {

class ReplaceFileTest : public TempDirTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the path is returned.
    fs::path write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return dir_ / name;
    }
};

TEST_F(ReplaceFileTest, ReplacesWholeAndKeepsTheModeOfAnExistingFile) {
    fs::path kept = write("kept.ini", "old");
    fs::permissions(kept, fs::perms(0640));
    struct stat st = replaceFile(kept, "new content");
    EXPECT_EQ(slurp(kept), "new content");
    // The returned stat describes the new file: "new content" is 11 bytes long, "old" would give
    // 3.
    EXPECT_EQ(st.st_size, 11);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0640));

    // With no file there yet, the mode passed in is the one that counts.
    replaceFile(dir_ / "new.ini", "x", 0600);
    EXPECT_EQ(fs::status(dir_ / "new.ini").permissions(), fs::perms(0600));
    EXPECT_THROW(replaceFile(dir_ / "missing" / "x.ini", "x"), std::system_error);
    EXPECT_EQ(fixture::partialFiles(dir_), std::vector<std::string>{});
}

TEST_F(ReplaceFileTest, AFileThatHoldsASecretGetsItsModeOnEveryWrite) {
    fs::path secret = write("LoginCfg.ini", "old");
    // Starts wider than the 0600 asked for below, so a kept mode would show up as 0644.
    fs::permissions(secret, fs::perms(0644));
    replaceFile(secret, "[Login]\nUserPs=x\n", 0600, platform::files::ModeRule::Always);
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms(0600));
    EXPECT_EQ(slurp(secret), "[Login]\nUserPs=x\n");
}

// The file a link leads to is written, with its own mode; the links stay.
TEST_F(ReplaceFileTest, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directory(dir_ / "site");
    struct Case {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links; // link, what it holds
        fs::path target;
    };
    const Case cases[] = {
        {"relative", {{"page.htm", "site/index.htm"}}, "site/index.htm"},
        {"absolute", {{"page.htm", dir_ / "site/index.htm"}}, "site/index.htm"},
        {"a chain", {{"page.htm", "hop.htm"}, {"hop.htm", "site/index.htm"}}, "site/index.htm"},
        {"from a folder up", {{"site/page.htm", "../real.htm"}}, "real.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path target = write(c.target.string(), "old");
        fs::permissions(target, fs::perms(0640));
        // A link stores its text as given, and a relative one is resolved from the link's own
        // folder: "../real.htm" inside site leads to real.htm in dir_.
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, dir_ / link);
        // The first link is the entry point; in the chain case that is page.htm, which reaches the
        // target by way of hop.htm.
        const fs::path named = dir_ / c.links.front().first;

        // 0600 differs from the target's 0640, so the check below fails if the passed mode wins
        // over the existing one.
        replaceFile(named, "new", 0600, platform::files::ModeRule::KeepExisting);
        EXPECT_EQ(slurp(target), "new");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
            EXPECT_EQ(fs::read_symlink(dir_ / link), to) << link;
        }
        EXPECT_EQ(fixture::partialFiles(dir_), std::vector<std::string>{});
        EXPECT_EQ(fixture::partialFiles(dir_ / "site"), std::vector<std::string>{});
        // The cases reuse the name page.htm, and create_symlink throws if it is still taken.
        for (const auto& [link, to] : c.links)
            fs::remove(dir_ / link);
        fs::remove(target);
    }

    // A link to itself never reaches a file, so the call has to fail and leave the link in place.
    fs::create_symlink("loop.htm", dir_ / "loop.htm");
    EXPECT_THROW(replaceFile(dir_ / "loop.htm", "new"), std::system_error);
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.htm"));
}

// Left-overs of killed replacements of the same file go; a temporary file
// whose writer is still at work, and files that are not ours, stay.
TEST_F(ReplaceFileTest, TheNextReplacementRemovesOnlyLeftOversOfTheSameFile) {
    fs::path target = write("a.ini", "old");
    {
        fixture::KillAtStep kill(1);
        EXPECT_THROW(replaceFile(target, "new"), fixture::Killed);
    }
    const std::vector<std::string> left = fixture::partialFiles(dir_);
    // An assertion that ends the test, because left[0] is read further down.
    ASSERT_EQ(left.size(), 1u);
    // Near misses of a left-over's name: no partial suffix, seven characters instead of six,
    // another file's name, and six characters with a dot among them.
    const std::vector<std::string> others = {"a.ini.backup", "a.ini.partial-toolong", "b.ini.partial-ABC123",
                                             "a.ini.partial-AB.123"};
    for (const std::string& name : others)
        write(name, "keep");
    fs::path busy = write("a.ini.partial-BUSY00", "being written");
    int held = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to this one open of the file, so it also blocks a lock attempt through
    // another open in the same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    replaceFile(target, "new");
    EXPECT_EQ(slurp(target), "new");
    EXPECT_FALSE(fs::exists(dir_ / left[0]));
    EXPECT_TRUE(fs::exists(busy));
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    ::close(held);
    // Closing the descriptor gave up the lock, so the same file now counts as a left-over.
    replaceFile(target, "newer");
    EXPECT_FALSE(fs::exists(busy));
}

} // namespace
