// The skinned open dialog and the file edit on a temporary folder tree,
// driven while the dialog is shown: folders linked between the list and
// the path combo box, Back, the Open action, and what Cancel writes back.

#include "skin/files/TskOpenDlgForm.h"
#include "skin/files/TskSkinFileEdit.h"
#include "skin/files/TskSkinOpenDialog.h"
#include "tests/skin/files/FolderTreeTest.h"

#include "platform/ui/Messages.h"

using namespace skin;
using namespace platform::ui;

namespace {

// Starts each test with a dialog set to music/a.wav and a filter of two pairs, "*.wav" and
// "*.mid". Tests change the dialog's properties first and then call run(), which returns once the
// dialog has closed; values written back are checked after that.
class OpenDialogTest : public skin::test::FolderTreeTest {
protected:
    void SetUp() override {
        FolderTreeTest::SetUp();
        file("music/a.wav");
        file("music/b.mp3");
        file("music/notes.txt");
        folder("music/old");
        folder("other");
        dialog = std::make_unique<TskSkinOpenDialog>(nullptr);
        dialog->Filter = "Sound files|*.wav|*.mp3|*.mid";
        dialog->SetFileName((dir_ / "music/a.wav").string());
    }
    // Runs the dialog with `drive` acting on the shown form.
    bool run(const std::function<void(TskOpenDlgForm&)>& drive) {
        dialog->OnShow = [&](TskOpenDlgForm& form) {
            drive(form);
            // Cancels the dialog when the test has not closed it, since a modal form without a
            // result would stay open and hang the test.
            if (form.modalResult() == mrNone) form.setModalResult(mrCancel);
        };
        return dialog->Execute();
    }
    static std::vector<std::string> names(TskOpenDlgForm& form) {
        std::vector<std::string> shown;
        for (int i = 0; i < form.ListView->count(); ++i)
            shown.push_back(form.ListView->Folders(i)->DisplayName());
        return shown;
    }
    static void select(TskOpenDlgForm& form, const std::string& name) {
        const auto shown = names(form);
        form.ListView->setSelectedIndex(
            static_cast<int>(std::find(shown.begin(), shown.end(), name) - shown.begin()));
    }
    // Types a text and presses Enter by calling the edit's key handler directly, so no window
    // needs the keyboard focus.
    static void enter(TskOpenDlgForm& form, const std::string& text) {
        form.FileNameEdit->setText(text);
        char key = '\r';
        form.FileNameEdit->onKeyPress(*form.FileNameEdit, key);
    }

    std::unique_ptr<TskSkinOpenDialog> dialog;
};

TEST_F(OpenDialogTest, OpensInTheFilesFolderWithTheFirstFilterAndTheDefaultSize) {
    // This folder exists too, but the folder of the file name takes precedence over it.
    dialog->InitialDir = dir_ / "other";
    const bool ok = run([&](TskOpenDlgForm& form) {
        EXPECT_EQ(form.ListView->Path(), dir_ / "music");
        // The filter applies to files only, so the folder "old" is listed, and listed first. b.mp3
        // is missing because "*.mp3" stands in the place of a description.
        EXPECT_EQ(names(form), (std::vector<std::string>{"old", "a.wav"}));
        EXPECT_EQ(form.FilterComboBox->ItemCount(), 2);
        EXPECT_EQ(form.FileNameEdit->text(), "a.wav");
        EXPECT_EQ(form.clientWidth(), 450);
        EXPECT_EQ(form.clientHeight(), 290);
        // The combo box shows the list's folder, indented below its ancestors.
        ASSERT_GE(form.FolderComboBox->ItemIndex(), 0);
        EXPECT_EQ(form.FolderComboBox->Folders(form.FolderComboBox->ItemIndex())->FileSystemPath(),
                  dir_ / "music");
        // The second pair has the mask "*.mid", which no file in the folder matches, so just the
        // folder remains.
        form.FilterComboBox->SetItemIndex(1);
        EXPECT_EQ(names(form), (std::vector<std::string>{"old"})) << "\"*.mid\"";
        form.SetViewStyle(platform::controls::ViewStyle::Report);
        form.setClientSize(500, 300);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialog->FileName(), (dir_ / "music/a.wav").string()) << "Cancel leaves the file name";
    // The dialog counts filters from 1 and the combo box from 0, so index 1 comes back as 2.
    // Filter, size and view style are written back even on Cancel; the file name is not.
    EXPECT_EQ(dialog->FilterIndex, 2);
    EXPECT_EQ(dialog->DialogWidth, 500);
    EXPECT_EQ(dialog->DialogHeight, 300);
    EXPECT_EQ(dialog->ViewStyle(), platform::controls::ViewStyle::Report);
}

TEST_F(OpenDialogTest, TheFormAndItsControlsTakeTheirTranslucency) {
    dialog->AlphaBlend = true;
    // The form and its controls get different values, so a mix-up between the two settings would
    // show.
    dialog->AlphaBlendValue = 200;
    dialog->CtrlAlphaBlend = true;
    dialog->CtrlAlphaBlendValue = 150;
    dialog->CtrlAlphaBlendAnimation = true;
    run([&](TskOpenDlgForm& form) {
        EXPECT_TRUE(form.SkinForm->AlphaBlend());
        EXPECT_EQ(form.SkinForm->AlphaBlendValue(), 200);
        // The control settings reach the form's menus as well as both combo boxes.
        EXPECT_TRUE(form.SkinForm->MenusAlphaBlend());
        EXPECT_EQ(form.SkinForm->MenusAlphaBlendValue(), 150);
        EXPECT_TRUE(form.SkinForm->MenusAlphaBlendAnimation());
        for (TskSkinCustomComboBox* combo :
             std::initializer_list<TskSkinCustomComboBox*>{form.FilterComboBox, form.FolderComboBox}) {
            EXPECT_TRUE(combo->AlphaBlend);
            EXPECT_EQ(combo->AlphaBlendValue, 150);
            EXPECT_TRUE(combo->AlphaBlendAnimation);
        }
    });
}

TEST_F(OpenDialogTest, AMissingFolderFallsBackToInitialDir) {
    // The folder "gone" was never created, so the dialog cannot open there.
    dialog->SetFileName((dir_ / "gone/a.wav").string());
    dialog->InitialDir = dir_ / "other";
    run([&](TskOpenDlgForm& form) { EXPECT_EQ(form.ListView->Path(), dir_ / "other"); });
}

TEST_F(OpenDialogTest, BackReturnsThroughTheFoldersVisited) {
    run([&](TskOpenDlgForm& form) {
        form.ListView->SetPath(dir_ / "other");
        form.ListView->SetPath(dir_ / "music/old");
        // The folders visited are music, other and music/old. Going back must not count as a visit
        // itself, or the second call would return to music/old. At the first folder a further call
        // changes nothing.
        form.GoBack();
        EXPECT_EQ(form.ListView->Path(), dir_ / "other");
        form.GoBack();
        EXPECT_EQ(form.ListView->Path(), dir_ / "music");
        form.GoBack();
        EXPECT_EQ(form.ListView->Path(), dir_ / "music");
    });
}

TEST_F(OpenDialogTest, EnterFiltersOpensFoldersAndOpenNeedsASelectedFile) {
    const bool ok = run([&](TskOpenDlgForm& form) {
        // A text with wildcards only sets the mask: folders stay listed and the dialog stays open.
        enter(form, "*.txt");
        EXPECT_EQ(names(form), (std::vector<std::string>{"old", "notes.txt"}));
        EXPECT_EQ(form.modalResult(), mrNone);
        // A path ending in a slash opens that folder, taken relative to the one the list shows.
        enter(form, "../other/");
        EXPECT_EQ(form.ListView->Path(), dir_ / "other");
        enter(form, "../music/");
        // Clears the selection so that the typed name is all the dialog has; a name alone must not
        // close it.
        form.ListView->setSelectedIndex(-1);
        enter(form, "notes.txt");
        EXPECT_EQ(form.modalResult(), mrNone) << "no file selected in the list";
        select(form, "notes.txt");
        // The name in the edit is unchanged since the last attempt; the selection in the list is
        // what now lets the file be opened.
        form.OpenAction();
        EXPECT_EQ(form.modalResult(), mrOk);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialog->FileName(), (dir_ / "music/notes.txt").string());
    EXPECT_EQ(dialog->Files(), (std::vector<std::filesystem::path>{dir_ / "music/notes.txt"}));
}

TEST_F(OpenDialogTest, AFileGbkCannotNameIsNeverHandedOut) {
    // The four bytes are one character in UTF-8, which the GBK texts of the dialog can only show
    // as "?".
    file("music/\xF0\x9F\x8E\xB5.wav"); // a note sign, beyond GBK
    const bool ok = run([&](TskOpenDlgForm& form) {
        form.ListView->SetMask("*.*");
        const auto shown = names(form);
        // The folder "old" and four files; stopping here on a wrong count keeps back() from being
        // called on an empty list.
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown.back(), "?.wav") << "shown as far as GBK can";
        select(form, "?.wav");
        form.FileNameEdit->setText("?.wav");
        // Selection and typed text agree, yet the file must be refused, because "?.wav" is not its
        // name on disk and would lead the caller to a file that does not exist.
        form.OpenAction();
        EXPECT_EQ(form.modalResult(), mrNone);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialog->FileName(), (dir_ / "music/a.wav").string());
}

TEST_F(OpenDialogTest, NewFolderIsMadeOnceAndShown) {
    run([&](TskOpenDlgForm& form) {
        form.NewFolder();
        // The name is taken by now, so the second call adds nothing and the list still holds a
        // single new folder.
        form.NewFolder();
        EXPECT_EQ(names(form), (std::vector<std::string>{"New Folder", "old", "a.wav"}));
    });
}

TEST_F(OpenDialogTest, TheFileEditTakesTheChosenFile) {
    auto form = std::make_unique<Form>(nullptr);
    auto* edit = new TskSkinFileEdit(form.get());
    edit->setParent(form.get());
    edit->SetFilter("Sound files|*.wav|*.mp3|*.mid");
    // The dialog is expected to start in the folder of the edit's text, although the edit is given
    // no initial folder.
    edit->setText((dir_ / "music/b.mp3").string());
    // This dialog belongs to the edit, so the handler is set directly and has to close the dialog
    // itself; OpenAction does that here.
    edit->Dialog().OnShow = [&](TskOpenDlgForm& dlg) {
        EXPECT_EQ(dlg.ListView->Path(), dir_ / "music");
        // a.wav is listed only under the first filter, so it is chosen before the file is
        // selected.
        dlg.FilterComboBox->SetItemIndex(0);
        select(dlg, "a.wav");
        dlg.OpenAction();
    };
    // The click returns after the dialog has closed, so the new text can be checked at once.
    edit->ButtonClick();
    EXPECT_EQ(edit->text(), (dir_ / "music/a.wav").string());
}

} // namespace
