#include "skin/files/TskShellChangeNotifier.h"
#include "tests/skin/files/FolderTreeTest.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

using namespace skin;

namespace {

class ShellChangeNotifierTest : public skin::test::FolderTreeTest {
protected:
    // Handles events until the count reaches `count`; the system reports
    // within milliseconds, the bound only keeps a lost report from hanging.
    bool changesReach(int count) {
        return platform::ui::testing::waitUntil([&] { return changes >= count; }, 10000);
    }
    // Handles what the system reported by now.
    static void settle() {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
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
    settle();
    EXPECT_EQ(changes, 0) << "below the root without WatchSubTree";
    notifier.SetWatchSubTree(true);
    file("one/deep/seen.txt");
    ASSERT_TRUE(changesReach(1));

    notifier.SetRoot((dir_ / "two").string());
    changes = 0;
    file("one/deep/old-root.txt");
    file("two/new-root.txt");
    ASSERT_TRUE(changesReach(1));
    settle();
    EXPECT_EQ(changes, 1);

    notifier.SetNotifyFilters(nfDirNameChange);
    changes = 0;
    file("two/file-only.txt");
    settle();
    EXPECT_EQ(changes, 0) << "a file's name with only folder names watched";
    folder("two/folder");
    EXPECT_TRUE(changesReach(1));
}

TEST_F(ShellChangeNotifierTest, NothingRunsOnceFreedWithAChangePending) {
    auto* notifier = new TskShellChangeNotifier(nullptr);
    notifier->SetRoot(dir_.string());
    notifier->SetOnChange([&] { ++changes; });
    file("pending.txt");
    // The system has the change; the window thread has not taken it yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    delete notifier;
    settle();
    EXPECT_EQ(changes, 0);
}

TEST_F(ShellChangeNotifierTest, TheDesktopIsNotWatched) {
    TskShellChangeNotifier notifier(nullptr);
    notifier.SetRoot("rfDesktop");
    notifier.SetOnChange([&] { ++changes; });
    EXPECT_FALSE(notifier.Watching());
}

} // namespace
