#pragma once

// The skinned file-open dialog: Execute builds the dialog form, shows it
// modally and takes the chosen file. Filter index, size and view style are
// written back however the dialog closed.

#include "skin/data/TskSkinData.h"

#include "platform/controls/ListView.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Component.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skin {

class TskOpenDlgForm;

class TskSkinOpenDialog : public platform::ui::Component {
public:
    explicit TskSkinOpenDialog(platform::ui::Component* owner);
    ~TskSkinOpenDialog() override;

    std::string Title = "Open file";
    // Where the dialog starts when FileName names no existing folder.
    std::filesystem::path InitialDir;
    std::string Filter = "All files|*.*";
    int FilterIndex = 1;
    // GBK text: a file the dialog found, and the start folder and text.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName);
    bool CheckFileExists = true;
    bool MultiSelection = false;
    int DialogWidth = 0, DialogHeight = 0;
    int DialogMinWidth = 0, DialogMinHeight = 0;
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* data);
    TskSkinData* CtrlSkinData() const { return ctrlSkinData_; }
    void SetCtrlSkinData(TskSkinData* data);
    std::string LVHeaderSkinDataName = "resizebutton";
    platform::gfx::Font DefaultFont;
    bool AlphaBlend = false, AlphaBlendAnimation = false;
    unsigned char AlphaBlendValue = 225;
    // The translucency of the two combo boxes' drop-down lists and of the form's menus.
    bool CtrlAlphaBlend = false, CtrlAlphaBlendAnimation = false;
    unsigned char CtrlAlphaBlendValue = 225;
    std::function<void(TskOpenDlgForm& form)> OnFolderChange;

    // The selected files of the last successful Execute.
    const std::vector<std::filesystem::path>& Files() const { return files_; }
    platform::controls::ViewStyle ViewStyle() const { return viewStyle_; }
    // The form while Execute runs it, else null.
    TskOpenDlgForm* Form() const { return form_; }
    // Called with the form shown, for tests and programs that drive it.
    std::function<void(TskOpenDlgForm& form)> OnShow;

    bool Execute();
    // The dialog's form as Execute shows it, owned by the application; for
    // programs that show it their own way.
    std::unique_ptr<TskOpenDlgForm> MakeForm();

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void Prepare(TskOpenDlgForm& form);

    std::string fileName_;
    TskSkinData* skinData_ = nullptr;
    TskSkinData* ctrlSkinData_ = nullptr;
    platform::controls::ViewStyle viewStyle_ = platform::controls::ViewStyle::List;
    std::vector<std::filesystem::path> files_;
    TskOpenDlgForm* form_ = nullptr;
};

} // namespace skin
