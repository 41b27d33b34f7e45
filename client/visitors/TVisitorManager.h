#pragma once

// Every visitor the client knows while the operator is signed in: the
// visitor tree, the chatting tree, each visitor's status and transcript.
// Window thread only. IDs match without regard to the case of ASCII letters
// everywhere, the chat panel's current visitor included.

#include "ChatHtml.h"
#include "IChatPanel.h"
#include "VisitorIndex.h"
#include "client/core/Records.h"
#include "client/text/FormatNow.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace platform::controls {
class TreeNode;
class TreeView;
} // namespace platform::controls

namespace client {

// The pictures of the visitor image list the trees use.
enum VisitorImage : int {
    viPresent = 0,
    viLeft = 1,
    viChatting = 2,
    viIdLine = 3,
    viNameLine = 4,
    viIpLine = 5,
    viAddressLine = 6,
    viTimeLine = 7,
    viVisitsLine = 9,
    viUnread = 11,
};

struct TVisitorEntry {
    std::unique_ptr<TVisitor> Visitor;
    // Its place in the list of arrivals.
    std::list<TVisitorEntry>::iterator Self;
    platform::controls::TreeNode* Node = nullptr;        // in the visitor tree
    platform::controls::TreeNode* ChatingNode = nullptr; // in the chatting tree, or none
};

class TVisitorManager {
public:
    using TreeNode = platform::controls::TreeNode;
    using TreeView = platform::controls::TreeView;

    // The pictures of the transcript are those of AppDir as it is now.
    TVisitorManager(TreeView& visitorTree, IChatPanel& chatPanel, TreeView& chatingTree, IUserNames& users,
                    LocalClock clock = SystemLocalTime);
    ~TVisitorManager();
    TVisitorManager(const TVisitorManager&) = delete;
    TVisitorManager& operator=(const TVisitorManager&) = delete;

    TVisitor* FindVisitor(std::string_view visitorID) const;
    TreeNode* FindVisitorNode(std::string_view visitorID) const;
    TreeNode* FindChatingNode(std::string_view visitorID) const;
    bool IsVisitorKnown(std::string_view visitorID) const;
    bool IsChating(std::string_view visitorID) const;

    // True for a new visitor, whose record the manager then keeps. A known
    // visitor's page change goes into its transcript and the record is
    // dropped; a null record or a blank ID is refused and stays with the caller.
    bool AddVisitor(std::unique_ptr<TVisitor>& visitor);
    // Takes the visitor off both trees and frees it; false when not listed
    // or when the removal failed.
    bool RemoveVisitor(std::string_view visitorID);
    // Removes every visitor who left the site, in order of arrival, up to
    // the first whose removal fails.
    void ClearOfflineVisitors();

    void AddChating(std::string_view visitorID);
    void RemoveChating(std::string_view visitorID);
    void SetChatingImage(std::string_view visitorID, int image);

    // `text` is an info line the client made (HTML).
    void SetVisitorStatus(std::string_view visitorID, const std::string& userID, const std::string& text,
                          std::int32_t status);
    // One entry of the transcript, of a ChatKind.
    void AppendChat(std::string_view visitorID, std::string_view text, int kind);
    // Every occurrence of `oldText`, without regard to case, becomes `newText`.
    void ReplaceInChat(std::string_view visitorID, std::string_view oldText, std::string_view newText);
    // What the visitor types so far, as received; "null" is nothing.
    void SetVisitorTyping(std::string_view visitorID, std::string_view text);

    // Told whenever a visitor's chatting node goes, before it is deleted.
    std::function<void(const std::string& visitorID)> onChatingNodeGone;

private:
    TVisitorEntry* entryOf(std::string_view visitorID) const;
    bool shown(std::string_view visitorID) const;
    void addInfoLines(TreeView& tree, TreeNode* node, const TVisitor& visitor, bool withVisits);
    void dropChatingNode(TVisitorEntry& entry);
    void removeEntry(TVisitorEntry& entry);
    // False when the removal failed, which is not passed on.
    bool tryRemove(TVisitorEntry& entry);

    TreeView& visitorTree_;
    TreeView& chatingTree_;
    IChatPanel& chatPanel_;
    IUserNames& users_;
    LocalClock clock_;
    ChatPictures pictures_;
    VisitorIndex<TVisitorEntry> visitors_;
    VisitorIndex<TVisitorEntry> chating_;
    // In order of arrival.
    std::list<TVisitorEntry> entries_;
};

} // namespace client
