#pragma once

// The colleague page of the main window: the colleague tree kept by the
// server's reports, the colleague view, the send box that writes to one
// colleague or to everybody, and files and captures uploaded for everybody.

#include "MainWindowServices.h"

#include "client/chat/ChatNotes.h"
#include "client/chat/IHTTPFileReport.h"
#include "client/chat/WindowWorkers.h"
#include "client/core/Records.h"
#include "client/forms/ClientContext.h"

#include "platform/gfx/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::controls {
class ImageList;
class TreeNode;
} // namespace platform::controls
namespace platform::ui {
class WinControl;
}
namespace platform::web {
class BrowserView;
}
namespace skin {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinExPanel;
class TskSkinGauge;
class TskSkinRichEdit;
class TskSkinSpeedButton;
class TskSkinStdLabel;
class TskSkinTreeView;
} // namespace skin

namespace client {

class ColleagueSide : public IHTTPUploadReport, public IColleagueNotes {
public:
    // Places the page's controls on `sheet`; the form owns them.
    ColleagueSide(platform::ui::WinControl& sheet, const ClientContext& context,
                  const MainWindowServices& services);
    ~ColleagueSide() override;
    ColleagueSide(const ColleagueSide&) = delete;
    ColleagueSide& operator=(const ColleagueSide&) = delete;

    platform::controls::ImageList* imgListColleagues = nullptr;
    skin::TskSkinExPanel* pnUserList = nullptr;
    skin::TskSkinTreeView* tvUserList = nullptr;
    platform::web::BrowserView* wbRecvMsg = nullptr;
    skin::TskSkinStdLabel* lbUpload = nullptr;
    skin::TskSkinGauge* UploadProgress = nullptr;
    skin::TskSkinSpeedButton* btnFace = nullptr;
    skin::TskSkinSpeedButton* btnSendScreenImg = nullptr;
    skin::TskSkinEdit* edtToUser = nullptr;
    skin::TskSkinSpeedButton* btnSetFont = nullptr;
    skin::TskSkinSpeedButton* btnQuickPhrase = nullptr;
    skin::TskSkinSpeedButton* btnSendFile = nullptr;
    skin::TskSkinSpeedButton* btnCleanScreen = nullptr;
    skin::TskSkinRichEdit* memSendMsg = nullptr;
    skin::TskSkinButton* btnSend = nullptr;
    skin::TskSkinCheckRadioBox* rbHotKey1 = nullptr;
    skin::TskSkinCheckRadioBox* rbHotKey2 = nullptr;

    // The server's reports on colleagues.
    void WMUserList(const TUserList& users);
    void WMUserOnline(const std::string& userId, const std::string& userName);
    void WMUserOffline(const std::string& userId);
    // A colleague's message (types 1000 and up) into the view.
    void AppendUserMsg(const std::string& srcId, const std::string& html);

    // The colleague's name, or the ID itself for one not in the list. Plain text.
    std::string GetUserName(const std::string& userId) const;
    // The listed colleagues in the tree's order.
    TUserList Colleagues() const;
    // The node of the colleague's entry (IDs match without regard to letter case), or null.
    platform::controls::TreeNode* FindUserNode(const std::string& userId) const;

    void AppendOwnUserMsg(const std::string& addresseeName, const std::string& html);
    void AppendEprInfo(const std::string& html) override;
    // Into the view once its document exists; what comes before waits, in order.
    void AppendEprHTML(const std::string& html);

    void tvUserListClick();
    void btnSendClick();
    void btnSetFontClick();
    void btnQuickPhraseClick();
    void btnFaceClick();
    void btnCleanScreenClick();
    void btnSendFileClick();
    void btnSendScreenImgClick();
    // The end of an upload: its link goes to every colleague.
    void WMUploadDone(const TUploadResult& result) override;

    // The font every later message goes out in.
    const platform::gfx::Font& SendFont() const { return sendFont_; }

private:
    void placeTools(platform::ui::WinControl& strip, skin::TskSkinData& skin);
    void placeSendBox(platform::ui::WinControl& area, skin::TskSkinData& skin);
    // The root "所有人", made when the tree has none.
    platform::controls::TreeNode* everybodyNode();
    void wbRecvMsgLoaded(bool mainFrame);
    std::string entryHeader(const std::string& image) const;
    void sendFile(const std::filesystem::path& file);

    ClientContext context_;
    MainWindowServices services_;
    // UserID, letters folded, to the colleague; entries live as long as the window.
    std::map<std::string, std::shared_ptr<TUserInfo>> index_;
    // The entry of each colleague node, which the node points at: a later
    // entry of the same ID takes the index from it, not its node. They go
    // together when a new list clears the tree.
    std::vector<std::shared_ptr<TUserInfo>> listed_;
    bool documentReady_ = false;
    std::vector<std::string> pending_;
    platform::gfx::Font sendFont_;
    // Last: its end stops the uploads before the rest goes.
    WindowWorkers workers_;
};

} // namespace client
