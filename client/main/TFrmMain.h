#pragma once

// The client's main window: a skinned form with its menu bar, the tool
// panel whose first two buttons act as the tabs of its two pages (visitors,
// colleagues), and the status bar with the connection state. The login
// dialog comes before it is shown, and a closed login dialog ends the
// program. It hears the messaging API's reports through the data module's
// bridge. The visitor page, the colleague page, the menus and the tray live
// in collaborators
// of their own.

#include "ChatPageTools.h"
#include "ColleagueSide.h"
#include "MainMenus.h"
#include "MainWindowServices.h"
#include "TrayStatus.h"
#include "VisitorSide.h"

#include "client/chat/ChatNotes.h"
#include "client/core/IMainWindowHandlers.h"
#include "client/forms/ClientContext.h"
#include "client/visitors/IChatPanel.h"

#include "platform/ui/Form.h"

#include <memory>

namespace platform::controls {
class ImageList;
}

namespace skin {
class TskSkinData;
class TskSkinExPanel;
class TskSkinForm;
class TskSkinMainMenuBar;
class TskSkinPageControl;
class TskSkinPanel;
class TskSkinSpeedButton;
class TskSkinStatusBar;
class TskSkinStatusPanel;
class TskSkinTabSheet;
class TskSkinTreeView;
} // namespace skin

namespace client {

class TMSNPopUp;
class TfrmChatPage;

class TFrmMain : public platform::ui::Form,
                 public IMainWindowHandlers,
                 public IUserNames,
                 public IChatTranscript {
public:
    TFrmMain(platform::ui::Component* owner, const ClientContext& context,
             const MainWindowServices& services);
    ~TFrmMain() override;

    // Closing does not ask (a kick-off, a cancelled login, the account change).
    bool ClosingSilently = false;

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinMainMenuBar* MainMenuBar = nullptr;
    skin::TskSkinPanel* pnTop = nullptr;
    skin::TskSkinSpeedButton* btnShowVisitorPage = nullptr;
    skin::TskSkinSpeedButton* btnShowEprPage = nullptr;
    skin::TskSkinPageControl* pcMain = nullptr;
    skin::TskSkinTabSheet* TabSheetVisitor = nullptr;
    skin::TskSkinTabSheet* TabSheetEpr = nullptr;
    // The visitor trees' pictures.
    platform::controls::ImageList* imgListVisitorStatus = nullptr;
    skin::TskSkinExPanel* pnVisitorList = nullptr;
    skin::TskSkinTreeView* tvVisitorList = nullptr;
    skin::TskSkinExPanel* pnChating = nullptr;
    skin::TskSkinTreeView* tvChatingVistorList = nullptr;
    skin::TskSkinPageControl* pcChat = nullptr;
    // The chat panel's place.
    skin::TskSkinTabSheet* tsChatPage = nullptr;
    skin::TskSkinStatusBar* statusBar = nullptr;
    skin::TskSkinStatusPanel* statusConn = nullptr;
    skin::TskSkinStatusPanel* statusVersion = nullptr;

    // The sliding notices.
    TMSNPopUp* PopUp = nullptr;

    // The chat panel on tsChatPage.
    TfrmChatPage* chatPage = nullptr;
    std::unique_ptr<VisitorSide> visitors;
    std::unique_ptr<ColleagueSide> colleagues;
    // What the chat panel opens through this window.
    std::unique_ptr<ChatPageTools> chatTools;
    std::unique_ptr<MainMenus> menus;
    std::unique_ptr<TrayStatus> tray;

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

    // The colleague's name (plain text), or the ID for one not listed.
    std::string GetUserName(const std::string& userId) override;
    void AppendUserMsg(const std::string& srcId, const std::string& html);
    // A listed visitor's transcript, as the visitor manager keeps it.
    void AppendChat(const std::string& visitorId, const std::string& html, std::int32_t msgType) override;
    // A notice carrying the visitor of `visitorId`, or none for an empty ID.
    void ShowPopUp(const std::string& title, const std::string& text, const std::string& visitorId);
    void ShowNotice(const std::string& title, const std::string& text);
    // A clicked notice brings the window back, at the visitors' page for a
    // notice with a visitor, else at the colleagues'.
    void PopUpClick(TVisitor* visitor);
    void SetRights(std::int32_t userType);

    // The modal login, before the window shows; a dialog closed without an
    // accepted login ends the program and gives false.
    bool Login();

    void btnShowVisitorPageClick();
    void btnShowEprPageClick();
    // The program starts again without signing in by itself, and this one ends without asking.
    void miTrayChangeIDClick();

private:
    void placeTopPanel(skin::TskSkinData& skin);
    void placeVisitorPage(skin::TskSkinData& skin);
    void FormCloseQuery(bool& canClose);
    void EndQuietly();

    ClientContext context_;
    MainWindowServices services_;
};

} // namespace client
