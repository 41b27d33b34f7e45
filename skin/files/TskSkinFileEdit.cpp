/*
 * Ties the edit's button to an open dialog that the edit owns. A click hands the current text and
 * skin settings to the dialog, runs it, and takes the accepted file name back as the text.
 */
#include "TskSkinFileEdit.h"

#include "ComponentLink.h"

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
    // The same skin data may serve both the frame and the controls, so both pointers are tested.
    if (component == dlgSkinData_) dlgSkinData_ = nullptr;
    if (component == dlgCtrlSkinData_) dlgCtrlSkinData_ = nullptr;
}

void TskSkinFileEdit::SetDlgSkinData(TskSkinData* data) {
    LinkComponent(*this, dlgSkinData_, data);
}

void TskSkinFileEdit::SetDlgCtrlSkinData(TskSkinData* data) {
    LinkComponent(*this, dlgCtrlSkinData_, data);
}

void TskSkinFileEdit::ButtonClick() {
    dialog_->SetFileName(text());
    dialog_->SetSkinData(dlgSkinData_);
    dialog_->SetCtrlSkinData(dlgCtrlSkinData_);
    dialog_->LVHeaderSkinDataName = LVHeaderSkinDataName;
    // When the dialog is cancelled, the text stays as it was.
    if (dialog_->Execute()) setText(dialog_->FileName());
}

} // namespace skin
