/*
 * Shows a dialog with two panels, one that adds a phrase group and one that adds a phrase to a
 * chosen group. Both click handlers trim and check their input, write through the phrase book and
 * then call LoadGroups to refill the combo box. The combo entries and groupIds_ run in step and
 * have to change together. Standard exceptions from the phrase book end in a message, and the
 * dialog stays open.
 */
#include "TfrmAddPhrase.h"

#include "PhraseTexts.h"
#include "ToolControls.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/text/TextCut.h"

#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace client {

namespace tx = texts::phrase;

namespace {

constexpr int kWidth = 440, kHeight = 260;
constexpr int kGroupPanelHeight = 70;
constexpr int kLabelLeft = 16, kFieldLeft = 60, kFieldWidth = 260, kButtonLeft = 340;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

} // namespace

TfrmAddPhrase::TfrmAddPhrase(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context), book_(context.dm.ConnCommon()) {
    using namespace platform;
    DressDialog(*this, "frmAddPhrase", tx::kAddPhraseCaption);
    skin::TskSkinData& skin = context.dmCom.SkinData;
    // Lowering a 16-pixel label by 3 roughly centres it on a 21-pixel field.
    const auto label = [&](ui::WinControl& parent, int top, const char* caption) {
        PlaceSkinned<skin::TskSkinStdLabel>(parent, skin, kLabelLeft, top + 3, kFieldLeft - kLabelLeft, 16,
                                            caption);
    };

    pnlGroup =
        PlaceSkinned<skin::TskSkinExPanel>(*this, skin, 0, 0, kWidth, kGroupPanelHeight, tx::kAddGroupPanel);
    pnlGroup->SetShowCloseButton(false);
    label(*pnlGroup, 32, tx::kGroupLabel);
    edtGroup = PlaceSkinned<skin::TskSkinEdit>(*pnlGroup, skin, kFieldLeft, 32, kFieldWidth, 21);
    btnAddGroup = PlaceButton(*pnlGroup, skin, kButtonLeft, 30, kButtonWidth, kButtonHeight, tx::kAdd,
                              [this] { btnAddGroupClick(); });

    // The second panel starts where the first ends, at 70, and takes the remaining 190 pixels.
    pnlPhrase = PlaceSkinned<skin::TskSkinExPanel>(*this, skin, 0, kGroupPanelHeight, kWidth,
                                                   kHeight - kGroupPanelHeight, tx::kAddPhrasePanel);
    pnlPhrase->SetShowCloseButton(false);
    pnlPhrase->SetShowRollButton(false);
    label(*pnlPhrase, 40, tx::kContentLabel);
    edtContent =
        PlaceSkinned<skin::TskSkinEdit>(*pnlPhrase, skin, kFieldLeft, 40, kWidth - kFieldLeft - 20, 21);
    label(*pnlPhrase, 80, tx::kGroupLabel);
    cbGroup = PlaceSkinned<skin::TskSkinComboBox>(*pnlPhrase, skin, kFieldLeft, 80, kFieldWidth - 100, 21);
    btnAddPhrase = PlaceButton(*pnlPhrase, skin, kButtonLeft, 140, kButtonWidth, kButtonHeight, tx::kAdd,
                               [this] { btnAddPhraseClick(); });

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    // An exception leaving the constructor would mean no dialog at all, so a missing database is
    // reported here and the form still opens.
    try {
        LoadGroups();
    } catch (const std::exception& e) {
        ShowFailure(context_.boxes, e);
    }
}

void TfrmAddPhrase::LoadGroups() {
    cbGroup->ListBox().Clear();
    cbGroup->SetText({});
    // The entry for group 0 comes first and shifts the others by one: the first stored group is
    // entry 1 in both lists. If Groups throws, both already hold this one entry and still agree.
    groupIds_ = {0};
    cbGroup->AddItem(tx::kAllGroups);
    for (const PhraseGroup& group : book_.Groups()) {
        cbGroup->AddItem(group.name);
        groupIds_.push_back(group.id);
    }
    cbGroup->SetItemIndex(-1);
}

void TfrmAddPhrase::btnAddGroupClick() {
    const std::string name = Trim(edtGroup->text());
    if (name.empty()) {
        context_.boxes.tip(tx::kNoGroupName, platform::dialogs::MessageIcon::Warning);
        edtGroup->setFocus();
        return;
    }
    try {
        if (!book_.AddGroup(name)) {
            context_.boxes.tip(tx::kGroupExists, platform::dialogs::MessageIcon::Warning);
            return;
        }
        context_.boxes.tip(tx::kAdded);
        // The refill brings the new group into the combo box and also drops the group selected
        // there.
        LoadGroups();
    } catch (const std::exception& e) {
        ShowFailure(context_.boxes, e);
    }
}

void TfrmAddPhrase::btnAddPhraseClick() {
    const std::string content = Trim(edtContent->text());
    if (content.empty()) {
        context_.boxes.tip(tx::kNoContent, platform::dialogs::MessageIcon::Warning);
        edtContent->setFocus();
        return;
    }
    const int index = cbGroup->ItemIndex();
    // No selection (-1) and the first entry both give group 0; index 2 gives groupIds_[2], the
    // second stored group.
    const std::int64_t group = index > 0 ? groupIds_.at(static_cast<std::size_t>(index)) : 0;
    try {
        book_.AddPhrase(SessionUser.UserID, content, group);
        context_.boxes.tip(tx::kAdded);
        // The phrase is stored by now, even if this reload fails. It clears the selection, so the
        // next phrase goes to group 0 unless a group is picked again.
        LoadGroups();
    } catch (const std::exception& e) {
        ShowFailure(context_.boxes, e);
    }
}

} // namespace client
