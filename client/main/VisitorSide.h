#pragma once

// The visitor page of the main window: the visitor manager over the two
// trees, the server's reports on visitors with their notices, sounds,
// blinking and automatic reply, the trees' mouse and pop-up menus, and the
// tool strip above the visitor tree.

#include "MainWindowServices.h"

#include "client/core/Records.h"
#include "client/forms/ClientContext.h"
#include "client/visitors/IChatPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {
class Form;
enum class MouseButton;
} // namespace platform::ui
namespace platform::controls {
class TreeNode;
}
namespace skin {
class TskSkinExPanel;
class TskSkinPopupMenu;
class TskSkinSpeedButton;
class TskSkinTreeView;
} // namespace skin

namespace client {

class TIconFlash;
class TVisitorManager;

// The first line names the visitor (or gives its ID), then IP, address and
// the page title's first 14 bytes, CR LF apart.
std::string NewVisitorNoticeText(const TVisitor& visitor);
// A region and a provider separated by a blank locate as the region alone.
std::string MapAddress(std::string_view address);

class VisitorSide : private IUserNames {
public:
    struct Places {
        platform::ui::Form& form;
        skin::TskSkinExPanel& listPanel;
        skin::TskSkinTreeView& visitorTree;
        skin::TskSkinTreeView& chatingTree;
    };
    // The chat panel's side: what the manager asks of it, and showing a visitor.
    struct Panel {
        IChatPanel& chat;
        std::function<void(TVisitor* visitor)> showVisitor;
    };
    using NameOf = std::function<std::string(const std::string& userID)>;
    // A notice carrying the visitor of the ID, or none for an empty ID.
    using Notice =
        std::function<void(const std::string& title, const std::string& text, const std::string& visitorID)>;

    VisitorSide(const Places& places, Panel panel, const ClientContext& context,
                const MainWindowServices& services, NameOf colleagueName, Notice notice);
    ~VisitorSide() override;
    VisitorSide(const VisitorSide&) = delete;
    VisitorSide& operator=(const VisitorSide&) = delete;

    std::unique_ptr<TVisitorManager> Visitors;
    std::unique_ptr<TIconFlash> Flash;
    skin::TskSkinSpeedButton* btnClearAll = nullptr;
    skin::TskSkinSpeedButton* btnClearSelect = nullptr;
    skin::TskSkinSpeedButton* btnExpand = nullptr;
    skin::TskSkinSpeedButton* btnShrink = nullptr;
    skin::TskSkinSpeedButton* btnGetAddress = nullptr;
    skin::TskSkinPopupMenu* pmVisitorList = nullptr;
    skin::TskSkinPopupMenu* pmChatingTreeView = nullptr;

    // Page filter, registration, notice and sound; a refused record is dropped.
    void OnNewVisitor(std::unique_ptr<TVisitor> visitor);
    // A visitor's message (types below 1000), with its preview for the notice.
    void RecvMessage(const TMsg& msg, const std::string& preview);
    void WMVisitorStatus(const TStatus& status);
    void WMLastChat(const TLastChat& lastChat);
    void WMChatRequested(const std::string& colleagueID, const std::string& visitorID);
    void WMVisitorTyping(const std::string& text, const std::string& visitorID);
    void WMVoiceRequest(const std::string& visitorID);
    void WMVoiceAnswer(bool accepted, const std::string& visitorID);

    void FlashVisitor(const std::string& visitorID);
    void StopFlashCurrent();
    void StopFlashVisitor(const TVisitor* visitor);
    // A clicked notice's visitor into the chat panel.
    void ShowFromNotice(TVisitor* visitor);

    void TreeMouseDown(skin::TskSkinTreeView& tree, platform::ui::MouseButton button, int x, int y);
    void miAskForChatClick();
    void miOpenChatWinClick();
    void miCloseChatClick();
    void miRemoveVisitorClick();
    void miAddBlackVisitorClick();
    void pmDelChatingVisitorNodeClick();
    void btnClearAllClick();
    void btnExpandClick();
    void btnShrinkClick();
    void btnGetAddressClick();

private:
    std::string GetUserName(const std::string& userID) override;
    void placeTools(platform::ui::WinControl& strip);
    void placeMenus();
    // The visitor of the tree's selected top-level node, or null.
    TVisitor* selectedVisitor(skin::TskSkinTreeView& tree) const;
    TVisitor* visitorOf(const platform::controls::TreeNode* node) const;
    void sendAutoReply(const std::string& visitorID);
    // After the question while the visitor is still on the site; false when refused.
    bool closeSession(const TVisitor& visitor);

    platform::ui::Form& form_;
    skin::TskSkinTreeView& visitorTree_;
    skin::TskSkinTreeView& chatingTree_;
    Panel panel_;
    ClientContext context_;
    MainWindowServices services_;
    NameOf colleagueName_;
    Notice notice_;
};

} // namespace client
