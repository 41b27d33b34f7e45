#include "TskSkinFileEdit.h"

namespace skin {

namespace ui = platform::ui;

TskSkinFileEdit::TskSkinFileEdit(ui::Component* owner)
    : TskSkinEdit(owner), dialog_(new TskSkinOpenDialog(this)) {
    SetButtonMode(true);
    OnButtonClick = [this](ui::Component&) { ButtonClick(); };
    SetSkinDataName("buttonedit");
}

void TskSkinFileEdit::notification(ui::Component* component, ui::Operation operation) {
    TskSkinEdit::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == DlgSkinData) DlgSkinData = nullptr;
    if (component == DlgCtrlSkinData) DlgCtrlSkinData = nullptr;
}

void TskSkinFileEdit::ButtonClick() {
    dialog_->SetFileName(text());
    dialog_->SetSkinData(DlgSkinData);
    dialog_->SetCtrlSkinData(DlgCtrlSkinData);
    dialog_->LVHeaderSkinDataName = LVHeaderSkinDataName;
    if (dialog_->Execute()) setText(dialog_->FileName());
}

} // namespace skin
