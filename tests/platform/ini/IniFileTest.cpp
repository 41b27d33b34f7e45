/*
 * Exercises an INI file object that works directly on a file on disk. Reads ignore the case of
 * names and fall back to a default, and writes change the affected lines while comments, order and
 * line ends stay. Several objects may share one path, so each test of sharing or outside edits
 * checks that reads and writes start from what the disk holds now. The rest covers file modes,
 * folders that refuse writes, and kills in the middle of a write.
 */
#include "platform/ini/IniFile.h"
#include "tests/support/file_kill/FileKill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::ini::IniError;
using platform::ini::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. Removing the folder first clears
        // what an earlier run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("ini-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // One test takes the write bit from this folder, and without it the files inside could not
        // be removed.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path file(const std::string& name, const std::string& content) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

} // namespace

TEST_F(IniFileTest, ReadsAFileWrittenOnWindows) {
    // The sample mixes what such files contain: CRLF ends, spaces around the equals sign and after
    // a value, GBK bytes, a quoted value and a hexadecimal number. Outer spaces are trimmed, but
    // those inside quotes stay.
    IniFile ini(file("a.ini", "; settings\r\n[Login]\r\nUser ID = \xD5\xC5\xC8\xFD \r\nPort=9001\r\n"
                              "Remember = 1\r\nQuoted=\" two words \"\r\n\r\n[Other]\r\nX=$1F\r\n"));
    EXPECT_EQ(ini.readString("login", "USER id", "?"), "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(ini.readInteger("LOGIN", "port", 0), 9001);
    EXPECT_TRUE(ini.readBool("Login", "Remember", false));
    EXPECT_EQ(ini.readString("Login", "Quoted", ""), " two words ");
    EXPECT_EQ(ini.readInteger("other", "x", 0), 31);
    EXPECT_EQ(ini.readString("Login", "Missing", "def"), "def");
    EXPECT_EQ(ini.readString("Nowhere", "X", "def"), "def");
    // Lookups ignore case, yet names are listed as the file spells them.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Login", "Other"}));
    EXPECT_EQ(ini.keys("login"), (std::vector<std::string>{"User ID", "Port", "Remember", "Quoted"}));
}

TEST_F(IniFileTest, IntegersAndBoolsFallBackToTheDefault) {
    // The default passed below is 5, so a 5 here means the text was rejected. $FFFFFFFF fills all
    // 32 bits and reads as -1, while 99999999999 does not fit and is rejected, as is a number
    // followed by letters.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"$ff", 255},
        {"0x10", 16},
        {"abc", 5},
        {"12abc", 5},
        {"", 5},
        {"$FFFFFFFF", -1},
        {"99999999999", 5},
        {"-", 5},
        {"2147483647", 2147483647},
    };
    // No such file exists yet; the first write creates it.
    IniFile ini(dir_ / "n.ini");
    for (const auto& c : cases) {
        ini.writeString("S", "v", c.text);
        EXPECT_EQ(ini.readInteger("S", "v", 5), c.expected) << c.text;
    }
    ini.writeString("S", "b", "true");
    // The word "true" is not a number, so the answer is whatever default the caller gave.
    EXPECT_TRUE(ini.readBool("S", "b", true));
    EXPECT_FALSE(ini.readBool("S", "b", false));
    ini.writeBool("S", "b", false);
    EXPECT_EQ(ini.readString("S", "b", ""), "0");
}

TEST_F(IniFileTest, WriteKeepsCommentsOtherSectionsAndLineEnds) {
    fs::path p = file("w.ini", "; top\r\n[A]\r\nk=1\r\n; inside\r\n\r\n[B]\r\nz=9\r\n");
    IniFile ini(p);
    // The line is rewritten with the caller's spelling, so k=1 becomes K=2. A new key goes after
    // the last non-blank line of its section, and a new section goes to the end of the file.
    ini.writeString("a", "K", "2");
    ini.writeString("A", "new", "3");
    ini.writeString("C", "c", "4");
    EXPECT_EQ(slurp(p), "; top\r\n[A]\r\nK=2\r\n; inside\r\nnew=3\r\n\r\n[B]\r\nz=9\r\n[C]\r\nc=4\r\n");
    ini.deleteKey("a", "new");
    // The blank line above [B] counts as part of [A] and therefore survives.
    ini.eraseSection("b");
    EXPECT_EQ(slurp(p), "; top\r\n[A]\r\nK=2\r\n; inside\r\n\r\n[C]\r\nc=4\r\n");
}

TEST_F(IniFileTest, ASecondReaderSeesTheWriteAtOnce) {
    fs::path p = dir_ / "shared.ini";
    IniFile writer(p), reader(p);
    EXPECT_EQ(reader.readString("S", "k", "none"), "none");
    writer.writeString("S", "k", "one");
    EXPECT_EQ(reader.readString("S", "k", "none"), "one");
    writer.writeString("S", "k", "two");
    EXPECT_EQ(reader.readString("S", "k", "none"), "two");
    // This object did not write the other key itself, so its write must keep the value "two" that
    // came from the writer.
    reader.writeString("S", "r", "x");
    EXPECT_EQ(writer.readString("S", "r", ""), "x");
    EXPECT_EQ(writer.readString("S", "k", ""), "two");
}

TEST_F(IniFileTest, NewFilesGetTheRequestedModeAndExistingOnesKeepTheirs) {
    fs::path secret = dir_ / "secret.ini";
    IniFile(secret, 0600).writeString("S", "Password", "x");
    struct stat st;
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    fs::path open = file("open.ini", "[S]\n");
    ::chmod(open.c_str(), 0640);
    // The mode argument matters at creation; this file already exists and keeps 0640.
    IniFile(open, 0600).writeString("S", "k", "v");
    ASSERT_EQ(::stat(open.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(IniFileTest, CreateIfMissingGivesTheModeWhateverTheUmaskAndLeavesAFileAlone) {
    fs::path secret = dir_ / "created.ini";
    // Under this mask a plain create with 0600 would yield 0400, so the mode has to be set
    // explicitly. The mask is process-wide and is restored right after the call.
    mode_t saved = ::umask(0277);
    IniFile(secret, 0600).createIfMissing();
    ::umask(saved);
    struct stat st;
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 0);

    fs::path kept = file("kept.ini", "[S]\nk=1\n");
    IniFile ini(kept, 0600);
    ini.createIfMissing();
    EXPECT_EQ(ini.readString("S", "k", ""), "1");
    // The missing parent folder is reported, not created.
    EXPECT_THROW(IniFile(dir_ / "no" / "x.ini").createIfMissing(), IniError);
}

TEST_F(IniFileTest, AWriteIsSeenWithoutRereadingAndAChangeOnDiskStillIs) {
    fs::path p = file("r.ini", "[A]\nk=1\n[B]\nz=9\n");
    IniFile ini(p);
    ini.writeString("A", "n", "2");
    EXPECT_EQ(ini.readString("a", "N", ""), "2");
    // Replacing the content behind the object's back must beat whatever it remembers from its own
    // write.
    std::ofstream(p, std::ios::binary) << "[A]\nn=outside\n";
    EXPECT_EQ(ini.readString("A", "n", ""), "outside");
    ini.writeString("B", "z", "8");
    // The write builds on the outside edit: n=outside stays, and the [B] that had vanished is
    // added again.
    EXPECT_EQ(slurp(p), "[A]\nn=outside\n[B]\nz=8\n");
}

TEST_F(IniFileTest, AnUnwritableFolderRaisesAnError) {
    fs::path p = file("ro.ini", "[S]\nk=1\n");
    // The folder loses its write bit while the file keeps its own. The write still fails, since it
    // needs to create something in the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes through permission bits; /proc takes no new files from anyone.
    IniFile ini(::geteuid() == 0 ? fs::path("/proc/ro.ini") : p);
    EXPECT_THROW(ini.writeString("S", "k", "2"), IniError);
    IniFile again(p);
    EXPECT_EQ(again.readString("S", "k", ""), "1");
}

TEST_F(IniFileTest, AMissingFolderRaisesAnError) {
    IniFile ini(dir_ / "no" / "such" / "x.ini");
    EXPECT_EQ(ini.readString("S", "k", "d"), "d");
    try {
        ini.writeString("S", "k", "v");
        FAIL() << "write succeeded";
    } catch (const IniError& e) {
        // The message must name the file, so that a user can tell which one failed.
        EXPECT_NE(std::string(e.what()).find("x.ini"), std::string::npos);
    }
}

// A kill at any step of a write leaves the old file or the new one whole; the
// next write removes what the killed one left behind.
TEST_F(IniFileTest, AKillAtAnyStepOfAWriteLeavesAWholeFileAndTheNextWriteTidiesUp) {
    const std::string before = "[S]\r\nk=old\r\n";
    const std::string after = "[S]\r\nk=new\r\n";
    int steps;
    {
        // Step 0 never matches, so this run completes and just counts the steps.
        fixture::KillAtStep counting(0);
        IniFile(file("count.ini", before)).writeString("S", "k", "new");
        steps = counting.steps();
    }
    // Without a minimum, a count of zero would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_GE(steps, 4);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        // Each round starts again from the old content.
        fs::path p = file("k.ini", before);
        {
            fixture::KillAtStep kill(step);
            // The kill is simulated by an exception, so the test process lives on to look at the
            // folder.
            EXPECT_THROW(IniFile(p).writeString("S", "k", "new"), fixture::Killed);
        }
        std::string left = slurp(p);
        EXPECT_TRUE(left == before || left == after) << left;
        // The kill object is gone by now, so this write runs to its end and can tidy up.
        IniFile(p).writeString("S", "other", "1");
        EXPECT_EQ(IniFile(p).readString("S", "other", ""), "1");
        EXPECT_EQ(fixture::partialFiles(dir_), std::vector<std::string>{});
    }
}
