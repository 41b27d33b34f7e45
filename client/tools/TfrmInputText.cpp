/*
 * Builds a small prompt of one edit and an OK button; the OK handler stores the trimmed text
 * before it closes the dialog with mrOk.
 */
#include "TfrmInputText.h"

#include "SettingsTexts.h"
#include "ToolControls.h"

#include "client/core/TDMCom.h"
#include "client/text/TextCut.h"

#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace client {

namespace tx = texts::settings;

namespace {

constexpr int kWidth = 375, kHeight = 97;

} // namespace

TfrmInputText::TfrmInputText(platform::ui::Component* owner, const ClientContext& context,
                             const std::string& prompt)
    : Form(owner) {
    using namespace platform;
    DressDialog(*this, "frmInputText", prompt);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 16, 23, 40, 16, tx::kInputLabel);
    // The edit is 375 - 72 = 303 wide and ends at 359, the same right edge as the button at 284 +
    // 75.
    edtMsg = PlaceSkinned<skin::TskSkinEdit>(*this, skin, 56, 20, kWidth - 72, 21);
    btnOK = PlaceButton(*this, skin, kWidth - 91, 58, 75, 25, tx::kOK, [this] { btnOKClick(); });
    // Enter in the edit confirms, as in any prompt.
    btnOK->SetDefault(true);

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmInputText::btnOKClick() {
    // Set only here, so a dialog closed by other means still returns "". OK on blanks returns ""
    // as well; the modal result tells the two apart.
    text_ = Trim(edtMsg->text());
    setModalResult(platform::ui::mrOk);
}

} // namespace client
