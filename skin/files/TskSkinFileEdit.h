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
    TskSkinData* DlgSkinData = nullptr;
    TskSkinData* DlgCtrlSkinData = nullptr;
    std::string LVHeaderSkinDataName = "resizebutton";

    void ButtonClick();

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    TskSkinOpenDialog* dialog_;
};

} // namespace skin
