// Where the client writes: its program folder when it can, else the user's
// own folder, filled once from the program folder's copies.

#include "AppDirFixture.h"
#include "client/core/AppFiles.h"
#include "client/core/CfgObj.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Makes a folder read-only for this process until it goes. Root writes
// through permission bits, so for root it is a read-only bind mount in a
// mount namespace of the process's own; others get the bits.
class ReadOnlyFolder {
public:
    // Failure is reported through failure() and not thrown, so a test can skip where the system
    // forbids mounting.
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        if (::geteuid() != 0) {
            // Read and search bits only: files inside can still be listed and opened, but none can
            // be created.
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
            return;
        }
        const char* path = folder_.c_str();
        // The steps depend on their order. The process first gets its own mount namespace, then
        // every mount in it is made private so that nothing spreads back to the rest of the
        // system. Binding the folder onto itself turns it into a mount point, which the read-only
        // remount below needs.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
            failure_ = std::string("cannot mount a folder read-only: ") + std::strerror(errno);
            return;
        }
        // Set before the remount, so the destructor detaches the bind even when making it
        // read-only fails.
        mounted_ = true;
        // Linux ignores the read-only flag on the call that creates a bind mount, so it takes this
        // second call.
        if (::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            failure_ = std::string("cannot mount a folder read-only: ") + std::strerror(errno);
    }
    ~ReadOnlyFolder() {
        // The lazy detach works even if something still holds the folder open. For root without a
        // mount there is nothing to undo, since its permission bits were not changed.
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        else if (::geteuid() != 0)
            fs::permissions(folder_, fs::perms::owner_all);
    }
    // A copy would undo the same mount or permissions twice.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Empty when the folder is read-only now.
    const std::string& failure() const { return failure_; }

private:
    fs::path folder_;
    bool mounted_ = false;
    std::string failure_;
};

// Every file and folder below `folder`, relative to it.
std::set<std::string> listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

fs::perms modeOf(const fs::path& path) {
    return fs::status(path).permissions();
}

class DataFolderTest : public AppDirFixture {
protected:
    void SetUp() override {
        AppDirFixture::SetUp();
        app = dir_ / "app";
        // Only named and not created, so its existence later shows whether the client wrote there.
        config = dir_ / "config";
        fs::create_directories(app);
        // Copied into a string because the setenv below may invalidate the pointer.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome = old;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override {
        if (oldConfigHome)
            ::setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        AppDirFixture::TearDown();
    }

    fs::path app, config;
    // Empty when the variable was not set, which TearDown restores by unsetting it and not by
    // setting an empty value.
    std::optional<std::string> oldConfigHome;
};

TEST_F(DataFolderTest, AWritableProgramFolderKeepsTheFilesAndTheTestLeavesNothing) {
    write("app/SysCfg.ini", "[Common]\r\n");
    EXPECT_TRUE(client::CanWriteIn(app));
    // Joining with "" adds a trailing separator, and paths with and without one compare unequal,
    // so the separator is part of the expected result.
    EXPECT_EQ(client::ChooseDataPath(app / ""), app / "");
    // Whatever the check did to find out that the folder is writable, no trial file may remain.
    EXPECT_EQ(listing(app), std::set<std::string>{"SysCfg.ini"});
    EXPECT_FALSE(fs::exists(config));

    write("a file", "");
    EXPECT_FALSE(client::CanWriteIn(dir_ / "a file"));
    EXPECT_FALSE(client::CanWriteIn(dir_ / "missing"));
}

TEST_F(DataFolderTest, AReadOnlyProgramFolderGivesTheUsersFolderFilledWithItsCopies) {
    write("app/SysCfg.ini", "[Common]\r\nSoundTips=0\r\n");
    write("app/ServerCfg.ini", "[Server]\r\nServerPort=7000\r\n");
    write("app/Database/common.db", "database bytes");
    write("app/Skins/Blue/skin.ini", "[Skin]\r\n");
    write("app/Vexa_Qorn", "program");
    // As a system-wide install leaves them.
    fs::permissions(app / "SysCfg.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Made after the program folder is filled, as nothing can be written there from now on.
    ReadOnlyFolder readOnly(app);
    if (!readOnly.failure().empty()) GTEST_SKIP() << readOnly.failure();

    EXPECT_FALSE(client::CanWriteIn(app));
    const fs::path user = client::ChooseDataPath(app / "");
    EXPECT_EQ(user, config / "Vexa_Qorn" / "");
    // The ini files and the database are copied, but the Skins folder and the program itself are
    // not.
    EXPECT_EQ(listing(config),
              (std::set<std::string>{"Vexa_Qorn", "Vexa_Qorn/Database", "Vexa_Qorn/Database/common.db",
                                     "Vexa_Qorn/ServerCfg.ini", "Vexa_Qorn/SysCfg.ini"}));
    for (const char* name : {"SysCfg.ini", "ServerCfg.ini", "Database/common.db"}) {
        EXPECT_EQ(read("config/Vexa_Qorn/" + std::string(name)), read("app/" + std::string(name))) << name;
        // SysCfg.ini is read-only for everyone in the program folder, so the copy must get its own
        // mode of 0600 and not inherit the source's.
        EXPECT_EQ(modeOf(user / name), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
    EXPECT_EQ(modeOf(user), fs::perms::owner_all);

    client::DataDir = user;
    client::TCfgObj(client::cfg::SysCfgFile).WriteBool("Common", "SoundTips", true);
    EXPECT_TRUE(client::TCfgObj(client::cfg::SysCfgFile).Read(client::cfg::SoundTips));
    // The program folder's copy still says 0, so the change went to the user's file alone.
    EXPECT_EQ(read("app/SysCfg.ini"), "[Common]\r\nSoundTips=0\r\n");
}

TEST_F(DataFolderTest, TheCopyIsMadeOnceAndTheUsersChangesStay) {
    write("app/SysCfg.ini", "[Common]\r\n");
    write("app/LoginCfg.ini", "[Login]\r\n");
    ReadOnlyFolder readOnly(app);
    if (!readOnly.failure().empty()) GTEST_SKIP() << readOnly.failure();

    const fs::path user = client::ChooseDataPath(app / "");
    write("config/Vexa_Qorn/SysCfg.ini", "[Common]\r\nAutoRun=0\r\n");
    // One file is changed and one removed: a second copying would overwrite the first and bring
    // back the second.
    fs::remove(user / "LoginCfg.ini");

    EXPECT_EQ(client::ChooseDataPath(app / ""), user);
    EXPECT_EQ(read("config/Vexa_Qorn/SysCfg.ini"), "[Common]\r\nAutoRun=0\r\n");
    EXPECT_FALSE(fs::exists(user / "LoginCfg.ini"));
    EXPECT_EQ(listing(config), (std::set<std::string>{"Vexa_Qorn", "Vexa_Qorn/SysCfg.ini"}));
}

TEST_F(DataFolderTest, TheUsersFolderLiesInTheConfigurationHome) {
    EXPECT_EQ(client::GetUserDataPath(), config / "Vexa_Qorn" / "");
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Building a path from a null pointer is undefined, so this must stop the test first.
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(client::GetUserDataPath(), fs::path(home) / ".config" / "Vexa_Qorn" / "");
}

} // namespace
