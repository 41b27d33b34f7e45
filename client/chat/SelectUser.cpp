/*
 * Lets the operator pick one online colleague in a modal dialog. The constructor filters the given
 * colleagues into listed_ and the combo box side by side, btnOKClick maps the box's index back to
 * listed_ and stores the pick in chosen_, and the caller reads it through SelectedUser after the
 * dialog closes.
 */
#include "SelectUser.h"

#include "SelectUserTexts.h"

#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/forms/EscapeCloses.h"
#include "client/forms/Skinned.h"

#include "platform/controls/ListControls.h"
#include "platform/dialogs/MessageBoxes.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

constexpr int kWidth = 288, kHeight = 176;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

} // namespace

TfrmSelectUser::TfrmSelectUser(platform::ui::Component* owner, const ClientContext& context,
                               const TUserList& colleagues)
    : Form(owner), context_(context) {
    using namespace platform;
    setName("frmSelectUser");
    setCaption(texts::selectuser::kSelectUserCaption);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(ui::biSystemMenu);
    setPosition(ui::FormPosition::MainFormCenter);
    CloseOnEscape(*this);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    lbTitle =
        PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 24, 30, 0, 16, texts::selectuser::kSelectUserLabel);
    lbTitle->setAutoSize(true);
    cbUser = Place<controls::ComboBox>(*this, 24, 60, kWidth - 48, 21);
    cbUser->setStyle(controls::ComboStyle::DropDownList);
    for (const auto& colleague : colleagues) {
        // Null entries, colleagues not online and the operator's own entry are left out.
        if (!colleague || colleague->Online != 1 || colleague->UserID == SessionUser.UserID) continue;
        listed_.push_back(colleague);
        // Added in step with listed_, so item 3 of the box is listed_[3]; the shared pointers
        // there also keep the raw pointer given to the item alive.
        cbUser->addItem(colleague->NickName, colleague.get());
    }
    const auto button = [&](int left, const char* caption, void (TfrmSelectUser::*click)()) {
        auto* b = PlaceSkinned<skin::TskSkinSpeedButton>(*this, skin, left, 120, kButtonWidth, kButtonHeight,
                                                         caption);
        b->onClick = [this, click](ui::Component&) { (this->*click)(); };
        return b;
    };
    // The two buttons sit around the middle with 16 between them: 288 / 2 - 75 - 8 puts this one
    // at 61, and the other starts at 152.
    btnOK = button(kWidth / 2 - kButtonWidth - 8, texts::selectuser::kPickOK, &TfrmSelectUser::btnOKClick);
    btnClose = button(kWidth / 2 + 8, texts::selectuser::kPickClose, &TfrmSelectUser::btnCloseClick);

    // Enter confirms the pick as "确定" does; an open list takes its own Enter.
    OnDialogKey(*this, ui::VK_RETURN, [this] { btnOKClick(); });

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmSelectUser::btnOKClick() {
    const int index = cbUser->itemIndex();
    // The index is negative while nothing is picked.
    if (index < 0 || index >= static_cast<int>(listed_.size())) {
        context_.boxes.tip(texts::selectuser::kNoUserChosen);
        return;
    }
    const std::shared_ptr<TUserInfo>& colleague = listed_[static_cast<std::size_t>(index)];
    // Tested again because the box was filled when the dialog opened and the colleague may have
    // gone offline since; the dialog then stays open for another pick.
    if (colleague->Online != 1) {
        context_.boxes.tip(colleague->NickName + texts::selectuser::kUserWentOffline);
        return;
    }
    // Set only here, so closing the dialog any other way leaves SelectedUser null.
    chosen_ = colleague;
    setModalResult(platform::ui::mrOk);
}

void TfrmSelectUser::btnCloseClick() {
    setModalResult(platform::ui::mrCancel);
}

} // namespace client
