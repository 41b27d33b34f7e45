#include "skin/files/TskShellChangeNotifier.h"
#include "tests/skin/files/FolderTreeTest.h"

#include <functional>

using namespace skin;

namespace {

class ShellChangeNotifierTest : public skin::test::FolderTreeTest {
protected:
    // Handles events until the count reaches `count`; the system reports
    // within milliseconds, the bound only keeps a lost report from hanging.
    bool changesReach(int count) {
        return platform::ui::testing::waitUntil([&] { return changes >= count; }, 10000);
    }
    // Makes a change that must be told after changes that must not be. The
    // system holds them all before the window thread reads any, so a wrong
    // report comes no later than the right one: answers whether the right
    // one came alone.
    bool toldAlone(const std::function<void()>& change) {
        const int before = changes;
        change();
        return changesReach(before + 1) && changes == before + 1;
    }

    int changes = 0;
};

TEST_F(ShellChangeNotifierTest, ReportsCreatedRenamedAndDeletedNames) {
    TskShellChangeNotifier notifier(nullptr);
    notifier.SetRoot(dir_.string());
    EXPECT_FALSE(notifier.Watching()) << "no thread without OnChange";
    notifier.SetOnChange([&] { ++changes; });
    EXPECT_TRUE(notifier.Watching());
    file("a.txt");
    ASSERT_TRUE(changesReach(1));
    std::filesystem::rename(dir_ / "a.txt", dir_ / "b.txt");
    ASSERT_TRUE(changesReach(2));
    std::filesystem::remove(dir_ / "b.txt");
    ASSERT_TRUE(changesReach(3));
}

TEST_F(ShellChangeNotifierTest, NewOptionsApplyAtOnce) {
    folder("one/deep");
    folder("two");
    TskShellChangeNotifier notifier(nullptr);
    notifier.SetRoot((dir_ / "one").string());
    notifier.SetWatchSubTree(false);
    notifier.SetOnChange([&] { ++changes; });
    file("one/deep/unseen.txt");
    EXPECT_TRUE(toldAlone([&] { file("one/top.txt"); })) << "below the root without WatchSubTree";
    notifier.SetWatchSubTree(true);
    file("one/deep/seen.txt");
    ASSERT_TRUE(changesReach(2));

    notifier.SetRoot((dir_ / "two").string());
    file("one/deep/old-root.txt");
    EXPECT_TRUE(toldAlone([&] { file("two/new-root.txt"); })) << "the old root still watched";

    notifier.SetNotifyFilters(nfDirNameChange);
    file("two/file-only.txt");
    EXPECT_TRUE(toldAlone([&] { folder("two/folder"); })) << "a file's name with only folder names watched";
}

TEST_F(ShellChangeNotifierTest, NothingRunsOnceFreedWithAChangePending) {
    int freedChanges = 0;
    auto* freed = new TskShellChangeNotifier(nullptr);
    freed->SetRoot(dir_.string());
    freed->SetOnChange([&] { ++freedChanges; });
    TskShellChangeNotifier kept(nullptr);
    kept.SetRoot(dir_.string());
    kept.SetOnChange([&] { ++changes; });
    // The system holds the change for both; the window thread has taken it for neither.
    file("pending.txt");
    delete freed;
    ASSERT_TRUE(changesReach(1)) << "the notifier still there hears of it";
    EXPECT_EQ(freedChanges, 0);
}

TEST_F(ShellChangeNotifierTest, WatchesTheHomeFolderByDefault) {
    setEnv("HOME", dir_);
    TskShellChangeNotifier notifier(nullptr);
    EXPECT_EQ(notifier.Root(), dir_.string());
    notifier.SetOnChange([&] { ++changes; });
    EXPECT_TRUE(notifier.Watching());
    file("deep/below/home.txt");
    EXPECT_TRUE(changesReach(1));
}

TEST_F(ShellChangeNotifierTest, TheDesktopIsNotWatched) {
    TskShellChangeNotifier notifier(nullptr);
    notifier.SetRoot("rfDesktop");
    notifier.SetOnChange([&] { ++changes; });
    EXPECT_FALSE(notifier.Watching());
}

} // namespace
