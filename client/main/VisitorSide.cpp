/*
 * Keeps the visitor lists of the main window in step with what the server reports and what the
 * user clicks. Reports enter through OnNewVisitor, RecvMessage and the WM methods, go into the
 * records held by Visitors, and may then raise a notice, a sound or blinking. Clicks start from a
 * tree node, which visitorOf turns into a record; the handlers then call the API, remove records
 * or open the map. Both paths share the manager and the blinker, and the blinker refers to the
 * manager, so the manager has to exist first and go last.
 */
#include "VisitorSide.h"

#include "IMainDialogs.h"
#include "MainControls.h"
#include "MainImages.h"
#include "MainTexts.h"
#include "VisitorTexts.h"

#include "client/chat/ChatPageTexts.h"
#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/core/TipSound.h"
#include "client/forms/Skinned.h"
#include "client/text/ChatText.h"
#include "client/text/HtmlEscape.h"
#include "client/text/TextCut.h"
#include "client/tools/TfrmPageFilter.h"
#include "client/visitors/TIconFlash.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/paths/FileUrl.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinTreeView.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include <exception>
#include <optional>

namespace client {

namespace {

namespace ui = platform::ui;
using platform::controls::TreeNode;

constexpr std::size_t kNoticeTitleBytes = 14;
constexpr int kToolHeight = 24, kToolWidth = 24;
// Added to the form's left and top when the map opens: a form at 100, 50 asks for the map at 300,
// 80.
constexpr int kMapLeft = 200, kMapTop = 30;
// kInvite and kOpenChatWindow are alternatives for the last argument of askForChat. kCloseSession
// and kVisitorChatType go to other calls, so their equal value 1 links nothing.
constexpr std::int32_t kInvite = 1, kOpenChatWindow = 2, kCloseSession = 1, kVisitorChatType = 1;

// Falls back to the key's default when opening or reading the configuration throws, so a broken
// file does not stop an invitation or an automatic reply.
std::string ReadConfigured(const cfg::Key<std::string_view>& key) {
    try {
        return TCfgObj(key.file).Read(key);
    } catch (const std::exception&) {
        return std::string(key.def);
    }
}

// A name made of blanks counts as missing and yields the short display form of the ID; any other
// name is returned untrimmed.
std::string NameOrDisplayID(const TVisitor& visitor) {
    return Trim(visitor.Name).empty() ? VisitorDisplayName(visitor.VisitorID) : visitor.Name;
}

} // namespace

std::string NewVisitorNoticeText(const TVisitor& visitor) {
    // The first line shows the full ID here, not the shortened form that chat notices use.
    std::string text = Trim(visitor.Name).empty() ? texts::visitor::kNoticeId + visitor.VisitorID
                                                  : texts::visitor::kNoticeName + visitor.Name;
    text += std::string("\r\n") + texts::visitor::kNoticeIp + visitor.IP;
    text += std::string("\r\n") + texts::visitor::kNoticeAddress + visitor.Address;
    // The limit counts bytes, and a double-byte GBK character takes two, so 14 bytes hold at most
    // seven of those. The dots follow even when the title is shorter.
    text += std::string("\r\n") + texts::visitor::kNoticeTitle +
            LeftString(visitor.PageTitle, kNoticeTitleBytes) + "...";
    return text;
}

// Cuts at the first blank: "RegionA ProviderB" gives "RegionA". With no blank, or with one in
// front, the whole text is returned, so a leading blank never produces an empty place. A blank
// cannot be the second byte of a GBK character, so the search splits none.
std::string MapAddress(std::string_view address) {
    const std::size_t blank = address.find(' ');
    if (blank == std::string_view::npos || blank == 0) return std::string(address);
    return std::string(address.substr(0, blank));
}

VisitorSide::VisitorSide(const Places& places, Panel panel, const ClientContext& context,
                         const MainWindowServices& services, NameOf colleagueName, Notice notice)
    : form_(places.form), visitorTree_(places.visitorTree), chatingTree_(places.chatingTree),
      panel_(std::move(panel)), context_(context), services_(services),
      colleagueName_(std::move(colleagueName)), notice_(std::move(notice)) {
    // The manager asks for colleague names through this object's IUserNames side, which
    // GetUserName forwards to colleagueName_. It gets panel_.chat because the panel argument has
    // already been moved from.
    Visitors = std::make_unique<TVisitorManager>(visitorTree_, panel_.chat, chatingTree_,
                                                 static_cast<IUserNames&>(*this), services.clock);
    // Takes a reference to the manager, so it can only be built after it.
    Flash = std::make_unique<TIconFlash>(*Visitors);
    placeTools(places.listPanel);
    placeMenus();
    // Both trees share one handler. Each closure captures its tree by value as a pointer, since
    // the loop variable is gone when a click arrives; TreeMouseDown uses it to pick the menu.
    for (skin::TskSkinTreeView* tree : {&visitorTree_, &chatingTree_})
        tree->onMouseDown = [this, tree](ui::Control&, ui::MouseButton button, ui::ShiftState, int x, int y) {
            TreeMouseDown(*tree, button, x, y);
        };
}

// The blinker lets go of the manager before the manager goes.
VisitorSide::~VisitorSide() {
    Flash.reset();
}

// Lays the buttons out from left to right: each is 24 wide with a gap of 2, so they start at 2,
// 28, 54, 80 and 106.
void VisitorSide::placeTools(ui::WinControl& listPanel) {
    skin::TskSkinData& skin = context_.dmCom.SkinData;
    auto* strip = PlaceAligned<skin::TskSkinPanel>(listPanel, skin, ui::Align::Top, kToolHeight + 2);
    int left = 2;
    const auto glyphs = VisitorToolGlyphs();
    // Each call of tool takes the next glyph, so the order of the calls below must match the order
    // in VisitorToolGlyphs, which has to supply at least five.
    auto glyph = glyphs.begin();
    auto tool = [&](const char* hint, void (VisitorSide::*click)()) {
        auto* button = PlaceToolButton(*strip, skin, left, 1, kToolWidth, kToolHeight, {},
                                       [this, click] { (this->*click)(); });
        button->SetGlyph(*glyph++);
        button->setHint(hint);
        button->setShowHint(true);
        left += kToolWidth + 2;
        return button;
    };
    btnClearAll = tool(texts::visitor::kHintClearAll, &VisitorSide::btnClearAllClick);
    // Shares the menu entry's handler, so both ask the same question and remove in the same way.
    btnClearSelect = tool(texts::visitor::kHintClearSelect, &VisitorSide::miRemoveVisitorClick);
    btnExpand = tool(texts::visitor::kHintExpand, &VisitorSide::btnExpandClick);
    btnShrink = tool(texts::visitor::kHintShrink, &VisitorSide::btnShrinkClick);
    btnGetAddress = tool(texts::visitor::kHintGetAddress, &VisitorSide::btnGetAddressClick);
}

void VisitorSide::placeMenus() {
    pmVisitorList = new skin::TskSkinPopupMenu(&form_);
    pmVisitorList->setName("pmVisitorList");
    platform::menus::MenuItem* root = &pmVisitorList->items();
    NewMenuItem(root, texts::visitor::kMenuAskForChat, [this] { miAskForChatClick(); });
    NewMenuItem(root, texts::visitor::kMenuOpenChatWin, [this] { miOpenChatWinClick(); });
    NewMenuItem(root, texts::visitor::kMenuCloseChat, [this] { miCloseChatClick(); });
    NewMenuItem(root, texts::visitor::kMenuRemoveVisitor, [this] { miRemoveVisitorClick(); });
    NewMenuItem(root, texts::visitor::kMenuAddBlack, [this] { miAddBlackVisitorClick(); });
    NewMenuItem(root, texts::visitor::kMenuLocate, [this] { btnGetAddressClick(); });
    pmChatingTreeView = new skin::TskSkinPopupMenu(&form_);
    pmChatingTreeView->setName("pmChatingTreeView");
    NewMenuItem(&pmChatingTreeView->items(), texts::visitor::kMenuRemoveChating,
                [this] { pmDelChatingVisitorNodeClick(); });
}

std::string VisitorSide::GetUserName(const std::string& userID) {
    return colleagueName_(userID);
}

// Only top-level nodes stand for visitors; a child node gives null, as does no node. The cast
// relies on the data of each top-level node being a TVisitor pointer.
TVisitor* VisitorSide::visitorOf(const TreeNode* node) const {
    if (!node || node->parent()) return nullptr;
    return static_cast<TVisitor*>(node->data());
}

TVisitor* VisitorSide::selectedVisitor(skin::TskSkinTreeView& tree) const {
    return visitorOf(tree.selected());
}

// Drops a null record or one whose ToURL the page filter matches before the manager sees it. A
// record the manager refuses causes no notice and no sound.
void VisitorSide::OnNewVisitor(std::unique_ptr<TVisitor> visitor) {
    if (!visitor || TfrmPageFilter::IsFiltered(context_.dm.ConnCommon(), visitor->ToURL)) return;
    // The raw pointer is taken first because AddVisitor receives the unique_ptr itself and may
    // empty it.
    TVisitor* added = visitor.get();
    if (!Visitors->AddVisitor(visitor)) return;
    // Switches off the notice and the sound together; the visitor is registered by now either way.
    if (!TextTipsOn) return;
    notice_(texts::visitor::kNewVisitorTitle, NewVisitorNoticeText(*added), added->VisitorID);
    PlayTipSound(TipNewVisitor, services_.sound);
}

// Makes sure the sender is registered and chatting, then appends the text, blinks, notifies and,
// if the user is away, answers. An exception in one step skips the steps after it.
void VisitorSide::RecvMessage(const TMsg& msg, const std::string& preview) {
    try {
        if (!Visitors->IsVisitorKnown(msg.SrcID)) {
            // A message can arrive before any report of its sender, so a minimal record is built
            // from the ID, with the IP shown as unknown and the current time as login time. It
            // passes through OnNewVisitor and so can raise that notice as well as the one for the
            // message.
            auto visitor = std::make_unique<TVisitor>();
            visitor->VisitorID = msg.SrcID;
            visitor->IP = texts::visitor::kUnknownIp;
            visitor->LoginTime = FormatNow("yyyy-mm-dd hh:mm:ss", services_.clock);
            visitor->VisitCount = 1;
            OnNewVisitor(std::move(visitor));
        }
        // Someone not yet chatting is assigned to this user before the text is appended. The check
        // leaves the status and user of a running chat untouched.
        if (!Visitors->IsChating(msg.SrcID))
            Visitors->SetVisitorStatus(msg.SrcID, SessionUser.UserID, {}, vsChatting);
        Visitors->AppendChat(msg.SrcID, msg.Msg, ckVisitor);
        FlashVisitor(msg.SrcID);
        notice_(VisitorDisplayName(msg.SrcID) + texts::mainwin::kSaysNotice, preview, msg.SrcID);
        if (CurrentStatus == STATUS_LEAVE) sendAutoReply(msg.SrcID);
    } catch (const std::exception&) {
        // A visitor's message never stops the window.
    }
}

void VisitorSide::sendAutoReply(const std::string& visitorID) {
    // The configured text goes through FilterScript, so its line breaks become "<br/>"; the
    // filtered form is both sent and shown.
    const std::string reply = FilterScript(ReadConfigured(cfg::AutoReplyMsg));
    // A nonzero result means the message did not go out. The chat then gets a warning in place of
    // the reply, so the user does not take it for delivered.
    if (context_.dm.Api().sendMsg(SessionUser.EprID, SessionUser.UserID, visitorID, reply, kVisitorChatType))
        Visitors->AppendChat(visitorID, texts::chatpage::kNotSent, ckWarning);
    else
        Visitors->AppendChat(visitorID, reply, ckOwn);
}

// Each status goes to the manager, but only a chat opened with this user raises a notice; chats of
// colleagues change the lists silently.
void VisitorSide::WMVisitorStatus(const TStatus& status) {
    Visitors->SetVisitorStatus(status.VisitorID, status.UserID, status.Text, status.Status);
    if (status.Status != vsChatting || status.UserID != SessionUser.UserID) return;
    const TVisitor* visitor = Visitors->FindVisitor(status.VisitorID);
    if (!visitor) return;
    notice_(texts::visitor::kNewChatTitle, "[" + NameOrDisplayID(*visitor) + texts::visitor::kChatOpened,
            visitor->VisitorID);
}

// Shows the hint about an earlier chat at most once per visitor record, using LastChatShown as the
// mark. An unknown visitor gets none.
void VisitorSide::WMLastChat(const TLastChat& lastChat) {
    TVisitor* visitor = Visitors->FindVisitor(lastChat.VisitorID);
    if (!visitor || visitor->LastChatShown) return;
    visitor->LastChatShown = true;
    // The line is appended as ckRaw because it carries its own markup, so the date, the name and
    // the ID are escaped one by one. The ID completes the link target opened by kLastChatAfter.
    const std::string line = "<img src=\"" + platform::paths::fileUrl(AppDir / "img" / "info.jpg") + "\"/>" +
                             texts::visitor::kLastChatBefore + EscapeHtml(lastChat.ChatDate) +
                             texts::visitor::kLastChatWith + EscapeHtml(colleagueName_(lastChat.UserID)) +
                             texts::visitor::kLastChatAfter + EscapeHtml(lastChat.VisitorID) +
                             texts::visitor::kLastChatLink;
    Visitors->AppendChat(lastChat.VisitorID, line, ckRaw);
}

// Remembers which colleague sent the invitation; miAskForChatClick reads RequestUserID to prevent
// a second one from someone else.
void VisitorSide::WMChatRequested(const std::string& colleagueID, const std::string& visitorID) {
    TVisitor* visitor = Visitors->FindVisitor(visitorID);
    if (!visitor) return;
    visitor->RequestUserID = colleagueID;
    Visitors->AppendChat(visitorID,
                         texts::visitor::kChatRequestBefore + EscapeHtml(colleagueName_(colleagueID)) +
                             texts::visitor::kChatRequestAfter,
                         ckRaw);
}

void VisitorSide::WMVisitorTyping(const std::string& text, const std::string& visitorID) {
    try {
        Visitors->SetVisitorTyping(visitorID, text);
    } catch (const std::exception&) {
        // A typing preview never stops the window.
    }
}

void VisitorSide::WMVoiceRequest(const std::string& visitorID) {
    Visitors->AppendChat(visitorID, texts::visitor::kVoiceRequest, ckInfo);
}

void VisitorSide::WMVoiceAnswer(bool accepted, const std::string& visitorID) {
    Visitors->AppendChat(visitorID, accepted ? texts::visitor::kVoiceAccepted : texts::visitor::kVoiceRefused,
                         ckInfo);
}

// Blinks only for a visitor who has a chat node and is not the one on display.
void VisitorSide::FlashVisitor(const std::string& visitorID) {
    if (!Visitors->FindChatingNode(visitorID)) return;
    const std::string shown = panel_.chat.CurrentVisitorID();
    // Compares the records found, not the ID strings, so two spellings that lead to the same
    // record count as the same visitor.
    if (!shown.empty() && Visitors->FindVisitor(shown) == Visitors->FindVisitor(visitorID)) return;
    Flash->Add(visitorID);
}

void VisitorSide::StopFlashCurrent() {
    const std::string shown = panel_.chat.CurrentVisitorID();
    if (!shown.empty()) Flash->Remove(shown);
}

void VisitorSide::StopFlashVisitor(const TVisitor* visitor) {
    if (visitor) Flash->Remove(visitor->VisitorID);
}

// The visitor is shown first because StopFlashCurrent asks the panel whom it displays; the other
// way round it would stop the blinking of the previous one.
void VisitorSide::ShowFromNotice(TVisitor* visitor) {
    panel_.showVisitor(visitor);
    StopFlashCurrent();
}

void VisitorSide::TreeMouseDown(skin::TskSkinTreeView& tree, ui::MouseButton button, int x, int y) {
    TreeNode* node = tree.nodeAt(x, y);
    if (!node) return;
    // Selected explicitly for either button, because the menu handlers work on the tree's
    // selection and not on the clicked node.
    tree.setSelected(node);
    TVisitor* visitor = visitorOf(node);
    if (!visitor) return;
    if (button == ui::MouseButton::Right) {
        const ui::Point at = ui::Application::instance().screen().cursorPos();
        (&tree == &visitorTree_ ? pmVisitorList : pmChatingTreeView)->popup(at.x, at.y);
    }
    panel_.showVisitor(visitor);
    StopFlashVisitor(visitor);
}

// Invites the selected visitor unless a chat is running or a colleague has already invited. An
// earlier invitation by this same user does not block a new one.
void VisitorSide::miAskForChatClick() {
    const TVisitor* visitor = selectedVisitor(visitorTree_);
    if (!visitor) return;
    if (visitor->Status == vsChatting) {
        context_.boxes.tip(texts::visitor::kAlreadyChatting);
        return;
    }
    if (!visitor->RequestUserID.empty() && visitor->RequestUserID != SessionUser.UserID) {
        context_.boxes.tip(colleagueName_(visitor->RequestUserID) + texts::visitor::kAlreadyInvited);
        return;
    }
    context_.dm.Api().askForChat(SessionUser.EprID, SessionUser.UserID, visitor->VisitorID,
                                 ReadConfigured(cfg::AskChatMsg), kInvite);
}

// Sends the same request as an invitation but with no text and kOpenChatWindow, and checks neither
// the status nor earlier invitations.
void VisitorSide::miOpenChatWinClick() {
    if (const TVisitor* visitor = selectedVisitor(visitorTree_))
        context_.dm.Api().askForChat(SessionUser.EprID, SessionUser.UserID, visitor->VisitorID, {},
                                     kOpenChatWindow);
}

// Returns true once the user has agreed and the request has been made; the result of the request
// itself is not passed on.
bool VisitorSide::closeSession(const TVisitor& visitor) {
    if (!context_.boxes.ask(texts::visitor::kCloseVisitorQuestion)) return false;
    context_.dm.Api().closeVisitorSession(SessionUser.EprID, SessionUser.UserID, Trim(visitor.VisitorID),
                                          kCloseSession);
    return true;
}

void VisitorSide::miCloseChatClick() {
    const TVisitor* visitor = selectedVisitor(visitorTree_);
    if (!visitor || !closeSession(*visitor)) return;
    // Copied because removing the visitor may destroy the record that the pointer refers to, while
    // both calls need the ID.
    const std::string id = visitor->VisitorID;
    Visitors->RemoveChating(id);
    Visitors->RemoveVisitor(id);
}

void VisitorSide::miRemoveVisitorClick() {
    const TVisitor* visitor = selectedVisitor(visitorTree_);
    if (!visitor) return;
    // One who left goes without a question or a request.
    if (visitor->Status != vsLeft && !closeSession(*visitor)) return;
    const std::string id = visitor->VisitorID;
    Visitors->RemoveChating(id);
    Visitors->RemoveVisitor(id);
}

void VisitorSide::miAddBlackVisitorClick() {
    const TVisitor* visitor = selectedVisitor(visitorTree_);
    if (!visitor || !services_.dialogs) return;
    // Copied before the dialog opens, so nothing after it depends on the record still being there.
    const std::string id = visitor->VisitorID;
    const std::optional<std::string> reason = services_.dialogs->AskText(texts::visitor::kBlackReason);
    // No value means the dialog was given up and nothing is sent; an empty text is still a value
    // and goes through.
    if (!reason) return;
    context_.dm.Api().addBlackVisitor(SessionUser.EprID, id, *reason);
    context_.boxes.tip(texts::visitor::kBlackAdded);
}

// Takes the visitor out of the chats only: no question, no close request and no RemoveVisitor.
void VisitorSide::pmDelChatingVisitorNodeClick() {
    if (const TVisitor* visitor = selectedVisitor(chatingTree_)) Visitors->RemoveChating(visitor->VisitorID);
}

void VisitorSide::btnClearAllClick() {
    // Blinking rests while visitors are being removed, because Flash works on the same manager.
    Flash->Pause();
    Visitors->ClearOfflineVisitors();
    Flash->Resume();
}

void VisitorSide::btnExpandClick() {
    visitorTree_.fullExpand();
}

void VisitorSide::btnShrinkClick() {
    visitorTree_.fullCollapse();
}

// Without a selection the first top-level node is used. An empty tree or a selected child node
// gives no visitor, and the map then opens without a place or a description.
void VisitorSide::btnGetAddressClick() {
    TreeNode* node = visitorTree_.selected();
    if (!node && visitorTree_.topCount() > 0) node = visitorTree_.topNode(0);
    const TVisitor* visitor = visitorOf(node);
    if (!services_.dialogs) return;
    if (!visitor) {
        services_.dialogs->ShowMap(form_.left() + kMapLeft, form_.top() + kMapTop, {}, {});
        return;
    }
    // The description is markup with "<br/>" between its lines, so each value is escaped. The map
    // gets only the region from MapAddress, while the description keeps the full address.
    const std::string info = texts::visitor::kMapId + EscapeHtml(VisitorDisplayName(visitor->VisitorID)) +
                             "<br/>" + texts::visitor::kMapName + EscapeHtml(visitor->Name) + "<br/>" +
                             texts::visitor::kMapIp + EscapeHtml(visitor->IP) + "<br/>" +
                             texts::visitor::kMapAddress + EscapeHtml(visitor->Address);
    services_.dialogs->ShowMap(form_.left() + kMapLeft, form_.top() + kMapTop, MapAddress(visitor->Address),
                               info);
}

} // namespace client
