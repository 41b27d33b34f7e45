/*
 * Tests the object that reads and writes the client's ini files in a fresh folder, checking both
 * the values it returns and the bytes and mode bits it leaves on disk. A test seeds a file through
 * the fixture or lets the constructor create it, then reads through typed keys that carry their
 * own file, section, name and default. Reopening a file with a second object shows what really
 * reached the disk.
 */
#include "client/core/CfgObj.h"
#include "AppDirFixture.h"

#include <sys/stat.h>
#include <system_error>

using client::TCfgObj;
namespace cfg = client::cfg;

namespace {

using CfgObjTest = AppDirFixture;

TEST_F(CfgObjTest, MissingFileIsCreatedForTheOwnerOnlyAndReadsDefaults) {
    ASSERT_FALSE(std::filesystem::exists(dir_ / "SysCfg.ini"));
    TCfgObj sys(cfg::SysCfgFile);
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "SysCfg.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    // Masking with 0777 drops the file type bits that stat puts in the same field.
    EXPECT_EQ(info.st_mode & 0777, 0600);

    EXPECT_TRUE(sys.Read(cfg::AutoRun));
    EXPECT_TRUE(sys.Read(cfg::SoundTips));
    EXPECT_TRUE(sys.Read(cfg::TextTips));
    EXPECT_EQ(sys.Read(cfg::AskChatMsg), cfg::AskChatMsg.def);
    EXPECT_EQ(sys.Read(cfg::AutoReplyMsg), cfg::AutoReplyMsg.def);
    EXPECT_EQ(sys.Read(cfg::SkinName), "\xC4\xAC\xC8\xCF\xB7\xE7\xB8\xF1"); // 默认风格
    EXPECT_EQ(sys.Read(cfg::NewVisitorSound), (dir_ / "Sound/online.wav").string());
    EXPECT_EQ(sys.Read(cfg::NewMsgSound), (dir_ / "Sound/msg.wav").string());

    TCfgObj login(cfg::LoginCfgFile);
    EXPECT_FALSE(login.Read(cfg::AutoLogin));
    EXPECT_EQ(login.Read(cfg::LoginEprID), "");
    EXPECT_EQ(login.Read(cfg::LoginUserPs), "");

    TCfgObj server(cfg::ServerCfgFile);
    EXPECT_EQ(server.Read(cfg::ProxyPort), 1080);
    EXPECT_EQ(server.Read(cfg::ProxyType), "--------");
    EXPECT_EQ(server.Read(cfg::ServerIP), "");
    EXPECT_EQ(server.Read(cfg::ServerPort), 9001);
}

TEST_F(CfgObjTest, TheOwnerOnlyModeHoldsUnderAnyUmask) {
    // Takes away the owner's write bit as well: a plain create with 0600 would end up as 0400
    // here, so the mode has to be set apart from the create. The old mask comes back before the
    // checks, because it applies to the whole process.
    mode_t saved = ::umask(0277);
    TCfgObj login(cfg::LoginCfgFile);
    ::umask(saved);
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "LoginCfg.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(CfgObjTest, AFileReadableByOthersIsTheOwnersOnlyOnceThePasswordIsWritten) {
    write("LoginCfg.ini", "[Login]\nEprID=acme\n");
    std::filesystem::permissions(dir_ / "LoginCfg.ini", std::filesystem::perms(0644));
    // A write tightens the mode of a file that already existed with 0644, and the key joins the
    // existing section without disturbing EprID.
    TCfgObj(cfg::LoginCfgFile).WriteString(cfg::LoginUserPs.section, cfg::LoginUserPs.name, "scrambled");
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "LoginCfg.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(read("LoginCfg.ini"), "[Login]\nEprID=acme\nUserPs=scrambled\n");
}

TEST_F(CfgObjTest, ExistingValuesAreReadRegardlessOfCase) {
    // Section and key names differ in case from the other spellings, and the lines end in CRLF,
    // which must not become part of "Socks 5".
    write("ServerCfg.ini", "[net]\r\nproxyport=abc\r\nPROXYTYPE=Socks 5\r\n[SERVER]\r\nserverport=9100\r\n");
    write("LoginCfg.ini", "[Login]\nAutoLogin=2\n");
    TCfgObj server(cfg::ServerCfgFile);
    EXPECT_EQ(server.Read(cfg::ProxyPort), 1080); // "abc" is no number
    EXPECT_EQ(server.Read(cfg::ProxyType), "Socks 5");
    EXPECT_EQ(server.Read(cfg::ServerPort), 9100);
    // The stored value is 2, so a number other than 1 also counts as true.
    EXPECT_TRUE(TCfgObj(cfg::LoginCfgFile).Read(cfg::AutoLogin));
}

TEST_F(CfgObjTest, WritesReachTheFileAtOnceAsGbkBytes) {
    const std::string chinese = "\xD6\xD0\xCE\xC4"; // 中文
    {
        TCfgObj sys(cfg::SysCfgFile);
        sys.WriteString("Leave", "AutoReplyMsg", chinese);
        sys.WriteBool("Common", "SoundTips", false);
        // Read by a second object while the first is still open, so the write cannot be waiting
        // for a destructor.
        EXPECT_EQ(TCfgObj(cfg::SysCfgFile).Read(cfg::AutoReplyMsg), chinese);
    }
    std::string file = read("SysCfg.ini");
    EXPECT_NE(file.find("AutoReplyMsg=" + chinese), std::string::npos) << file;
    EXPECT_NE(file.find("SoundTips=0"), std::string::npos) << file;
    EXPECT_FALSE(TCfgObj(cfg::SysCfgFile).Read(cfg::SoundTips));
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "SysCfg.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600); // still the owner's only after the atomic replace
}

TEST_F(CfgObjTest, AKeyOfAnotherFileIsRefused) {
    // ProxyPort belongs to the server file, as the first test reads it.
    EXPECT_THROW(TCfgObj(cfg::SysCfgFile).Read(cfg::ProxyPort), std::logic_error);
}

TEST_F(CfgObjTest, AFileThatCannotBeCreatedIsAnInputOutputError) {
    write("plain", "a file, not a folder");
    // A path below a regular file cannot be created even by root, whom permission bits would not
    // stop.
    client::DataDir = dir_ / "plain" / "";
    EXPECT_THROW(TCfgObj{cfg::SysCfgFile}, std::system_error);
}

} // namespace
