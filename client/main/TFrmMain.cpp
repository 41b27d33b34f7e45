#include "TFrmMain.h"

#include "MainTexts.h"
#include "TFrmLogin.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/ui/Application.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

constexpr int kClientWidth = 782, kClientHeight = 563;
constexpr int kStatusBarHeight = 19, kStatusPanelWidth = 120;

} // namespace

TFrmMain::TFrmMain(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context) {
    setName("FrmMain");
    setCaption(context.app.title());
    setBorderIcons(0);
    setPosition(platform::ui::FormPosition::ScreenCenter);
    setClientSize(kClientWidth, kClientHeight);

    skin::TskSkinData& skin = context.dmCom.SkinData;
    statusBar = PlaceSkinned<skin::TskSkinStatusBar>(*this, skin, 0, kClientHeight - kStatusBarHeight,
                                                     kClientWidth, kStatusBarHeight);
    statusConn = PlaceSkinned<skin::TskSkinStatusPanel>(*statusBar, skin, 4, 2, kStatusPanelWidth,
                                                        kStatusBarHeight - 4);
    statusConn->setName("statusConn");
    statusVersion =
        PlaceSkinned<skin::TskSkinStatusPanel>(*statusBar, skin, 8 + kStatusPanelWidth, 2, kStatusPanelWidth,
                                               kStatusBarHeight - 4, texts::kVersionPanel);

    skinForm = SkinTheForm(*this, skin, kClientWidth, kClientHeight, {});

    onActivate = [this](platform::ui::Component&) { FormActivate(); };
    context.dm.Bridge().SetHandler(this);
}

TFrmMain::~TFrmMain() {
    context_.dm.Bridge().SetHandler(nullptr);
}

void TFrmMain::FormActivate() {
    if (LoggedIn || loginOpen_) return;
    loginOpen_ = true;
    // Out of the activation: the dialog's own activation must not nest in this one.
    context_.app.post([this] { OpenLogin(); });
}

void TFrmMain::OpenLogin() {
    auto* login = new TFrmLogin(&context_.app, context_);
    const int result = login->showModal();
    login->release();
    loginOpen_ = false;
    if (result == platform::ui::mrOk) {
        LoggedIn = true;
        return;
    }
    EndQuietly();
}

void TFrmMain::EndQuietly() {
    ClosingSilently = true;
    context_.app.terminate();
}

void TFrmMain::WMConnectState(bool connected) {
    statusConn->setCaption(connected ? texts::kOnline : texts::kReconnecting);
}

void TFrmMain::WMKickedOff(const std::string& text) {
    context_.boxes.show({context_.app.title(), text});
    EndQuietly();
}

// The visitor tree, the chats and the colleagues come with the rest of the window.
void TFrmMain::WMNewVisitor(std::unique_ptr<TVisitor>) {}
void TFrmMain::WMRecvMessage(const TMsg&) {}
void TFrmMain::WMUserOnline(const std::string&, const std::string&) {}
void TFrmMain::WMUserOffline(const std::string&, const std::string&) {}
void TFrmMain::WMUserList(TUserList) {}
void TFrmMain::WMVisitorStatus(const TStatus&) {}
void TFrmMain::WMLastChat(const TLastChat&) {}
void TFrmMain::WMChatRequested(const std::string&, const std::string&) {}
void TFrmMain::WMVisitorTyping(const std::string&, const std::string&) {}
void TFrmMain::WMVoiceRequest(const std::string&) {}
void TFrmMain::WMVoiceAnswer(std::int32_t, const std::string&) {}
void TFrmMain::CycleTrayIconWhenHidden() {}

} // namespace client
