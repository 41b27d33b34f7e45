/*
 * Checks the helpers for the program folder, file sizes and folder listings against real files on
 * disk.
 */
#include "client/core/AppFiles.h"
#include "AppDirFixture.h"

#include <system_error>

namespace {

using AppFilesTest = AppDirFixture;

TEST_F(AppFilesTest, GetAppPathIsTheProgramsFolder) {
    std::filesystem::path app = client::GetAppPath();
    EXPECT_TRUE(app.string().ends_with("/"));
    // The running test program lies in this folder, so the path is not the temporary AppDir.
    EXPECT_TRUE(std::filesystem::exists(app / "client_core_test"));
}

TEST_F(AppFilesTest, FileSizeInBytesOrAnError) {
    EXPECT_EQ(client::GetFileSizeBytes(write("five.bin", "12345")), 5);
    EXPECT_EQ(client::GetFileSizeBytes(write("empty.bin", "")), 0);
    // An empty file already gives 0, so a missing one has to throw.
    EXPECT_THROW(client::GetFileSizeBytes(dir_ / "missing.bin"), std::system_error);
}

TEST_F(AppFilesTest, ListSubDirsNamesPlainFoldersInOrder) {
    std::filesystem::create_directories(dir_ / "Skins/Blue");
    std::filesystem::create_directories(dir_ / "Skins/\xE9\xBB\x98\xE8\xAE\xA4"); // 默认, UTF-8 on disk
    std::filesystem::create_directories(dir_ / "Skins/.hidden");
    write("Skins/readme.txt", "not a folder");
    std::filesystem::create_directory_symlink(dir_ / "Skins/Blue", dir_ / "Skins/Link");
    // The file, the hidden folder and the link are left out, and names come back in GBK.
    EXPECT_EQ(client::ListSubDirs(dir_ / "Skins" / ""),
              (std::vector<std::string>{"Blue", "\xC4\xAC\xC8\xCF"})); // 默认, GBK
    EXPECT_TRUE(client::ListSubDirs(dir_ / "none").empty());
}

} // namespace
