// The file list box on a temporary folder tree: masks, kinds, "[..]" and
// paths applied, none of which may change the process's current directory
// (the fixture checks it).

#include "skin/files/TskSkinFileListBox.h"
#include "tests/skin/files/FolderTreeTest.h"

#include "platform/ui/Form.h"

using namespace skin;

namespace {

using Names = std::vector<std::string>;

// Lists a small tree with mixed-case names, a name without a dot, hidden entries and a subfolder.
// The box is made with the form as its owner, so the tests use a plain pointer and do not delete
// it.
class FileListBoxTest : public skin::test::FolderTreeTest {
protected:
    void SetUp() override {
        // The base class goes first because it creates the folder that file() and folder() write
        // into.
        FolderTreeTest::SetUp();
        file("a.txt");
        file("B.LOG");
        file("c.doc");
        file("Makefile");
        file(".hidden");
        file("sub/inner.txt");
        folder(".dotdir");
        form = std::make_unique<platform::ui::Form>(nullptr);
        box = new TskSkinFileListBox(form.get());
        box->setParent(form.get());
        box->setBounds(0, 0, 200, 300);
        box->SetDirectory(dir_);
    }
    void TearDown() override {
        // The form and its box go before the base class tears down the test application and
        // deletes the folder they show.
        form.reset();
        FolderTreeTest::TearDown();
    }
    // The entries as displayed, in list order, so comparisons check sorting and brackets too.
    Names items() {
        Names names;
        for (int i = 0; i < box->ListBox().count(); ++i)
            names.push_back(box->ListBox().itemText(i));
        return names;
    }

    std::unique_ptr<platform::ui::Form> form;
    TskSkinFileListBox* box = nullptr;
};

struct ListCase {
    const char* mask;
    TskFileType type;
    Names items;
};

TEST_F(FileListBoxTest, MasksAndKindsChooseTheEntries) {
    const TskFileType dirs = skftNormal | skftDirectory;
    for (const ListCase& c : {
             // "*.*" also takes names without a dot, such as Makefile, and matching ignores case,
             // while an empty mask takes nothing. Folders must pass the mask as well: "*.txt"
             // hides "[sub]" and even "[..]". The expected order is that of the lower-case names
             // with their brackets, which puts "[" before the letters but after the dot of
             // ".hidden".
             ListCase{"*.*", skftNormal, {"a.txt", "B.LOG", "c.doc", "Makefile"}},
             ListCase{"*.txt;*.log", skftNormal, {"a.txt", "B.LOG"}},
             ListCase{"", skftNormal, {}},
             ListCase{"*", skftNormal, {"a.txt", "B.LOG", "c.doc", "Makefile"}},
             ListCase{"makefile", skftNormal, {"Makefile"}},
             ListCase{"*.*", dirs, {"[..]", "[sub]", "a.txt", "B.LOG", "c.doc", "Makefile"}},
             ListCase{"*.*", skftDirectory, {"[..]", "[sub]"}},
             ListCase{"*.*",
                      dirs | skftHidden,
                      {".hidden", "[..]", "[.dotdir]", "[sub]", "a.txt", "B.LOG", "c.doc", "Makefile"}},
             ListCase{"*.txt", dirs, {"a.txt"}},
         }) {
        SCOPED_TRACE(c.mask);
        box->SetMask(c.mask);
        box->SetFileType(c.type);
        EXPECT_EQ(items(), c.items);
    }
    box->SetMask("*.*");
    // The root has no parent folder to move to, so the entry for it must be absent.
    box->SetDirectory("/");
    const Names top = items();
    EXPECT_EQ(std::count(top.begin(), top.end(), "[..]"), 0) << "no \"[..]\" in \"/\"";
}

TEST_F(FileListBoxTest, FolderNamesInBracketsAndDotDotMoveTheList) {
    box->SetFileType(skftNormal | skftDirectory);
    // The brackets shown in the list are accepted as input, so an entry's text can be applied just
    // as it is displayed.
    box->ApplyFilePath("[sub]");
    EXPECT_EQ(box->Directory(), dir_ / "sub");
    EXPECT_EQ(items(), (Names{"[..]", "inner.txt"}));
    box->ApplyFilePath("[..]");
    EXPECT_EQ(box->Directory(), dir_);
}

// Each text relative to where the case before left the list.
struct ApplyCase {
    const char* text;
    std::filesystem::path directory; // relative to the tree
    const char* mask;
    const char* fileName;
};

TEST_F(FileListBoxTest, ApplyFilePathTakesFoldersMasksAndNames) {
    for (const ApplyCase& c : {
             ApplyCase{"a.txt", "", "*.*", "a.txt"},
             ApplyCase{"sub", "sub", "*.*", ""},
             ApplyCase{"../*.txt", "", "*.txt", ""},
             ApplyCase{"sub/inner.txt", "sub", "*.txt", "inner.txt"},
             ApplyCase{"../a.txt", "", "*.txt", "a.txt"},
         }) {
        SCOPED_TRACE(c.text);
        box->ApplyFilePath(c.text);
        EXPECT_EQ(box->Directory(), c.directory.empty() ? dir_ : dir_ / c.directory);
        EXPECT_EQ(box->Mask(), c.mask);
        EXPECT_EQ(box->FileName(), c.fileName);
    }
    // The mask is still "*.txt" from the last step, so c.doc is not in the list when its full path
    // is applied.
    box->ApplyFilePath((dir_ / "c.doc").string());
    EXPECT_EQ(box->Directory(), dir_);
    EXPECT_EQ(box->Mask(), "c.doc") << "an existing file hidden by the mask becomes the mask";
    EXPECT_EQ(box->FileName(), "c.doc");
    EXPECT_EQ(box->GetFilePath(), dir_ / "c.doc");
    // A path into a missing folder throws before anything is changed, so folder and entries stay
    // as they were.
    EXPECT_THROW(box->ApplyFilePath("missing/x.txt"), std::system_error);
    EXPECT_EQ(box->Directory(), dir_);
    EXPECT_EQ(items(), (Names{"c.doc"})) << "the list keeps its entries";
}

TEST_F(FileListBoxTest, TheFileEditMirrorsTheSelection) {
    auto* edit = new platform::controls::Edit(form.get());
    edit->setParent(form.get());
    box->SetFileEdit(edit);
    // With no file selected the edit shows the mask, and it returns to the mask when the selection
    // is lost.
    EXPECT_EQ(edit->text(), "*.*");
    int changes = 0;
    box->OnChange = [&] { ++changes; };
    box->SetFileName("B.LOG");
    EXPECT_EQ(edit->text(), "B.LOG");
    EXPECT_EQ(changes, 1);
    // B.LOG is already selected under a case-blind comparison, so OnChange must not run a second
    // time.
    box->SetFileName("b.log");
    EXPECT_EQ(changes, 1) << "the same name, case aside";
    box->SetFileName("nothing");
    EXPECT_EQ(box->FileName(), "");
    EXPECT_EQ(edit->text(), "*.*");
    // The box must notice that the edit is gone and forget it; otherwise it would write to a
    // deleted control at the next selection.
    delete edit;
    EXPECT_EQ(box->FileEdit(), nullptr);
}

} // namespace
