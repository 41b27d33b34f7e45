#pragma once

// The client's main window: a skinned form whose status bar shows the
// connection state; its first activation opens the login dialog, and a
// closed login dialog ends the program. It hears the messaging API's
// reports through the data module's bridge.

#include "client/core/IMainWindowHandlers.h"
#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace skin {
class TskSkinForm;
class TskSkinStatusBar;
class TskSkinStatusPanel;
} // namespace skin

namespace client {

class TFrmMain : public platform::ui::Form, public IMainWindowHandlers {
public:
    TFrmMain(platform::ui::Component* owner, const ClientContext& context);
    ~TFrmMain() override;

    // Closing does not ask (a kick-off, a cancelled login).
    bool ClosingSilently = false;

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinStatusBar* statusBar = nullptr;
    skin::TskSkinStatusPanel* statusConn = nullptr;
    skin::TskSkinStatusPanel* statusVersion = nullptr;

    void WMNewVisitor(std::unique_ptr<TVisitor> visitor) override;
    void WMRecvMessage(const TMsg& msg) override;
    void WMUserOnline(const std::string& userId, const std::string& userName) override;
    void WMUserOffline(const std::string& userId, const std::string& userName) override;
    void WMUserList(TUserList users) override;
    void WMVisitorStatus(const TStatus& status) override;
    void WMKickedOff(const std::string& text) override;
    void WMLastChat(const TLastChat& lastChat) override;
    void WMChatRequested(const std::string& eprUserId, const std::string& visitorId) override;
    void WMConnectState(bool connected) override;
    void WMVisitorTyping(const std::string& text, const std::string& visitorId) override;
    void WMVoiceRequest(const std::string& visitorId) override;
    void WMVoiceAnswer(std::int32_t answer, const std::string& visitorId) override;
    void CycleTrayIconWhenHidden() override;

private:
    void FormActivate();
    // Modal login; a dialog closed without an accepted login ends the program.
    void OpenLogin();
    void EndQuietly();

    ClientContext context_;
    bool loginOpen_ = false;
};

} // namespace client
