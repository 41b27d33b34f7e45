// The shell list and tree views on a temporary folder tree: masks, keys,
// details, linking, refreshing. No view may start a program or change the
// process's current directory (the fixture checks the latter).

#include "skin/files/TskCustomShellListView.h"
#include "skin/files/TskCustomShellTreeView.h"
#include "tests/skin/files/FolderTreeTest.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"

#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"

using namespace skin;
using namespace platform::ui;

namespace {

// Sets up a list on a small tree whose names differ in case, extension and leading dot, so that
// sorting and masks have something to tell apart. The sizes matter too: a.txt has 5 bytes, and a
// file made without a text holds "x".
class ShellViewsTest : public skin::test::FolderTreeTest {
protected:
    void SetUp() override {
        FolderTreeTest::SetUp();
        file("a.txt", "12345");
        file("b.log");
        file("c.TXT");
        file("README");
        file("archive.zip");
        file(".hidden.txt");
        file("sub/inner.txt");
        file("sub/deeper/deepest.txt");
        folder("zeta");
        form = std::make_unique<Form>(nullptr);
        form->setBounds(0, 0, 400, 300);
        list = new TskSkinFileListView(form.get());
        list->setParent(form.get());
        list->setBounds(0, 0, 300, 200);
        // Message boxes go to the scripted ones, so showing an entry's properties records a title
        // and a text and the test need not answer a dialog.
        list->SetMessageBoxes(&boxes);
        list->SetPath(dir_);
    }
    void TearDown() override {
        form.reset();
        FolderTreeTest::TearDown();
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->Folders(i)->DisplayName());
        return names;
    }
    // With Alt held, a key press arrives as WM_SYSKEYDOWN instead of WM_KEYDOWN, so the view has
    // to handle Alt+Enter in that message.
    void key(unsigned vk, bool alt = false) { list->perform(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 0); }
    // A name that is not shown gives the number of items, one past the last, and not -1. Use it
    // for names known to be in the list.
    int indexOf(const std::string& name) const {
        const auto names = shown();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // Declared before the form so that it is destroyed after it: the list is given its address and
    // must not outlive it.
    platform::dialogs::ScriptedMessageBoxes boxes;
    std::unique_ptr<Form> form;
    // Belongs to the form and is deleted with it; the fixture must not delete it as well.
    TskSkinFileListView* list = nullptr;
};

struct MaskCase {
    const char* mask;
    std::vector<std::string> shown;
};

TEST_F(ShellViewsTest, FoldersComeFirstThenTheFilesTheMaskTakes) {
    using Names = std::vector<std::string>;
    for (const MaskCase& c : {
             // The mask filters files alone, so both folders stay in every row. Masks are split by
             // ";" or "|", spaces around them do not count, and case is ignored: "*.txt" takes
             // c.TXT. "*.*" takes README too although it has no dot, an empty mask takes no file,
             // and "?" stands for one character, here the dot of a.txt.
             MaskCase{"*.*|*.*", Names{"sub", "zeta", "a.txt", "archive.zip", "b.log", "c.TXT", "README"}},
             MaskCase{"*.txt;*.log", Names{"sub", "zeta", "a.txt", "b.log", "c.TXT"}},
             MaskCase{"", Names{"sub", "zeta"}},
             MaskCase{"*", Names{"sub", "zeta", "a.txt", "archive.zip", "b.log", "c.TXT", "README"}},
             MaskCase{"readme", Names{"sub", "zeta", "README"}},
             MaskCase{"*.zip | a?txt", Names{"sub", "zeta", "a.txt", "archive.zip"}},
         }) {
        SCOPED_TRACE(c.mask);
        list->SetMask(c.mask);
        EXPECT_EQ(shown(), c.shown);
    }
    list->SetMask("*");
    list->SetObjectTypes(otFolders | otNonFolders | otHidden);
    // Places 0 and 1 belong to the folders, and among the files the leading dot sorts before the
    // letters.
    EXPECT_EQ(shown().at(2), ".hidden.txt");
}

TEST_F(ShellViewsTest, KeysNavigateAndDoubleClickingAFileDoesNothing) {
    list->setSelectedIndex(indexOf("sub"));
    key(VK_RETURN);
    EXPECT_EQ(list->Path(), dir_ / "sub");
    key(VK_BACK);
    EXPECT_EQ(list->Path(), dir_);

    list->setSelectedIndex(indexOf("a.txt"));
    list->perform(WM_LBUTTONDBLCLK, MK_LBUTTON, makeLParam(2, 2));
    key(VK_RETURN);
    // Enter goes into a folder, as with sub above, but on a file it neither changes the path nor
    // loses the selection.
    EXPECT_EQ(list->Path(), dir_) << "a file opens nothing";
    EXPECT_EQ(list->SelectedFileName(), dir_ / "a.txt");

    key(VK_RETURN, true);
    ASSERT_EQ(boxes.shown.size(), 1u) << "Alt+Enter shows the properties";
    EXPECT_EQ(boxes.shown[0].title, "a.txt");

    const int last = list->count() - 1;
    list->setSelectedIndex(last);
    file("new.txt");
    key(VK_F5);
    // One file more makes the count last + 2, as last is an index. new.txt sorts ahead of README,
    // so what the refresh keeps is the place in the list and not the entry that was there.
    EXPECT_EQ(list->count(), last + 2);
    EXPECT_EQ(list->selectedIndex(), last) << "F5 keeps the selected place";

    // With this off, Backspace no longer goes to the parent folder, so the path stays where it
    // was.
    list->AutoNavigate = false;
    key(VK_BACK);
    EXPECT_EQ(list->Path(), dir_);
}

TEST_F(ShellViewsTest, TypingFindsTheFirstNameStartingWithIt) {
    // The search goes by the start of the name and ignores case. It begins with the given item
    // itself, so a search from README for "re" finds README again, and it goes on from the top
    // when it reaches the end.
    EXPECT_EQ(list->findCaption(0, "B"), indexOf("b.log"));
    EXPECT_EQ(list->findCaption(indexOf("README"), "re"), indexOf("README")) << "the last item";
    EXPECT_EQ(list->findCaption(indexOf("README"), "su"), indexOf("sub")) << "wrapping round";
    EXPECT_EQ(list->findCaption(0, "nothing"), -1);
}

TEST_F(ShellViewsTest, TheReportShowsDetailsFoldersWithoutSizeOrTime) {
    list->setViewStyle(platform::controls::ViewStyle::Report);
    ASSERT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->column(0).caption, "Name");
    EXPECT_EQ(list->column(3).caption, "Modified");
    EXPECT_EQ(list->itemText(indexOf("a.txt"), 1), "5");
    EXPECT_EQ(list->itemText(indexOf("a.txt"), 2), ".txt");
    EXPECT_EQ(list->itemText(indexOf("sub"), 1), "");
    EXPECT_EQ(list->itemText(indexOf("sub"), 3), "");
    // The empty ID list is the desktop. Moving there has to rebuild the columns, leaving one of
    // the four.
    list->SetPathFromID({});
    EXPECT_EQ(list->columnCount(), 1) << "the desktop has names only";
}

TEST_F(ShellViewsTest, ErrorsComeAsExceptionsAndLeaveTheViewAsItWas) {
    try {
        list->SetPath(dir_ / "missing");
        ADD_FAILURE() << "no error";
    } catch (const EInvalidPath& e) {
        EXPECT_EQ(std::string(e.what()), "Error setting path: \"" + (dir_ / "missing").string() + "\"");
    }
    EXPECT_THROW(list->SetRoot((dir_ / "missing").string()), std::runtime_error);
    EXPECT_EQ(list->Root(), "rfDesktop");
    // A known name without a counterpart is passed over in silence, unlike the missing path above,
    // which throws. In both cases root and path stay as they were.
    list->SetRoot("rfNetwork");
    EXPECT_EQ(list->Root(), "rfDesktop") << "a special folder this desktop lacks is left out";
    EXPECT_EQ(list->Path(), dir_);

    std::string taken = "b.log";
    // The edit handler is called directly, as if the user had finished typing a new caption. The
    // failed rename leaves a.txt in its place, so the second try can look it up again.
    EXPECT_THROW(list->onEdited(*list, indexOf("a.txt"), taken), std::runtime_error);
    EXPECT_EQ(slurp(dir_ / "b.log"), "x") << "a rename never replaces";
    std::string fresh = "renamed.txt";
    list->onEdited(*list, indexOf("a.txt"), fresh);
    EXPECT_EQ(slurp(dir_ / "renamed.txt"), "12345");
}

TEST_F(ShellViewsTest, LinkedTreeFollowsTheListWithoutLoops) {
    auto* tree = new TskSkinShellTreeView(form.get());
    tree->setParent(form.get());
    tree->setBounds(0, 200, 300, 100);
    tree->SetShellListView(list);
    // The link is set on the tree alone, and the list must know of it as well.
    EXPECT_EQ(list->ShellTreeView(), tree);
    list->SetPath(dir_ / "sub" / "deeper");
    ASSERT_NE(tree->SelectedFolder(), nullptr);
    EXPECT_EQ(tree->Path(), dir_ / "sub" / "deeper");

    // The tree's choice moves the list.
    tree->setSelected(tree->selected()->parent());
    EXPECT_EQ(list->Path(), dir_ / "sub");
    // The list's move is reported back to the tree. Both must come to rest on sub, with neither
    // pushing the other further.
    EXPECT_EQ(tree->Path(), dir_ / "sub");

    // A new folder appears after a refresh; what was expanded stays so.
    folder("sub/fresh");
    tree->Refresh();
    EXPECT_EQ(tree->Path(), dir_ / "sub");
    std::vector<std::string> below;
    for (int i = 0; i < tree->selected()->count(); ++i)
        below.push_back(tree->selected()->child(i)->text());
    // inner.txt also lies in sub but is missing here, since the tree shows folders alone until
    // SetObjectTypes asks for files.
    EXPECT_EQ(below, (std::vector<std::string>{"deeper", "fresh"}));
    EXPECT_TRUE(tree->selected()->expanded());
}

TEST_F(ShellViewsTest, ExpandingAFileInTheTreeDoesNothing) {
    auto* tree = new TskSkinShellTreeView(form.get());
    tree->setParent(form.get());
    tree->SetRoot(dir_.string());
    tree->SetObjectTypes(otFolders | otNonFolders);
    platform::controls::TreeNode* root = tree->topNode(0);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < root->count(); ++i)
        names.push_back(root->child(i)->text());
    // The tree mixes folders and files in one order that ignores case, whereas the list puts
    // folders first. Child 0 is therefore the file a.txt, on which the lines below depend.
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.txt", "archive.zip", "b.log", "c.TXT", "README", "sub", "zeta"}));
    platform::controls::TreeNode* fileNode = root->child(0);
    fileNode->expand();
    EXPECT_EQ(fileNode->count(), 0);
    tree->setSelected(fileNode);
    // A file can still be selected, and Path then gives the file itself and not its folder.
    EXPECT_EQ(tree->Path(), dir_ / "a.txt");
}

} // namespace
