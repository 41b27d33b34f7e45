/*
 * Splits a filter text into descriptions, added as items, and masks, kept in a vector under the
 * same indexes. Change hands the current mask to the linked file list before the base class
 * reacts. The link is a raw pointer on both sides, so SetFileList and notification clear it when
 * either side goes.
 */
#include "TskSkinFilterComboBox.h"

#include "NameMatch.h"
#include "TskSkinFileListBox.h"

namespace skin {

namespace ui = platform::ui;

TskSkinFilterComboBox::TskSkinFilterComboBox(ui::Component* owner)
    : TskSkinComboBox(owner), filter_("All files (*.*)|*.*") {
    BuildEntries();
}

TskSkinFilterComboBox::~TskSkinFilterComboBox() {
    SetFileList(nullptr);
    destroyComponents();
}

void TskSkinFilterComboBox::notification(ui::Component* component, ui::Operation operation) {
    TskSkinComboBox::notification(component, operation);
    if (operation == ui::Operation::Remove && component == fileList_) fileList_ = nullptr;
}

void TskSkinFilterComboBox::SetFilter(const std::string& filter) {
    // A filter differing from the old one in ASCII case alone counts as unchanged, so the stored
    // text keeps its former case.
    if (FoldAscii(filter) == FoldAscii(filter_)) return;
    filter_ = filter;
    BuildEntries();
    Change();
}

void TskSkinFilterComboBox::BuildEntries() {
    ListBox().Clear();
    masks_.clear();
    for (const FileFilterEntry& entry : ParseFileFilter(filter_)) {
        AddItem(entry.description);
        masks_.push_back(entry.mask);
    }
    // An empty list gets no selection; Mask then answers "*.*".
    if (!masks_.empty()) SetItemIndex(0);
}

void TskSkinFilterComboBox::SetFileList(TskSkinFileListBox* list) {
    if (fileList_) {
        fileList_->filterComboBox_ = nullptr;
        fileList_->removeFreeNotification(this);
    }
    fileList_ = list;
    if (!list) return;
    list->freeNotification(this);
    list->filterComboBox_ = this;
}

std::string TskSkinFilterComboBox::Mask() {
    if (masks_.empty()) return "*.*";
    if (ItemIndex() < 0) SetItemIndex(static_cast<int>(masks_.size()) - 1);
    return masks_[static_cast<std::size_t>(ItemIndex())];
}

void TskSkinFilterComboBox::Change() {
    if (fileList_) fileList_->SetMask(Mask());
    TskSkinComboBox::Change();
}

} // namespace skin
