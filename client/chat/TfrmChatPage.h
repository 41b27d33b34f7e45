#pragma once

// The chat panel: one visitor at a time, with the visitor's data, the
// transcript in a browser view that runs no script of its content, the
// typing preview and the send box. It answers the visitor manager through
// IChatPanel, hears its uploads and translations on the window thread, and
// reaches what the main window holds through IChatPageTools.

#include "ChatNotes.h"
#include "IChatPageTools.h"
#include "IHTTPFileReport.h"
#include "TranscriptView.h"
#include "TranslationThread.h"
#include "WindowWorkers.h"

#include "client/forms/ClientContext.h"
#include "client/visitors/IChatPanel.h"

#include "platform/ui/WinControl.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::controls {
class TabSheet;
class Timer;
} // namespace platform::controls
namespace platform::dialogs {
class FileDialogs;
}
namespace platform::launch {
class UrlOpener;
}
namespace platform::web {
class BrowserView;
struct Navigation;
} // namespace platform::web
namespace skin {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinExPanel;
class TskSkinGauge;
class TskSkinMenuSpeedButton;
class TskSkinPanel;
class TskSkinPopupMenu;
class TskSkinRichEdit;
class TskSkinSpeedButton;
class TskSkinStdLabel;
} // namespace skin

namespace client {

class TVisitorManager;

// Places a browser view filling `parent` and answers it; the view lives as
// long as the parent.
using ChatViewFactory = std::function<platform::web::BrowserView&(platform::ui::WinControl& parent)>;

struct ChatPageServices {
    platform::launch::UrlOpener& urls;
    platform::dialogs::FileDialogs& files;
    ChatViewFactory browserView;
    // Colleagues' names for the transcript and the invitation check.
    IUserNames& users;
    // Null while they are not part of the program; their buttons then do nothing.
    IChatPageTools* tools = nullptr;
};

class TfrmChatPage : public platform::ui::WinControl,
                     public IChatPanel,
                     public IHTTPUploadReport,
                     public ITranslationTarget {
public:
    // Fills `sheet`, whose text and image follow the visitor shown.
    TfrmChatPage(platform::ui::Component* owner, platform::controls::TabSheet& sheet,
                 const ClientContext& context, ChatPageServices services);
    ~TfrmChatPage() override;

    // The manager made after the panel; the panel writes transcripts through it.
    void SetVisitorManager(TVisitorManager* manager) { manager_ = manager; }

    // The visitor shown (owned by the visitor manager), or null.
    TVisitor* CurrentVisitor = nullptr;

    skin::TskSkinExPanel* gbBaseInfo = nullptr;
    skin::TskSkinEdit* edtVisitorID = nullptr;
    skin::TskSkinEdit* edtVisitorName = nullptr;
    skin::TskSkinEdit* edtRemark = nullptr;
    skin::TskSkinEdit* edtAddr = nullptr;
    skin::TskSkinEdit* edtIP = nullptr;
    skin::TskSkinEdit* edtFromURL = nullptr;
    skin::TskSkinEdit* edtToURL = nullptr;
    skin::TskSkinEdit* edtTimes = nullptr;
    skin::TskSkinButton* btnChangeInfo = nullptr;
    skin::TskSkinButton* btnCard = nullptr;
    skin::TskSkinPanel* pnTool = nullptr;
    skin::TskSkinSpeedButton* btnQuickPhrase = nullptr;
    skin::TskSkinSpeedButton* btnCleanScreen = nullptr;
    skin::TskSkinSpeedButton* btnSendFile = nullptr;
    skin::TskSkinSpeedButton* btnFace = nullptr;
    skin::TskSkinSpeedButton* btnAskForChat = nullptr;
    skin::TskSkinSpeedButton* btnSendScreenImg = nullptr;
    skin::TskSkinSpeedButton* btnSwitchChat = nullptr;
    skin::TskSkinMenuSpeedButton* btnTranslate = nullptr;
    skin::TskSkinPopupMenu* pmTranslate = nullptr;
    skin::TskSkinGauge* UploadProgress = nullptr;
    platform::web::BrowserView* wbRecvMsg = nullptr;
    skin::TskSkinEdit* edtMsg = nullptr;
    skin::TskSkinRichEdit* memSendMsg = nullptr;
    skin::TskSkinButton* btnSend = nullptr;
    skin::TskSkinStdLabel* lbInfo = nullptr;
    skin::TskSkinCheckRadioBox* rbHotKey1 = nullptr;
    skin::TskSkinCheckRadioBox* rbHotKey2 = nullptr;
    platform::controls::Timer* Timer = nullptr;

    // A listed visitor; null shows nobody.
    void ShowVisitor(TVisitor* visitor);
    void AppendOwnMsg(const std::string& html);
    void AnswerVoiceInvite(bool accepted);
    void EnableChat(bool enabled);
    // A "palumo:" link of the transcript.
    void HandlePalumoLink(const std::string& url);

    // IChatPanel
    std::string CurrentVisitorID() const override;
    void RefreshChat() override;
    void ClearVisitor() override;
    void UpdateStatus(const std::string& userID, std::int32_t status, const std::string& text) override;
    void ShowTip(const std::string& text) override;
    void SetPreviewText(const std::string& text) override;

    // The end of an upload, for the visitor it was started for.
    void WMUploadDone(const TUploadResult& result) override;
    void TranslationDone(const std::string& text) override;
    void TranslationFailed(const std::string& message) override;

    void btnSendClick();
    void memSendMsgKeyPress(char& key);
    void btnChangeInfoClick();
    void btnAskForChatClick();
    void btnSwitchChatClick();
    void btnSendFileClick();
    void btnSendScreenImgClick();
    void btnFaceClick();
    void btnQuickPhraseClick();
    void miTranslateClick(const std::string& langPair);
    void btnCardClick();
    void edtFromURLClick();
    void btnCleanScreenClick();

private:
    void placeBaseInfo(skin::TskSkinData& skin);
    void placeTools(skin::TskSkinData& skin);
    void placeSendArea(skin::TskSkinData& skin);
    void wbRecvMsgLoaded(bool mainFrame);
    void wbRecvMsgBeforeNavigate(platform::web::Navigation& navigation);
    void setSheet(const std::string& text, int image);
    void showInfo(const std::string& text);
    void sendFile(const std::filesystem::path& file);
    void renameNodes(const std::string& visitorID, const std::string& name);

    platform::controls::TabSheet& sheet_;
    ClientContext context_;
    ChatPageServices services_;
    TVisitorManager* manager_ = nullptr;
    std::unique_ptr<TranscriptView> transcript_;
    // The view's first document is there; the transcript is written into it.
    bool documentReady_ = false;
    // The blank document the panel asked for; every other navigation is refused.
    bool openingBlank_ = false;
    bool typingSent_ = false;
    int uploads_ = 0;
    // Commands of the view wait for the engine's event to end; they hold the panel weakly.
    std::shared_ptr<TfrmChatPage*> alive_;
    // Last: its end stops the uploads and translations before the rest goes.
    WindowWorkers workers_;
};

} // namespace client
