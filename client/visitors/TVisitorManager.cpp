/*
 * Keeps the visitors, their nodes in the two trees and their chat transcripts in step with each
 * other. Each visitor has one entry that owns its record and holds its nodes; visitors_ finds all
 * entries by ID and chating_ those with a chatting node. Changes of status pass through
 * SetVisitorStatus, which stores the status, writes to the transcript, changes the pictures and
 * tells the chat panel if it shows that visitor. Removal runs the other way, clearing the panel
 * first, then the nodes and indexes, and the entry last.
 */
#include "TVisitorManager.h"

#include "client/core/Session.h"
#include "client/text/ChatText.h"
#include "client/text/HtmlEscape.h"
#include "client/text/TextCut.h"
#include "platform/controls/TreeView.h"
#include "platform/text/Gbk.h"

namespace client {

namespace {

using platform::controls::TreeNode;
using platform::controls::TreeView;

// GBK bytes as hex escapes. An escape runs on through any hex digits behind it, so a digit or a
// letter from a to f right after one has to begin a new literal.
const char* const kLeftSite =
    "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xC0\xEB\xBF\xAA\xCD\xF8\xD5\xBE,"
    "\xCE\xDE\xB7\xA8\xBD\xD3\xCA\xD5\xD0\xC5\xCF\xA2."; // 对方已经离开网站,无法接收信息.
const char* const kClosedChat = "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xB9\xD8\xB1\xD5\xB6\xD4\xBB\xB0\xB4\xB0\xBF"
                                "\xDA."; // 对方已经关闭对话窗口.
const char* const kOpenedChat = "\xB6\xD4\xB7\xBD\xD2\xD1\xBE\xAD\xB4\xF2\xBF\xAA\xB6\xD4\xBB\xB0\xB4\xB0\xBF"
                                "\xDA."; // 对方已经打开对话窗口.
const char* const kTyping =
    "\xB6\xD4\xB7\xBD\xD5\xFD\xD4\xDA\xCA\xE4\xC8\xEB\xD0\xC5\xCF\xA2..."; // 对方正在输入信息...

std::string nodeText(const TVisitor& visitor) {
    return Trim(visitor.Name).empty() ? VisitorDisplayName(visitor.VisitorID) : visitor.Name;
}

// Both indexes are set so that the node keeps the same picture when it is selected.
void setImages(TreeNode* node, int image) {
    node->setImageIndex(image);
    node->setSelectedIndex(image);
}

} // namespace

// The picture URLs are built from AppDir once, here, so AppDir must be set before the manager is
// created.
TVisitorManager::TVisitorManager(TreeView& visitorTree, IChatPanel& chatPanel, TreeView& chatingTree,
                                 IUserNames& users, LocalClock clock)
    : visitorTree_(visitorTree), chatingTree_(chatingTree), chatPanel_(chatPanel), users_(users),
      clock_(std::move(clock)), pictures_(ChatPictures::in(AppDir)) {}

TVisitorManager::~TVisitorManager() = default;

TVisitorEntry* TVisitorManager::entryOf(std::string_view visitorID) const {
    return visitors_.find(visitorID);
}

// The entry goes on owning the record, so the pointer is good only until the visitor is removed.
TVisitor* TVisitorManager::FindVisitor(std::string_view visitorID) const {
    TVisitorEntry* entry = entryOf(visitorID);
    return entry ? entry->Visitor.get() : nullptr;
}

TVisitorManager::TreeNode* TVisitorManager::FindVisitorNode(std::string_view visitorID) const {
    TVisitorEntry* entry = entryOf(visitorID);
    return entry ? entry->Node : nullptr;
}

TVisitorManager::TreeNode* TVisitorManager::FindChatingNode(std::string_view visitorID) const {
    TVisitorEntry* entry = chating_.find(visitorID);
    return entry ? entry->ChatingNode : nullptr;
}

bool TVisitorManager::IsVisitorKnown(std::string_view visitorID) const {
    return entryOf(visitorID) != nullptr;
}

bool TVisitorManager::IsChating(std::string_view visitorID) const {
    return chating_.find(visitorID) != nullptr;
}

// An empty current ID means the panel shows nobody, so it must not match even an empty visitorID.
// Letter case is ignored.
bool TVisitorManager::shown(std::string_view visitorID) const {
    const std::string current = chatPanel_.CurrentVisitorID();
    return !current.empty() && platform::text::equalsNoCase(current, visitorID);
}

// The lines are a snapshot: later changes to the record do not reach them. The time is read from
// clock_ at this call.
void TVisitorManager::addInfoLines(TreeView& tree, TreeNode* node, const TVisitor& visitor, bool withVisits) {
    const auto line = [&](const std::string& text, int image) {
        TreeNode* child = tree.addChild(node, text);
        setImages(child, image);
    };
    line("\xB1\xE0\xBA\xC5:" + visitor.VisitorID, viIdLine); // 编号:
    line("\xB3\xC6\xBA\xF4:" + visitor.Name, viNameLine);    // 称呼:
    line("I P   :" + visitor.IP, viIpLine);
    line("\xB5\xD8\xD6\xB7:" + visitor.Address, viAddressLine);                      // 地址:
    line("\xB5\xC7\xC2\xBD\xCA\xB1\xBC\xE4:" + FormatNow("tt", clock_), viTimeLine); // 登陆时间:
    if (withVisits)
        line("\xB7\xC3\xCE\xCA\xB4\xCE\xCA\xFD:" + std::to_string(visitor.VisitCount),
             viVisitsLine); // 访问次数:
}

// Takes the record only when it returns true. False with a blank ID leaves it with the caller;
// false with a known ID destroys it and adds just its page line to the visitor already listed.
bool TVisitorManager::AddVisitor(std::unique_ptr<TVisitor>& visitor) {
    if (!visitor || Trim(visitor->VisitorID).empty()) return false;
    // ID and page line are copied out first, because the record is moved or destroyed before they
    // are used.
    const std::string id = visitor->VisitorID;
    const std::string pageLine = PageLine(*visitor);
    if (IsVisitorKnown(id)) {
        visitor.reset();
        SetVisitorStatus(id, {}, pageLine, vsBrowsing);
        return false;
    }
    TVisitorEntry& entry = entries_.emplace_back();
    // The indexes keep the entry's address and Self its iterator, so entries_ must be a container
    // that leaves both valid when other entries come and go.
    entry.Self = std::prev(entries_.end());
    entry.Visitor = std::move(visitor);
    visitorTree_.beginUpdate();
    entry.Node = visitorTree_.insertChild(nullptr, 0, nodeText(*entry.Visitor), entry.Visitor.get());
    setImages(entry.Node, viPresent);
    addInfoLines(visitorTree_, entry.Node, *entry.Visitor, true);
    visitorTree_.endUpdate();
    // Must come before SetVisitorStatus, which finds the entry through this index and would
    // otherwise do nothing.
    visitors_.add(id, &entry);
    SetVisitorStatus(id, {}, pageLine, vsBrowsing);
    return true;
}

void TVisitorManager::dropChatingNode(TVisitorEntry& entry) {
    if (!entry.ChatingNode) return;
    const std::string id = entry.Visitor->VisitorID;
    // Called while the node still exists and chating_ still finds it, so that TIconFlash can give
    // it its own picture back.
    if (onChatingNodeGone) onChatingNodeGone(id);
    chatingTree_.deleteNode(entry.ChatingNode);
    entry.ChatingNode = nullptr;
}

void TVisitorManager::removeEntry(TVisitorEntry& entry) {
    // A copy, since the record holding the ID is destroyed by the erase below, while the ID is
    // needed for each step before it.
    const std::string id = entry.Visitor->VisitorID;
    // The calls out first: one that fails leaves the visitor listed, and the
    // panel never shows a visitor that is gone.
    const bool wasShown = shown(id);
    if (wasShown) chatPanel_.ClearVisitor();
    RemoveChating(id);
    visitors_.remove(id);
    visitorTree_.deleteNode(entry.Node);
    entries_.erase(entry.Self);
    // The trees move the highlight on to a neighbour, whom the panel does not show.
    if (wasShown) {
        visitorTree_.setSelected(nullptr);
        chatingTree_.setSelected(nullptr);
    }
}

// False for an unknown ID as well as for a removal that failed.
bool TVisitorManager::RemoveVisitor(std::string_view visitorID) {
    TVisitorEntry* entry = entryOf(visitorID);
    return entry && tryRemove(*entry);
}

void TVisitorManager::ClearOfflineVisitors() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The iterator moves on before the removal, because erasing the entry would invalidate it.
        // The first failure ends the whole pass and leaves the remaining offline visitors listed.
        TVisitorEntry& entry = *it++;
        if (entry.Visitor->Status == vsLeft && !tryRemove(entry)) return;
    }
}

// Turns any exception from the panel, the callback or the trees into false, so callers need no
// handler of their own.
bool TVisitorManager::tryRemove(TVisitorEntry& entry) {
    try {
        removeEntry(entry);
        return true;
    } catch (...) {
        return false;
    }
}

void TVisitorManager::AddChating(std::string_view visitorID) {
    TVisitorEntry* entry = entryOf(visitorID);
    if (!entry) return;
    if (entry->ChatingNode) {
        // A visitor already in the chatting tree gets no second node, only the chatting picture,
        // for example after viLeft.
        SetChatingImage(visitorID, viChatting);
        return;
    }
    chatingTree_.beginUpdate();
    TreeNode* node = chatingTree_.insertChild(nullptr, 0, nodeText(*entry->Visitor), entry->Visitor.get());
    setImages(node, viChatting);
    // The state index records the node's own picture, which TIconFlash goes back to between
    // envelopes.
    node->setStateIndex(viChatting);
    addInfoLines(chatingTree_, node, *entry->Visitor, false);
    chatingTree_.endUpdate();
    entry->ChatingNode = node;
    // Stored together with ChatingNode: an entry is in chating_ just as long as it has a chatting
    // node. FindChatingNode relies on this.
    chating_.add(entry->Visitor->VisitorID, entry);
}

void TVisitorManager::RemoveChating(std::string_view visitorID) {
    // The node goes before the index entry, because the callback in dropChatingNode still looks it
    // up by ID.
    if (TVisitorEntry* entry = chating_.find(visitorID)) dropChatingNode(*entry);
    chating_.remove(visitorID);
}

void TVisitorManager::SetChatingImage(std::string_view visitorID, int image) {
    TreeNode* node = FindChatingNode(visitorID);
    if (!node) return;
    setImages(node, image);
    node->setStateIndex(image);
}

// An unknown visitor is ignored. A status without a case of its own is still stored and passed to
// the panel, but adds no chat line and changes no picture. The text must already be HTML, as
// vsBrowsing appends it as an info line.
void TVisitorManager::SetVisitorStatus(std::string_view visitorID, const std::string& userID,
                                       const std::string& text, std::int32_t status) {
    TVisitorEntry* entry = entryOf(visitorID);
    if (!entry) return;
    TVisitor& visitor = *entry->Visitor;
    visitor.Status = status;
    switch (status) {
    case vsLeft:
        AppendChat(visitorID, kLeftSite, ckInfo);
        setImages(entry->Node, viLeft);
        SetChatingImage(visitorID, viLeft);
        break;
    case vsClosedChat:
        AppendChat(visitorID, kClosedChat, ckInfo);
        entry->Node->setImageIndex(viPresent);
        SetChatingImage(visitorID, viPresent);
        break;
    case vsChatting:
        entry->Node->setImageIndex(viChatting);
        visitor.ChatUserID = userID;
        // Only a chat with this client's own user enters the chatting tree. A chat with a
        // colleague just leaves an info line with the name, escaped because ckInfo text goes in as
        // it is.
        if (userID != SessionUser.UserID) {
            AppendChat(visitorID,
                       "\xD5\xFD\xD4\xDA\xD3\xEB" + EscapeHtml(users_.GetUserName(userID)) +
                           "\xB6\xD4\xBB\xB0.",
                       ckInfo); // 正在与 … 对话.
        } else {
            AddChating(visitorID);
            AppendChat(visitorID, kOpenedChat, ckInfo);
        }
        break;
    case vsBrowsing:
        // PageLine returns an empty text when both addresses are blank, and then no line is added.
        if (!text.empty()) AppendChat(visitorID, text, ckInfo);
        // A visitor who opens another page during a chat keeps the chatting picture in both trees.
        if (entry->Node->imageIndex() != viChatting) {
            entry->Node->setImageIndex(viPresent);
            SetChatingImage(visitorID, viPresent);
        }
        break;
    default:
        break;
    }
    // Comes last, so the panel hears of the change when the record and the trees already have it.
    if (shown(visitorID)) chatPanel_.UpdateStatus(userID, status, text);
}

void TVisitorManager::AppendChat(std::string_view visitorID, std::string_view text, int kind) {
    TVisitorEntry* entry = entryOf(visitorID);
    if (!entry) return;
    TVisitor& visitor = *entry->Visitor;
    // Here "nn" stands for the minutes, as "mm" is the month. The entry must be in ChatHTML before
    // RefreshChat below, which writes the whole transcript into the view.
    visitor.ChatHTML += ChatEntry(pictures_, kind, text, FormatNow("yy-mm-dd hh:nn:ss", clock_));
    if (kind == ckVisitor) {
        // A message that has arrived ends the typing preview, in the record and in the panel.
        visitor.TypingText.clear();
        if (shown(visitorID)) chatPanel_.SetPreviewText({});
    }
    if (shown(visitorID)) chatPanel_.RefreshChat();
}

void TVisitorManager::ReplaceInChat(std::string_view visitorID, std::string_view oldText,
                                    std::string_view newText) {
    TVisitor* visitor = FindVisitor(visitorID);
    if (!visitor) return;
    // Replaces each occurrence in the whole transcript, whatever its letter case, so oldText has
    // to be distinctive enough not to match other entries.
    visitor->ChatHTML = platform::text::replaceAllNoCase(visitor->ChatHTML, oldText, newText);
    if (shown(visitorID)) chatPanel_.RefreshChat();
}

// Each call replaces the previous typing text. Exactly "null" counts as nothing typed and empties
// it. The text is kept for visitors not on show too, but only the shown one reaches the panel.
void TVisitorManager::SetVisitorTyping(std::string_view visitorID, std::string_view text) {
    TVisitor* visitor = FindVisitor(visitorID);
    if (!visitor) return;
    // Shown in a plain edit: markup would only stand there as text.
    visitor->TypingText = text == "null" ? std::string() : StripHTMLTags(text);
    if (shown(visitorID)) {
        chatPanel_.ShowTip(kTyping);
        chatPanel_.SetPreviewText(visitor->TypingText);
    }
}

} // namespace client
