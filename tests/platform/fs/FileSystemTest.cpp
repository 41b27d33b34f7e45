/*
 * Exercises the file system layer on real files: listing and stat, renaming, the trash, the user's
 * folders, the mount table and shell icons. Where a result depends on the user's environment,
 * ScopedEnv points the variable into the test folder first, so the outcome doesn't hang on the
 * machine's own settings. Expected values are either written out or read back through the standard
 * library and stat.
 */
#include "platform/fs/FolderListing.h"
#include "platform/fs/Rename.h"
#include "platform/fs/ShellIcons.h"
#include "platform/fs/Trash.h"
#include "platform/fs/UserFolders.h"
#include "platform/fs/Volumes.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <cstdlib>
#include <optional>
#include <regex>

#include <sys/stat.h>

using namespace platform::fs;

namespace {

// Sets an environment variable for one test.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // no longer hold once the variable is changed.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // Puts the old value back, or removes the variable if it was not set before. Several guards in
    // one test unwind in reverse order.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    // Empty optional means the variable was unset, which differs from set to an empty string.
    std::optional<std::string> old_;
};

using FileSystemTest = TempDirTest;

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(FileSystemTest, ListsEntriesWithAttributesSizeAndTime) {
    write(dir_ / "five.txt", "12345");
    write(dir_ / ".hidden", "");
    write(dir_ / "locked", "");
    // Leaves the owner read permission alone, with no write bit for anyone, which the listing is
    // to report as faReadOnly.
    std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_read);
    std::filesystem::create_directory(dir_ / "folder");
    // The link's target does not exist; the entry must still be listed, and not as a folder.
    std::filesystem::create_symlink(dir_ / "nowhere", dir_ / "dangling");

    std::map<std::string, FileEntry> byName;
    for (FileEntry& e : listFolder(dir_))
        byName.emplace(e.name.string(), e);
    // Exactly the five entries made above: "." and ".." must not appear, nor may the dangling link
    // be dropped.
    ASSERT_EQ(byName.size(), 5u);
    EXPECT_EQ(byName["five.txt"].attributes, 0u);
    EXPECT_EQ(byName["five.txt"].size, 5u);
    EXPECT_EQ(byName[".hidden"].attributes, unsigned(faHidden));
    EXPECT_EQ(byName["locked"].attributes, unsigned(faReadOnly));
    EXPECT_TRUE(byName["folder"].isDirectory());
    EXPECT_EQ(byName["folder"].size, 0u);
    EXPECT_FALSE(byName["dangling"].isDirectory());

    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "five.txt").c_str(), &st), 0);
    // Compared as time_t because st_mtime holds whole seconds, while the entry's time may be
    // finer.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(byName["five.txt"].modified), st.st_mtime);
    EXPECT_EQ(byName["five.txt"].fileId, st.st_ino);
    // statEntry on a single path has to agree with what the listing said about the same entry.
    for (const char* name : {"five.txt", ".hidden", "locked", "folder", "dangling"}) {
        SCOPED_TRACE(name);
        const FileEntry one = statEntry(dir_ / name);
        EXPECT_EQ(one.name, byName[name].name);
        EXPECT_EQ(one.attributes, byName[name].attributes);
        EXPECT_EQ(one.size, byName[name].size);
    }
    EXPECT_THROW(statEntry(dir_ / "missing"), std::system_error);

    try {
        listFolder(dir_ / "missing");
        FAIL() << "no error";
    } catch (const std::system_error& e) {
        // The message must carry the path, so that a user can tell which folder failed.
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
}

TEST_F(FileSystemTest, RenameNeverReplaces) {
    write(dir_ / "a", "first");
    write(dir_ / "b", "second");
    EXPECT_THROW(renameNoReplace(dir_ / "a", dir_ / "b"), std::system_error);
    // The failed rename must leave the target's content alone; checking that b exists would not
    // show an overwrite.
    std::ifstream kept(dir_ / "b");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "second");
    renameNoReplace(dir_ / "a", dir_ / "c");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "c"));
}

TEST_F(FileSystemTest, TrashRoundTrip) {
    // Moves the trash into the test folder, so the user's own trash stays untouched.
    const ScopedEnv dataHome("XDG_DATA_HOME", (dir_ / "data").string());
    // The three escaped bytes are the UTF-8 form of one character, and the space is there for the
    // encoding check below.
    const std::filesystem::path item = dir_ / "a b\xE4\xB8\xAD.txt"; // a b中.txt
    write(item, "kept");

    const std::filesystem::path trashed = moveToTrash(item);
    const std::filesystem::path trash = dir_ / "data" / "Trash";
    EXPECT_EQ(trashed, trash / "files" / item.filename());
    EXPECT_FALSE(std::filesystem::exists(item));
    const std::string info = slurp(trash / "info" / (item.filename().string() + ".trashinfo"));
    // The whole record has to match, line breaks included. Group 1 takes the path, and since a dot
    // does not match a newline it cannot run on into the date line.
    const std::regex record(
        "\\[Trash Info\\]\nPath=(.*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(info, fields, record)) << info;
    // In the record the path is percent-encoded byte by byte: the space becomes %20 and the
    // three-byte character %E4%B8%AD, while slashes stay. The folder part is compared as it is, so
    // its path must hold nothing that needs encoding.
    EXPECT_EQ(fields[1].str(), dir_.string() + "/a%20b%E4%B8%AD.txt");
    EXPECT_EQ(std::filesystem::status(trash).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // A second item of the same name takes another; both come back whole.
    write(item, "second");
    const std::filesystem::path second = moveToTrash(item);
    EXPECT_NE(second, trashed);
    EXPECT_TRUE(std::filesystem::exists(trash / "info" / (second.filename().string() + ".trashinfo")));
    // Moves the first item back by hand. This does not touch its info record, which is why two
    // records are still expected at the end.
    std::filesystem::rename(trashed, item);
    EXPECT_EQ(slurp(item), "kept");
    EXPECT_EQ(slurp(second), "second");

    // A missing item leaves no trace in the trash.
    EXPECT_THROW(moveToTrash(dir_ / "missing"), std::system_error);
    // One record for each of the two successful moves, and none for the failed one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(trash / "info"), {}), 2);
}

TEST_F(FileSystemTest, UserFoldersFollowTheDesktopsNames) {
    const ScopedEnv home("HOME", dir_.string());
    const ScopedEnv config("XDG_CONFIG_HOME", (dir_ / "config").string());
    std::filesystem::create_directories(dir_ / "config");
    // Only the documents folder is named here, so the desktop below has to fall back to Desktop
    // under HOME.
    write(dir_ / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(userFolder(UserFolder::Home), dir_);
    EXPECT_EQ(userFolder(UserFolder::Documents), dir_ / "Papers");
    EXPECT_EQ(userFolder(UserFolder::Desktop), dir_ / "Desktop");
    EXPECT_EQ(userFolder(UserFolder::Config), dir_ / "config");
    const ScopedEnv data("XDG_DATA_HOME", (dir_ / "data").string());
    EXPECT_EQ(userFolder(UserFolder::Data), dir_ / "data");
    EXPECT_EQ(trashFolder(), dir_ / "data" / "Trash" / "files");
}

TEST_F(FileSystemTest, VolumesAreTheRootTheHomeTheUsersMediaAndRealMounts) {
    const ScopedEnv home("HOME", (dir_ / "home").string());
    const ScopedEnv user("USER", "ann");
    // A mount table with one mount per line. It mixes system mounts that must be left out, a mount
    // point listed twice, another user's medium, a line without fields, and a space written as the
    // octal escape \040, as such tables do.
    write(dir_ / "mounts", "/dev/sda2 / ext4 rw 0 0\n"
                           "proc /proc proc rw 0 0\n"
                           "sysfs /sys sysfs rw 0 0\n"
                           "udev /dev devtmpfs rw 0 0\n"
                           "tmpfs /run tmpfs rw 0 0\n"
                           "/dev/sdb1 /run/user/1000/doc fuse rw 0 0\n"
                           "tmpfs /tmp tmpfs rw 0 0\n"
                           "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                           "/dev/sda3 /srv/data xfs rw 0 0\n"
                           "/dev/sdc1 /media/ann/MY\\040STICK vfat rw 0 0\n"
                           "/dev/sdd1 /run/media/ann/CAMERA exfat rw 0 0\n"
                           "/dev/sde1 /media/bob/THEIRS vfat rw 0 0\n"
                           "/dev/sda3 /srv/data xfs rw 0 0\n"
                           "/dev/sda4 " +
                               (dir_ / "home").string() +
                               " ext4 rw 0 0\n"
                               "garbage\n");
    struct Row {
        std::filesystem::path mountPoint;
        VolumeKind kind;
        std::string label;
        std::string iconName;
    };
    // The order is not the table's: root comes first, then home although its line is near the end,
    // then the media under the current user's name, then the rest. /srv/data appears once despite
    // its two lines, and bob's stick counts as Other because USER is ann.
    const std::vector<Row> expected = {
        {"/", VolumeKind::Root, "", "drive-harddisk"},
        {dir_ / "home", VolumeKind::Home, "", "user-home"},
        {"/media/ann/MY STICK", VolumeKind::Removable, "MY STICK", "drive-removable-media"},
        {"/run/media/ann/CAMERA", VolumeKind::Removable, "CAMERA", "drive-removable-media"},
        {"/srv/data", VolumeKind::Other, "data", "drive-harddisk"},
        {"/media/bob/THEIRS", VolumeKind::Other, "THEIRS", "drive-harddisk"},
    };
    const std::vector<Volume> volumes = listVolumes(dir_ / "mounts");
    // Ends the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(volumes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].mountPoint);
        EXPECT_EQ(volumes[i].mountPoint, expected[i].mountPoint);
        EXPECT_EQ(volumes[i].kind, expected[i].kind);
        EXPECT_EQ(volumes[i].label, expected[i].label);
        EXPECT_EQ(volumes[i].iconName, expected[i].iconName);
    }
    // An unreadable table is no error here: root and home are still offered.
    EXPECT_EQ(listVolumes(dir_ / "no-such-table").size(), 2u) << "root and home without a table";
}

TEST_F(FileSystemTest, IconIndexesAreStableAndSharedByKind) {
    ShellIcons icons(nullptr);
    std::filesystem::create_directory(dir_ / "one");
    std::filesystem::create_directory(dir_ / "two");
    write(dir_ / "a.txt", "");
    write(dir_ / "b.txt", "");

    const int folder = icons.iconIndex(dir_ / "one");
    EXPECT_EQ(icons.iconIndex(dir_ / "two"), folder);
    // The flag asks for the open form of the folder, which has a fixed index of its own.
    EXPECT_EQ(icons.iconIndex(dir_ / "one", true), ShellIcons::kOpenFolderIcon);
    const int text = icons.iconIndex(dir_ / "a.txt");
    EXPECT_NE(text, folder);
    // Two different text files share one index, so a picture is stored per kind and not per file.
    EXPECT_EQ(icons.iconIndex(dir_ / "b.txt"), text);
    EXPECT_EQ(icons.iconIndex(dir_ / "one"), folder);

    // One index serves both image lists, so they must grow in step.
    ASSERT_EQ(icons.smallImages().count(), icons.largeImages().count());
    EXPECT_GE(icons.smallImages().count(), 3);
    for (int i = 0; i < icons.smallImages().count(); ++i) {
        EXPECT_EQ(icons.smallImages().image(i).width(), ShellIcons::kSmallSize);
        EXPECT_EQ(icons.largeImages().image(i).height(), ShellIcons::kLargeSize);
    }
    // The fixed pictures differ from each other.
    EXPECT_NE(icons.largeImages().image(ShellIcons::kFolderIcon).pixel(16, 24),
              icons.largeImages().image(ShellIcons::kFileIcon).pixel(16, 24));
}

} // namespace
