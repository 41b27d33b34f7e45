#pragma once

// The form of the skinned open dialog, built in code: a tool bar with the
// folder combo box, Back, Up, New Folder and the view menu; the folder's
// list; the file-name edit, the filter combo box, Open and Cancel.

#include "FolderHistory.h"
#include "TskCustomShellComboBox.h"
#include "TskCustomShellListView.h"
#include "TskSkinFilterComboBox.h"

#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinMenuSpeedButton.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinScrollBar.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinToolBar.h"
#include "skin/forms/TskSkinForm.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/ui/Form.h"

#include <functional>
#include <string>
#include <vector>

namespace skin {

class TskOpenDlgForm : public platform::ui::Form {
public:
    TskOpenDlgForm(platform::ui::Component* owner, TskSkinData* ctrlSkinData);

    // After every change of folder and of the list's selection.
    std::function<void(TskOpenDlgForm& sender)> OnFolderChange;
    bool CheckFileExists = true;
    // The file chosen by Open or a double click.
    const std::filesystem::path& ChosenFile() const { return chosen_; }

    TskSkinForm* SkinForm;
    TskSkinToolBar* ToolBar;
    TskSkinPanel *BottomPanel, *ClientPanel;
    TskSkinScrollBar *HScrollBar, *VScrollBar;
    TskSkinFileListView* ListView;
    TskSkinEdit* FileNameEdit;
    TskSkinFilterComboBox* FilterComboBox;
    TskSkinShellComboBox* FolderComboBox;
    TskSkinButton *OpenButton, *CancelButton;
    std::vector<TskSkinStdLabel*> Labels;
    TskSkinSpeedButton *BackButton, *UpButton, *NewFolderButton;
    TskSkinMenuSpeedButton* ViewButton;
    TskSkinPopupMenu* ViewMenu;
    std::vector<platform::menus::MenuItem*> ViewItems;

    void GoBack();
    void NewFolder();
    void OpenAction();
    // The view menu's item of the style gets the check mark, the list the style.
    void SetViewStyle(platform::controls::ViewStyle style);

private:
    void Build();
    TskSkinSpeedButton* ToolButton(TskSkinSpeedButton* button, const char* glyph, const char* hintKey);
    TskSkinStdLabel* Label(platform::ui::WinControl& parent, const char* key);
    void FolderChanged();
    void ListChanged();
    void ListDoubleClicked();
    void EditKeyPress(char& key);
    std::string Text(const char* key) const;
    // Ends the dialog with the file chosen.
    void Accept(const std::filesystem::path& chosen);

    TskSkinData* ctrlSkinData_;
    FolderHistory history_;
    bool goingBack_ = false;
    std::filesystem::path chosen_;
};

} // namespace skin
