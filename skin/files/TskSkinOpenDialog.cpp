/*
 * Runs a modal file-open form from settings kept in this component. MakeForm builds the form and
 * Prepare copies the settings into it; Execute then shows it and reads the results back before the
 * form is destroyed. The skin links are raw pointers, cleared by notification when a skin
 * component is removed. While the form runs, form_ lets SetFileName reach its edit box.
 */
#include "TskSkinOpenDialog.h"

#include "ComponentLink.h"
#include "DialogFolders.h"
#include "PathText.h"
#include "TskOpenDlgForm.h"

#include "platform/proc/ProgramFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <memory>

namespace skin {

namespace ui = platform::ui;

TskSkinOpenDialog::TskSkinOpenDialog(ui::Component* owner) : Component(owner) {
    DefaultFont.name = "Arial";
    DefaultFont.height = 14;
    DefaultFont.style = 0;
}

TskSkinOpenDialog::~TskSkinOpenDialog() {
    SetSkinData(nullptr);
    SetCtrlSkinData(nullptr);
}

void TskSkinOpenDialog::notification(ui::Component* component, ui::Operation operation) {
    Component::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == skinData_) skinData_ = nullptr;
    if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

void TskSkinOpenDialog::SetSkinData(TskSkinData* data) {
    LinkComponent(*this, skinData_, data);
}

void TskSkinOpenDialog::SetCtrlSkinData(TskSkinData* data) {
    LinkComponent(*this, ctrlSkinData_, data);
}

void TskSkinOpenDialog::SetFileName(const std::string& fileName) {
    fileName_ = fileName;
    if (form_) form_->FileNameEdit->setText(fileName);
}

// Order matters in here: the filter entries must exist before one is selected, and the view takes
// its mask from that selection.
void TskSkinOpenDialog::Prepare(TskOpenDlgForm& form) {
    form.OnFolderChange = OnFolderChange;
    form.CheckFileExists = CheckFileExists;
    form.setCaption(Title);
    form.SkinForm->SetBorderIcons(0);
    form.SkinForm->SetSkinData(skinData_);
    form.SkinForm->SetMenusSkinData(ctrlSkinData_);
    form.SkinForm->MinWidth = DialogMinWidth;
    form.SkinForm->MinHeight = DialogMinHeight;
    form.SkinForm->SetAlphaBlend(AlphaBlend);
    form.SkinForm->AlphaBlendAnimation = AlphaBlendAnimation;
    form.SkinForm->SetAlphaBlendValue(AlphaBlendValue);
    form.SkinForm->SetMenusAlphaBlend(CtrlAlphaBlend);
    form.SkinForm->SetMenusAlphaBlendValue(CtrlAlphaBlendValue);
    form.SkinForm->SetMenusAlphaBlendAnimation(CtrlAlphaBlendAnimation);
    for (TskSkinCustomComboBox* combo :
         std::initializer_list<TskSkinCustomComboBox*>{form.FilterComboBox, form.FolderComboBox}) {
        combo->AlphaBlend = CtrlAlphaBlend;
        combo->AlphaBlendValue = CtrlAlphaBlendValue;
        combo->AlphaBlendAnimation = CtrlAlphaBlendAnimation;
    }
    form.OpenButton->SetDefaultFont(DefaultFont);
    form.CancelButton->SetDefaultFont(DefaultFont);
    form.FolderComboBox->SetDefaultFont(DefaultFont);
    form.SetViewStyle(viewStyle_);

    const std::filesystem::path program = platform::proc::programFile().parent_path();
    const std::filesystem::path file = PathFromGbk(fileName_);
    form.ListView->SetPath(DialogStartFolder(file, InitialDir, program));
    form.ListView->HeaderSkinDataName = LVHeaderSkinDataName;
    form.ListView->SetSkinData(ctrlSkinData_);
    form.ListView->setMultiSelect(MultiSelection);
    form.FilterComboBox->SetFilter(Filter);
    // FilterIndex counts from 1 and the combo box from 0, so 1 selects the first entry. A
    // FilterIndex of 0 passes -1; if that leaves nothing selected, Mask takes the last entry.
    form.FilterComboBox->SetItemIndex(FilterIndex - 1);
    form.ListView->SetMask(form.FilterComboBox->Mask());

    for (TskSkinDataUser* user : std::initializer_list<TskSkinDataUser*>{
             form.BottomPanel, form.ClientPanel, form.ToolBar, form.BackButton, form.UpButton,
             form.NewFolderButton, form.ViewButton, form.HScrollBar, form.VScrollBar, form.FileNameEdit,
             form.FilterComboBox, form.FolderComboBox, form.OpenButton, form.CancelButton})
        user->SetSkinData(ctrlSkinData_);
    for (TskSkinStdLabel* label : form.Labels)
        label->SetSkinData(ctrlSkinData_);
    form.ViewMenu->SetSkinData(ctrlSkinData_);
    const bool toolCombo = ctrlSkinData_ && ctrlSkinData_->GetControlIndex("toolcombobox") >= 0;
    form.FolderComboBox->SetSkinDataName(toolCombo ? "toolcombobox" : "combobox");

    // A size of zero or less means the default, which a loaded skin can raise: with DialogWidth 0
    // and a skin minimum of 500, the width is 500 rather than 450.
    int w = DialogWidth > 0 ? DialogWidth : 450;
    int h = DialogHeight > 0 ? DialogHeight : 290;
    if (skinData_ && !skinData_->Empty) {
        w = std::max(w, form.SkinForm->GetMinimumWidth());
        h = std::max(h, form.SkinForm->GetMinimumHeight());
    }
    form.setClientSize(w, h);
    if (form.ListView->count() > 0) form.ListView->setSelectedIndex(0);
    // Set after the first entry is selected, so the edit box shows the name from fileName_
    // whatever that selection wrote there.
    form.FileNameEdit->setText(ShownText(file.filename()));
}

// Leaves form_ alone: a form obtained directly from here is not updated by SetFileName, and its
// size, filter and choice are not copied back.
std::unique_ptr<TskOpenDlgForm> TskSkinOpenDialog::MakeForm() {
    auto form = std::make_unique<TskOpenDlgForm>(&ui::Application::instance(), ctrlSkinData_);
    Prepare(*form);
    return form;
}

bool TskSkinOpenDialog::Execute() {
    auto form = MakeForm();
    form_ = form.get();
    // Declared after the form and so destroyed before it: form_ is null again by the time the form
    // is freed, also when showModal throws.
    struct Forget {
        TskOpenDlgForm*& form;
        ~Forget() { form = nullptr; }
    } forget{form_};
    if (OnShow) form->onShow = [this, &form](ui::Component&) { OnShow(*form); };
    const bool ok = form->showModal() == ui::mrOk;
    FilterIndex = form->FilterComboBox->ItemIndex() + 1;
    DialogWidth = form->clientWidth();
    DialogHeight = form->clientHeight();
    viewStyle_ = form->ListView->viewStyle();
    // After a cancel, the file name and the file list of the previous run stay. A chosen path
    // without GBK text gives an empty FileName, while Files still holds the selected paths.
    if (ok) {
        fileName_ = GbkPathText(form->ChosenFile()).value_or(std::string());
        files_ = form->ListView->GetSelectedFiles();
    }
    return ok;
}

} // namespace skin
