/*
 * Runs the login dialog. The constructor builds the controls, fills them from the saved settings
 * and renews the autostart entry. An attempt then starts from the login button, from Enter in the
 * password field or from the timer, and all three lead to btnLoginClick. That checks the fields
 * and lets connectAndLogIn do the work with the server; only after success does it fill
 * SessionUser, save the settings and close the dialog with mrOk. A failed attempt shows a message
 * and leaves the dialog open for another.
 */
#include "TFrmLogin.h"

#include "LoginTexts.h"
#include "MainTexts.h"

#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"
#include "client/text/Scramble.h"
#include "client/text/TextCut.h"
#include "client/tools/TfrmConfig.h"

#include "platform/autostart/StartWithLogin.h"
#include "platform/controls/Bevels.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/proc/ProgramNames.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinPasswordEdit.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

// Interval of the timer that starts the automatic login once the dialog has been activated.
constexpr int kAutoLoginDelay = 300;

constexpr int kWidth = 330, kHeight = 238;
constexpr int kLogoHeight = 60;
constexpr int kLabelLeft = 40, kEditLeft = 112, kEditWidth = 170, kEditHeight = 21, kRowStep = 30;
// Rows are 30 apart, so the three labels stand at 76, 106 and 136. The tick box starts at 160 and
// ends at 177, which leaves it clear of the line at 190.
constexpr int kFirstRow = 76;
constexpr int kLineTop = 190, kButtonTop = 202, kButtonWidth = 75, kButtonHeight = 25;

// A band across the top of the dialog, in the colours of the program's name.
platform::gfx::Bitmap LogoPicture() {
    platform::gfx::Bitmap logo(kWidth, kLogoHeight);
    platform::ui::Canvas canvas(logo);
    // Paints one row at a time, each a step lighter, from (40, 80, 150) at y 0 to (99, 139, 209)
    // at y 59. A much taller band would push the blue part past 255.
    for (int y = 0; y < kLogoHeight; ++y)
        canvas.fillRect({0, y, kWidth, y + 1}, platform::gfx::rgb(40 + y, 80 + y, 150 + y));
    return logo;
}

} // namespace

TFrmLogin::TFrmLogin(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context) {
    using namespace platform;
    setName("FrmLogin");
    setCaption(texts::login::kLoginCaption);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(0);
    setPosition(ui::FormPosition::ScreenCenter);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    imgLogo = Place<controls::Image>(*this, 0, 0, kWidth, kLogoHeight);
    imgLogo->setPicture(LogoPicture());
    auto* title = PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 16, 14, kWidth - 32, 32, "Quorvo");
    // Both are switched off so that the label shows the font and white colour set below instead of
    // the skin's.
    title->UseSkinFont = title->UseSkinColor = false;
    gfx::Font titleFont = title->font();
    titleFont.height = -26;
    titleFont.style = gfx::fsBold;
    titleFont.color = gfx::rgb(255, 255, 255);
    title->setFont(titleFont);

    label(kFirstRow, texts::login::kEprLabel);
    edtEprID =
        PlaceSkinned<skin::TskSkinEdit>(*this, skin, kEditLeft, kFirstRow - 3, kEditWidth, kEditHeight);
    edtEprID->setName("edtEprID");
    label(kFirstRow + kRowStep, texts::login::kUserLabel);
    edtUserName = PlaceSkinned<skin::TskSkinEdit>(*this, skin, kEditLeft, kFirstRow + kRowStep - 3,
                                                  kEditWidth, kEditHeight);
    edtUserName->setName("edtUserName");
    label(kFirstRow + 2 * kRowStep, texts::login::kPasswordLabel);
    edtPassword = PlaceSkinned<skin::TskSkinPasswordEdit>(
        *this, skin, kEditLeft, kFirstRow + 2 * kRowStep - 3, kEditWidth, kEditHeight);
    // As high as the edits beside it, whose height follows their font.
    edtPassword->setHeight(edtEprID->height());
    edtPassword->setName("edtPassword");
    // Only this field starts a login on Enter; the two edits above have no such handler. The login
    // button is made further down, which is fine because the handler runs only once a key arrives.
    edtPassword->onKeyDown = [this](ui::Control&, unsigned& key, ui::ShiftState) {
        if (key == ui::VK_RETURN) btnLoginClick();
    };
    cbAutoLogin = PlaceSkinned<skin::TskSkinCheckRadioBox>(
        *this, skin, kEditLeft, kFirstRow + 3 * kRowStep - 6, 100, 17, texts::login::kAutoLogin);
    cbAutoLogin->setName("cbAutoLogin");

    bvlLine = Place<controls::Bevel>(*this, 8, kLineTop, kWidth - 16, 2);
    bvlLine->setShape(controls::BevelShape::TopLine);

    btnConfig = PlaceButton(*this, skin, 12, kButtonTop, kButtonWidth + 5, kButtonHeight,
                            texts::login::kConfig, [this] { btnConfigClick(); });
    btnLogin = PlaceButton(*this, skin, kWidth - 2 * kButtonWidth - 20, kButtonTop, kButtonWidth,
                           kButtonHeight, texts::login::kLogin, [this] { btnLoginClick(); });
    btnExit = PlaceButton(*this, skin, kWidth - kButtonWidth - 12, kButtonTop, kButtonWidth, kButtonHeight,
                          texts::login::kExit, [this] { btnExitClick(); });
    btnExit->Cancel = true;

    tmAutoLogin = new controls::Timer(this);
    // Stays off until FormActivate finds the box ticked.
    tmAutoLogin->setEnabled(false);
    tmAutoLogin->setInterval(kAutoLoginDelay);
    tmAutoLogin->onTimer = [this](ui::Component&) { tmAutoLoginTimer(); };

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {0, true});
    onActivate = [this](ui::Component&) { FormActivate(); };

    // Has to come after the controls are made, since it writes into the edits and the tick box.
    LoadLoginCfg();
    LoadTipFlags();
    SetAutoRun();
}

skin::TskSkinStdLabel* TFrmLogin::label(int top, const char* caption) {
    return PlaceSkinned<skin::TskSkinStdLabel>(*this, context_.dmCom.SkinData, kLabelLeft, top,
                                               kEditLeft - kLabelLeft, 16, caption);
}

void TFrmLogin::LoadLoginCfg() {
    TCfgObj cfg(cfg::LoginCfgFile);
    edtEprID->setText(cfg.Read(cfg::LoginEprID));
    edtUserName->setText(cfg.Read(cfg::LoginUserName));
    // Must be set before the next statement, which asks the box whether a password is to be filled
    // in. There, false as the last argument of ScrambleStr turns the stored text back;
    // SaveLoginCfg passes true to scramble it.
    cbAutoLogin->SetChecked(cfg.Read(cfg::AutoLogin));
    edtPassword->SetText(cbAutoLogin->Checked()
                             ? ScrambleStr(cfg.Read(cfg::LoginUserPs), cfg::LoginPasswordKey, false)
                             : std::string());
}

void TFrmLogin::LoadTipFlags() {
    TCfgObj cfg(cfg::SysCfgFile);
    SoundTipsOn = cfg.Read(cfg::SoundTips);
    TextTipsOn = cfg.Read(cfg::TextTips);
}

void TFrmLogin::SetAutoRun() {
    // With the setting off this returns without removing an entry that is already there. With it
    // on, the command is written anew for the current AppDir each time the dialog is made.
    if (!TCfgObj(cfg::SysCfgFile).Read(cfg::AutoRun)) return;
    // A desktop without a writable autostart folder keeps its entries as they are.
    context_.autostart.setCommand(AppDir / platform::proc::kClientProgram);
}

// Runs only after an accepted login, so a mistyped ID does not replace the saved one. The IDs are
// stored as they stand in the edits, not in the trimmed form sent to the server.
void TFrmLogin::SaveLoginCfg() {
    TCfgObj cfg(cfg::LoginCfgFile);
    cfg.WriteString(cfg::LoginEprID.section, cfg::LoginEprID.name, edtEprID->text());
    cfg.WriteString(cfg::LoginUserName.section, cfg::LoginUserName.name, edtUserName->text());
    cfg.WriteBool(cfg::AutoLogin.section, cfg::AutoLogin.name, cbAutoLogin->Checked());
    // Unticked, no password stays behind in the file.
    cfg.WriteString(cfg::LoginUserPs.section, cfg::LoginUserPs.name,
                    cbAutoLogin->Checked() ? ScrambleStr(edtPassword->Text(), cfg::LoginPasswordKey, true)
                                           : std::string());
}

void TFrmLogin::FormActivate() {
    // A dialog can be activated more than once, for instance when it comes back to the front after
    // another window. The flag keeps a failed automatic login from starting again each time.
    if (cbAutoLogin->Checked() && !autoLoginTried_) tmAutoLogin->setEnabled(true);
}

void TFrmLogin::tmAutoLoginTimer() {
    // Stopped before the attempt, because a message box may keep btnLoginClick open for longer
    // than the interval and the timer would fire again.
    tmAutoLogin->setEnabled(false);
    autoLoginTried_ = true;
    btnLoginClick();
}

void TFrmLogin::btnConfigClick() {
    // Nothing is carried back from the settings dialog: connectAndLogIn opens the server settings
    // anew for each attempt.
    auto* config = new TfrmConfig(this, context_);
    config->showModal();
    config->release();
}

void TFrmLogin::btnExitClick() {
    setModalResult(platform::ui::mrCancel);
}

void TFrmLogin::tell(const char* text) {
    context_.boxes.show({context_.app.title(), text});
}

void TFrmLogin::btnLoginClick() {
    // " ACME " becomes "acme". The user ID is trimmed but keeps its case, and the password is
    // taken exactly as typed, spaces included.
    const std::string eprId = platform::text::asciiLower(Trim(edtEprID->text()));
    const std::string userId = Trim(edtUserName->text());
    const std::string password = edtPassword->Text();
    // The fields are checked from top to bottom. The first empty one is reported and given the
    // focus, and nothing is sent.
    if (eprId.empty()) {
        tell(texts::login::kNoEprId);
        edtEprID->setFocus();
        return;
    }
    if (userId.empty()) {
        tell(texts::login::kNoUserId);
        edtUserName->setFocus();
        return;
    }
    if (password.empty()) {
        tell(texts::login::kNoPassword);
        edtPassword->setFocus();
        return;
    }
    // Keeps the button from being pressed again while the attempt runs. The failure branch must
    // switch it back on, or the user could not retry with it; after success the dialog closes.
    btnLogin->setEnabled(false);
    if (!connectAndLogIn(eprId, userId, password)) {
        btnLogin->setEnabled(true);
        return;
    }
    // Set only once the server has accepted them, so a failed attempt leaves the session as it
    // was. EprID is kept in its trimmed, lower-case form.
    SessionUser.EprID = eprId;
    SessionUser.UserID = userId;
    SessionUser.Password = password;
    SaveLoginCfg();
    const std::string title = texts::mainwin::kSignedInTitle + userId;
    context_.app.setTitle(title);
    // The main form may be null here, in which case only the application title changes.
    if (platform::ui::Form* main = context_.app.mainForm()) main->setCaption(title);
    setModalResult(platform::ui::mrOk);
}

bool TFrmLogin::connectAndLogIn(const std::string& eprId, const std::string& userId,
                                const std::string& password) {
    api::IVortaApi& api = context_.dm.Api();
    TCfgObj cfg(cfg::ServerCfgFile);
    // The proxy is used only when its address is not blank. It and the server address have to be
    // set before connect is called.
    if (!Trim(cfg.Read(cfg::ProxyAddr)).empty()) {
        const std::string type = platform::text::asciiLower(cfg.Read(cfg::ProxyType));
        // The stored type is compared in lower case and with its space, so "SOCKS 5" gives
        // PROXY_SOCKS5. Any other text gives 0, and setProxy is then not called.
        const std::int32_t kind = type == "socks 4" ? PROXY_SOCKS4 : type == "socks 5" ? PROXY_SOCKS5 : 0;
        if (kind != 0)
            api.setProxy(kind, cfg.Read(cfg::ProxyAddr), cfg.Read(cfg::ProxyPort),
                         cfg.Read(cfg::ProxyUserName), cfg.Read(cfg::ProxyPassword));
    }
    api.setServer(cfg.Read(cfg::ServerIP), cfg.Read(cfg::ServerPort));
    // Zero means connected. Otherwise the message depends on whether the proxy turned down the
    // sign-in or the connection failed in another way.
    if (api.connect() != 0) {
        tell(api.proxyRefusedSignIn() ? texts::login::kProxyRefused : texts::login::kConnectFailed);
        return false;
    }
    switch (api.login(eprId, userId, password)) {
    case api::kLoginAccepted:
        return true;
    case api::kLoginRefused:
        tell(texts::login::kLoginRefused);
        return false;
    // Any result other than accepted or refused is reported as a timeout.
    default:
        tell(texts::login::kLoginTimedOut);
        return false;
    }
}

} // namespace client
