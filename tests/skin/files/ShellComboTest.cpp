// The path combo box and the filter combo box.

#include "skin/files/TskCustomShellComboBox.h"
#include "skin/files/TskCustomShellListView.h"
#include "skin/files/TskCustomShellTreeView.h"
#include "skin/files/TskSkinFileListBox.h"
#include "skin/files/TskSkinFilterComboBox.h"
#include "tests/skin/files/FolderTreeTest.h"

#include "platform/fs/ShellIcons.h"
#include "platform/ui/Form.h"

using namespace skin;

namespace {

// Each test starts from a tree holding a.txt, b.log and sub/deeper/x.txt. The tests count on these
// names: b.log, for one, is the single entry that the mask *.log takes.
class ShellComboTest : public skin::test::FolderTreeTest {
protected:
    void SetUp() override {
        FolderTreeTest::SetUp();
        file("sub/deeper/x.txt");
        file("a.txt");
        file("b.log");
        form = std::make_unique<platform::ui::Form>(nullptr);
    }
    void TearDown() override {
        // The controls have the form as their owner, so they go with it here, before the base
        // fixture takes down the folder tree they are showing.
        form.reset();
        FolderTreeTest::TearDown();
    }
    // Makes a control with the form as both owner and parent. The test gets a bare pointer and
    // need not delete it, though some tests do so early to see what a linked control does then.
    template <class C> C* place() {
        auto* c = new C(form.get());
        c->setParent(form.get());
        c->setBounds(0, 0, 200, 21);
        return c;
    }
    std::unique_ptr<platform::ui::Form> form;
};

TEST_F(ShellComboTest, TheDesktopListsItsChildrenAndTheDrivesWithIconsIndentedByDepth) {
    auto* combo = place<TskSkinShellComboBox>();
    const auto& items = combo->Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].Caption, "Desktop");
    EXPECT_EQ(items[0].Indent, 0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    int computer = -1;
    // The computer's place is searched for by its ID list, not assumed. Not found leaves -1, and 0
    // is the desktop's place, so the check for more than 0 below refuses both.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Folder->AbsoluteID() == TItemIDList{kComputerItem}) computer = static_cast<int>(i);
    ASSERT_GT(computer, 0);
    EXPECT_EQ(items[static_cast<std::size_t>(computer)].Indent, 1);
    EXPECT_EQ(items[static_cast<std::size_t>(computer) + 1].Indent, 2) << "the drives below the computer";
    // The entry after the computer is its first drive, at depth 2. Depth must show as a pixel
    // indent and not as leading spaces, because the closed box shows the same text.
    const auto drive = static_cast<std::size_t>(computer) + 1;
    EXPECT_EQ(combo->ListBox().ListBox().itemText(computer + 1), items[drive].Caption)
        << "no spaces in the text the closed box shows";
    EXPECT_EQ(combo->ListBox().ItemIndent(computer + 1), 2 * TskItemEx::kIndentStep) << "indented by pixels";
    EXPECT_EQ(combo->ListBox().ItemIndent(0), 0);
    ASSERT_NE(combo->Images(), nullptr);
    // The combo's image list runs parallel to its items, while an item's ImageIndex counts in the
    // shared list. Image i of the one must therefore equal image ImageIndex of the other.
    ASSERT_EQ(combo->Images()->count(), static_cast<int>(items.size()));
    EXPECT_EQ(combo->ImageIndex(), -1) << "each item draws its own icon";
    const auto& shared = SharedShellIcons().smallImages();
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(combo->Images()->image(static_cast<int>(i)) == shared.image(items[i].ImageIndex)) << i;
    // An index far past the end gives the last item's folder, not null and not an error.
    EXPECT_EQ(combo->Folders(100000), items.back().Folder.get());
}

TEST_F(ShellComboTest, TheListsFolderShowsWithItsAncestorsAndAChoiceMovesTheList) {
    auto* combo = place<TskSkinShellComboBox>();
    auto* list = place<TskSkinFileListView>();
    list->SetShellComboBox(combo);
    EXPECT_EQ(combo->ShellListView(), list);
    list->SetPath(dir_ / "sub" / "deeper");
    const TskShellFolder* shown = combo->Folders(combo->ItemIndex());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FileSystemPath(), dir_ / "sub" / "deeper");
    // Depth is the number of names in the ID list: those of dir_, plus one each for sub and
    // deeper.
    EXPECT_EQ(combo->Items()[static_cast<std::size_t>(combo->ItemIndex())].Indent,
              CountItemIDs(IDListOfPath(dir_)) + 2);

    // Ancestors stand directly above the folder shown, so one step up from deeper is its parent,
    // sub.
    combo->SetItemIndex(combo->ItemIndex() - 1);
    EXPECT_EQ(list->Path(), dir_ / "sub");
    delete list;
    EXPECT_EQ(combo->ShellListView(), nullptr);
}

TEST_F(ShellComboTest, TheTreeAndTheComboFollowEachOther) {
    auto* combo = place<TskSkinShellComboBox>();
    auto* tree = place<TskSkinShellTreeView>();
    // The root is set before the two are linked, so that the link itself has to carry it over to
    // the tree.
    combo->SetRoot(dir_.string());
    combo->SetShellTreeView(tree);
    EXPECT_EQ(tree->ShellComboBox(), combo);
    EXPECT_EQ(tree->Root(), dir_.string()) << "the tree takes the combo's root";

    tree->SetPath(dir_ / "sub" / "deeper");
    const TskShellFolder* shown = combo->Folders(combo->ItemIndex());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FileSystemPath(), dir_ / "sub" / "deeper");

    combo->SetItemIndex(combo->ItemIndex() - 1);
    EXPECT_EQ(tree->Path(), dir_ / "sub");

    // Unlinking from the tree's side clears the combo's side too. The link is then made again, so
    // that deleting the tree is tried on a live link.
    tree->SetShellComboBox(nullptr);
    EXPECT_EQ(combo->ShellTreeView(), nullptr);
    combo->SetShellTreeView(tree);
    delete tree;
    EXPECT_EQ(combo->ShellTreeView(), nullptr);
}

TEST_F(ShellComboTest, TheFilterComboHandsItsMaskToTheFileList) {
    auto* filter = place<TskSkinFilterComboBox>();
    EXPECT_EQ(filter->Mask(), "*.*");
    auto* files = place<TskSkinFileListBox>();
    files->SetDirectory(dir_);
    filter->SetFileList(files);
    EXPECT_EQ(files->FilterComboBox(), filter);
    // The filter text is a row of caption and mask pairs split by bars. Four parts make two items,
    // and the first one's mask reaches the file list at once.
    filter->SetFilter("Text|*.txt|Logs|*.log");
    EXPECT_EQ(filter->ItemCount(), 2);
    EXPECT_EQ(files->Mask(), "*.txt");
    filter->SetItemIndex(1);
    EXPECT_EQ(files->Mask(), "*.log");
    EXPECT_EQ(files->ListBox().itemText(0), "b.log");
    // Text without a bar holds no whole pair, so no item is left and the mask falls back to the
    // one used before a filter was set.
    filter->SetFilter("no bar");
    EXPECT_EQ(filter->ItemCount(), 0);
    EXPECT_EQ(filter->Mask(), "*.*");
    delete files;
    EXPECT_EQ(filter->FileList(), nullptr);
}

} // namespace
