/*
 * Drives a FolderWatcher with real file operations and checks what it reports. Reports reach the
 * callback while the event loop runs, and the fixture gathers them in one list; the tests make a
 * change, then pump the loop until the expected report is in that list. Besides plain reports they
 * cover moving subfolders, stopping or destroying the watcher with changes outstanding, and
 * folders that can't be watched.
 */
#include "platform/fs/FolderWatcher.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>
#include <vector>

using namespace platform::fs;

namespace {

class FolderWatcherTest : public TempDirTest {
protected:
    // Runs the event loop until `done` holds; the system reports within
    // milliseconds, the bound only keeps a lost report from hanging the test.
    template <class Done> bool runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the deadline, so a report that is already in returns at
        // once without another round of the loop.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Searches the whole list instead of the newest entry, so additional reports and their order
    // don't matter. oldPath must match too: left out, it demands a report with an empty old path.
    bool seen(FolderChangeKind kind, const std::filesystem::path& path,
              const std::filesystem::path& oldPath = {}) {
        return runUntil([&] {
            for (const FolderChange& c : changes)
                if (c.kind == kind && c.path == path && c.oldPath == oldPath) return true;
            return false;
        });
    }
    static void touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

    // Declared before the watcher, and so destroyed after it: the callback writes into this list
    // and must never outlive it.
    std::vector<FolderChange> changes;
    FolderWatcher watcher{[this](const FolderChange& c) { changes.push_back(c); }};
};

struct WhereCase {
    bool subtree;
    const char* folder;
};

TEST_F(FolderWatcherTest, ReportsCreatedRenamedAndDeletedFiles) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    for (const WhereCase& c : {WhereCase{false, ""}, WhereCase{true, "sub/deeper"}}) {
        SCOPED_TRACE(c.folder);
        const std::filesystem::path folder = (dir_ / c.folder).lexically_normal();
        std::filesystem::create_directories(folder);
        // Both rounds use the same file names and the same list, so reports of the first round
        // must not satisfy the second.
        changes.clear();
        watcher.start(dir_, c.subtree);
        touch(folder / "a.txt");
        EXPECT_TRUE(seen(FolderChangeKind::Created, folder / "a.txt"));
        std::filesystem::last_write_time(
            folder / "a.txt", std::filesystem::last_write_time(folder / "a.txt") - std::chrono::hours(1));
        EXPECT_TRUE(seen(FolderChangeKind::Modified, folder / "a.txt"));
        std::filesystem::rename(folder / "a.txt", folder / "b.txt");
        EXPECT_TRUE(seen(FolderChangeKind::Renamed, folder / "b.txt", folder / "a.txt"));
        std::filesystem::remove(folder / "b.txt");
        EXPECT_TRUE(seen(FolderChangeKind::Deleted, folder / "b.txt"));
        watcher.stop();
    }
    // Watching must not move the process to another working directory.
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(FolderWatcherTest, FollowsSubFoldersThatCameAndWent) {
    watcher.start(dir_, true);
    std::filesystem::create_directory(dir_ / "new");
    EXPECT_TRUE(seen(FolderChangeKind::Created, dir_ / "new"));
    touch(dir_ / "new" / "inside.txt");
    EXPECT_TRUE(seen(FolderChangeKind::Created, dir_ / "new" / "inside.txt"));
    std::filesystem::rename(dir_ / "new", dir_ / "renamed");
    EXPECT_TRUE(seen(FolderChangeKind::Renamed, dir_ / "renamed", dir_ / "new"));
    // A file made after the rename must be reported under the folder's new name, not the one it
    // was first seen with.
    touch(dir_ / "renamed" / "later.txt");
    EXPECT_TRUE(seen(FolderChangeKind::Created, dir_ / "renamed" / "later.txt"));
}

TEST_F(FolderWatcherTest, StopsCleanlyWithAChangePending) {
    watcher.start(dir_, true);
    // No event loop runs between this and stop, so the change is still unreported when the watcher
    // stops.
    touch(dir_ / "pending.txt");
    watcher.stop();
    EXPECT_FALSE(watcher.watching());
    touch(dir_ / "after.txt");
    // Gives a late report the chance to arrive; without these rounds the empty list would prove
    // nothing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(changes.empty());

    // Destroyed from inside its own report, with more changes to tell.
    std::unique_ptr<FolderWatcher> owned;
    // The callback destroys the watcher that is calling it. The change is copied into the list
    // first, because the reference may not survive the reset.
    owned = std::make_unique<FolderWatcher>([&](const FolderChange& c) {
        changes.push_back(c);
        owned.reset();
    });
    owned->start(dir_, false);
    touch(dir_ / "one.txt");
    touch(dir_ / "two.txt");
    EXPECT_TRUE(runUntil([&] { return !owned; }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // Two files were made, but after the first report there is no watcher left to tell of the
    // second.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(FolderWatcherTest, RefusesAFolderThatCannotBeWatched) {
    touch(dir_ / "file");
    // One name does not exist, the other exists but is a plain file.
    for (const char* name : {"missing", "file"})
        EXPECT_THROW(watcher.start(dir_ / name, false), std::runtime_error) << name;
    EXPECT_FALSE(watcher.watching());
}

} // namespace
