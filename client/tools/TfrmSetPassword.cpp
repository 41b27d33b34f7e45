/*
 * Asks for the old password and twice for the new one, then has the server change it. btnOKClick
 * first refuses empty or differing input locally and sends the rest through Api().changePassword.
 * Only after the server reports success does keepNewPassword update the session and, if needed,
 * the login file. Each refusal leaves the dialog open with its fields as typed.
 */
#include "TfrmSetPassword.h"

#include "SettingsTexts.h"
#include "ToolControls.h"

#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/text/Scramble.h"
#include "client/text/TextCut.h"

#include "platform/dialogs/MessageBoxes.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace client {

namespace tx = texts::settings;

namespace {

constexpr int kWidth = 298, kHeight = 196;
constexpr int kLabelLeft = 16, kFieldLeft = 130, kFieldWidth = 150, kFirstRow = 20, kRowStep = 34;
constexpr int kButtonTop = 154, kButtonWidth = 75, kButtonHeight = 25;

} // namespace

TfrmSetPassword::TfrmSetPassword(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context) {
    using namespace platform;
    DressDialog(*this, "frmSetPassword", tx::kPasswordCaption);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    const auto field = [&](int row, const char* caption) {
        // Rows 0, 1 and 2 start at 20, 54 and 88. The label sits 3 lower to line up with the text
        // of the 21 high edit.
        const int top = kFirstRow + row * kRowStep;
        PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, kLabelLeft, top + 3, kFieldLeft - kLabelLeft, 16,
                                            caption);
        auto* edit = PlaceSkinned<skin::TskSkinEdit>(*this, skin, kFieldLeft, top, kFieldWidth, 21);
        edit->setPasswordChar('*');
        return edit;
    };
    edtOldPass = field(0, tx::kOldPassLabel);
    edtNewPass = field(1, tx::kNewPassLabel);
    edtNewPass1 = field(2, tx::kNewPass1Label);

    // OK starts at 298 - 150 - 18 = 130, the left edge of the fields, and ends 8 before the other
    // button at 213.
    btnOK = PlaceButton(*this, skin, kWidth - 2 * kButtonWidth - 18, kButtonTop, kButtonWidth, kButtonHeight,
                        tx::kOK, [this] { btnOKClick(); });
    btnClose = PlaceButton(*this, skin, kWidth - kButtonWidth - 10, kButtonTop, kButtonWidth, kButtonHeight,
                           tx::kClose, [this] { btnCloseClick(); });
    btnOK->SetDefault(true);
    btnClose->Cancel = true;

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmSetPassword::btnOKClick() {
    using platform::dialogs::MessageIcon;
    // Blanks around a password are dropped before the checks and before sending, so " abc " counts
    // as "abc" and a field of blanks counts as empty.
    const std::string oldPassword = Trim(edtOldPass->text());
    const std::string newPassword = Trim(edtNewPass->text());
    const std::string repeated = Trim(edtNewPass1->text());
    if (oldPassword.empty() || newPassword.empty() || repeated.empty()) {
        context_.boxes.tip(tx::kPasswordEmpty, MessageIcon::Warning);
        return;
    }
    if (newPassword != repeated) {
        context_.boxes.tip(tx::kPasswordsDiffer, MessageIcon::Warning);
        return;
    }
    // The old password is not compared here; the server decides, and a wrong one has its own
    // result code. Any code other than the two named ones is reported as a plain failure.
    switch (context_.dm.Api().changePassword(oldPassword, newPassword)) {
    case api::kPasswordChanged:
        // Must follow the server's success: done earlier, a refused change would leave the client
        // with a password the server does not accept.
        keepNewPassword(newPassword);
        context_.boxes.tip(tx::kPasswordChanged);
        setModalResult(platform::ui::mrOk);
        return;
    case api::kPasswordWrong:
        context_.boxes.tip(tx::kOldPasswordWrong, MessageIcon::Warning);
        return;
    default:
        context_.boxes.tip(tx::kPasswordNotChanged, MessageIcon::Error);
    }
}

void TfrmSetPassword::keepNewPassword(const std::string& password) {
    SessionUser.Password = password;
    TCfgObj cfg(cfg::LoginCfgFile);
    // The file is touched only if automatic login is on and a password is already stored, so a
    // change never starts remembering one. Without the update the next automatic login would use
    // the old password. It is stored scrambled with LoginPasswordKey, so a reader needs the same
    // key.
    if (cfg.Read(cfg::AutoLogin) && !cfg.Read(cfg::LoginUserPs).empty())
        cfg.WriteString(cfg::LoginUserPs.section, cfg::LoginUserPs.name,
                        ScrambleStr(password, cfg::LoginPasswordKey, true));
}

void TfrmSetPassword::btnCloseClick() {
    setModalResult(platform::ui::mrCancel);
}

} // namespace client
