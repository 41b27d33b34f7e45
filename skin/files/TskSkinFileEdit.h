#pragma once

// A skinned edit with a button that opens the skinned open dialog and takes
// the chosen file's path as its text.

#include "TskSkinOpenDialog.h"

#include "skin/controls/TskSkinEdit.h"

namespace skin {

class TskSkinFileEdit : public TskSkinEdit {
public:
    explicit TskSkinFileEdit(platform::ui::Component* owner);

    TskSkinOpenDialog& Dialog() { return *dialog_; }
    const std::string& Filter() const { return dialog_->Filter; }
    void SetFilter(const std::string& filter) { dialog_->Filter = filter; }
    // The dialog's frame skin and its controls' skin; cleared when they go.
    TskSkinData* DlgSkinData() const { return dlgSkinData_; }
    void SetDlgSkinData(TskSkinData* data);
    TskSkinData* DlgCtrlSkinData() const { return dlgCtrlSkinData_; }
    void SetDlgCtrlSkinData(TskSkinData* data);
    std::string LVHeaderSkinDataName = "resizebutton";

    void ButtonClick();

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    TskSkinOpenDialog* dialog_;
    TskSkinData* dlgSkinData_ = nullptr;
    TskSkinData* dlgCtrlSkinData_ = nullptr;
};

} // namespace skin
