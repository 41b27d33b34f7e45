/*
 * Checks INI text held in memory, which follows the same lookup rules as the file-backed object.
 * The first test uses IniFile as the reference and compares answers for one sample. The others
 * edit the text and then read it again, because inserted and removed lines shift everything below
 * them and lookups must still find the right line.
 */
#include "platform/ini/IniText.h"

#include "platform/ini/IniFile.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using platform::ini::IniFile;
using platform::ini::IniText;

namespace {

// The sample repeats both a key, Port and port, and a section, Login and login, since lookups have
// to settle on one of them.
const char* const kSample = "; settings\r\n[Login]\r\nUser ID = \xD5\xC5\xC8\xFD \r\nPort=9001\r\nport=1\r\n"
                            "Quoted=\" two words \"\r\n\r\n[Other]\r\nX=$1F\r\n[login]\r\nLate=1\r\n";

} // namespace

using IniTextFileTest = TempDirTest;

TEST_F(IniTextFileTest, ReadsLikeTheFileOnDisk) {
    fs::path path = dir_ / "a.ini";
    std::ofstream(path, std::ios::binary) << kSample;
    IniFile file(path);
    IniText text = IniText::fromFile(path);
    struct Case {
        // Neither value is spelled out here: missing names count as well, and both classes merely
        // have to agree.
        const char *section, *key;
    } cases[] = {{"login", "USER id"}, {"LOGIN", "port"}, {"Login", "Quoted"}, {"other", "x"},
                 {"Login", "Late"},    {"Nowhere", "X"},  {"Login", "Missing"}};
    for (const auto& c : cases)
        EXPECT_EQ(text.value(c.section, c.key), file.value(c.section, c.key)) << c.section << "/" << c.key;
    EXPECT_EQ(text.readInteger("other", "x", 0), 31);
    // The value is a name in GBK, not a number, so the default comes back.
    EXPECT_EQ(text.readInteger("login", "user id", -4), -4);
    EXPECT_EQ(text.keys("LOGIN"), file.keys("login"));
    EXPECT_TRUE(text.sectionExists("OTHER"));
    EXPECT_FALSE(text.sectionExists("Late"));
    fs::remove(path);
    EXPECT_TRUE(IniText::fromFile(path).lines().empty()); // a missing file is empty text
}

TEST(IniText, WritesKeepOtherLinesAndTheIndexFollows) {
    IniText ini(kSample);
    // This adds a line above the second [login], so the positions of everything after it move by
    // one.
    ini.writeString("Other", "Y", "2");
    ini.writeString("login", "PORT", "80");
    ini.writeInteger("New", "Z", -3);
    EXPECT_EQ(ini.readInteger("new", "z", 0), -3); // read before anything else moves
    ini.writeString("NEW", "W", "5");
    EXPECT_EQ(ini.readString("new", "w", ""), "5");
    // Just the first section of that name goes, together with its keys and trailing blank line.
    ini.eraseSection("LOGIN");
    EXPECT_EQ(ini.text("\n"), "; settings\n[Other]\nX=$1F\nY=2\n[login]\nLate=1\n[New]\nZ=-3\nW=5\n");
    EXPECT_EQ(ini.readString("login", "late", ""), "1"); // the second section of that name is now first
    EXPECT_EQ(ini.readInteger("new", "z", 0), -3);
}

TEST(IniText, OnlyASemicolonStartsAComment) {
    // A semicolon also starts a comment after leading spaces, while a # is an ordinary character
    // of a key.
    IniText ini("[S]\n#key=1\n ; gone=2\n;gone=3\nplain#=4\n");
    EXPECT_EQ(ini.value("S", "#key"), "1");
    EXPECT_EQ(ini.value("s", "PLAIN#"), "4");
    EXPECT_EQ(ini.value("S", "; gone"), std::nullopt);
    EXPECT_EQ(ini.value("S", "gone"), std::nullopt);
    EXPECT_EQ(ini.keys("S"), (std::vector<std::string>{"#key", "plain#"}));
}

TEST(IniText, NewKeysInAMiddleSectionLandBeforeItsBlankLinesAndEveryKeyStaysFound) {
    IniText ini("top\n[A]\na=1\n\n\n[B]\nb=1\n\n[C]\nc=1\n");
    // Every round inserts above the blank line before [C], so k0, k1 and k2 keep their order and
    // [C] moves down three times.
    for (int i = 0; i < 3; ++i)
        ini.writeString("b", "k" + std::to_string(i), std::to_string(i));
    ini.writeString("A", "a", "2");
    ini.writeString("A", "A2", "3");
    EXPECT_EQ(ini.text("\n"), "top\n[A]\na=2\nA2=3\n\n\n[B]\nb=1\nk0=0\nk1=1\nk2=2\n\n[C]\nc=1\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ini.readInteger("B", "K" + std::to_string(i), -1), i);
    EXPECT_EQ(ini.readString("c", "c", ""), "1");
    // Now the lines move up, and k2 must be found one line higher.
    EXPECT_TRUE(ini.deleteKey("B", "k1"));
    ini.writeString("B", "k3", "3");
    EXPECT_EQ(ini.keys("B"), (std::vector<std::string>{"b", "k0", "k2", "k3"}));
    EXPECT_EQ(ini.readInteger("B", "k2", -1), 2);
}

TEST(IniText, DeletingTheFirstOfTwoEqualKeysUncoversTheSecond) {
    // Duplicates at two levels: k twice in one section, and the section itself twice. The first
    // match wins until it is removed.
    IniText ini("[S]\nk=1\nk=2\n[S]\nk=3\n");
    EXPECT_EQ(ini.value("S", "k"), "1");
    EXPECT_TRUE(ini.deleteKey("S", "K"));
    EXPECT_EQ(ini.value("S", "k"), "2");
    EXPECT_TRUE(ini.eraseSection("s"));
    EXPECT_EQ(ini.value("S", "k"), "3");
    // Sections of the same name are listed once or, as here, the one that is left.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"S"}));
}
