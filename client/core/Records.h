#pragma once

// The records that carry visitors, users, messages, status changes and
// last-chat notes from the messaging API to the window thread. Texts are GBK.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client {

// TVisitor::Status and TStatus::Status.
enum VisitorStatus : std::int32_t { vsLeft = 0, vsClosedChat = 1, vsChatting = 2, vsBrowsing = 3 };

struct TVisitor {
    std::string VisitorID;
    std::string Name;
    std::string IP;
    std::string Address;
    std::string FromURL; // URL-decoded
    std::string ToURL;   // URL-decoded
    std::string PageTitle;
    std::string Remark;
    std::string LoginTime;
    std::string Extra;
    std::int32_t Status = vsBrowsing;
    std::string ChatHTML;
    std::string TypingText;
    std::string RequestUserID;
    std::string ChatUserID;
    bool LastChatShown = false;
    std::int32_t VisitCount = 0;
};

struct TUserInfo {
    std::string EprID;
    std::string UserID;
    std::string NickName;
    std::string Password;
    std::int32_t Online = 0; // 1 online, 0 offline
};

// The colleague list: every holder of an entry (the list, the colleague
// index, a tree node) keeps it alive.
using TUserList = std::vector<std::shared_ptr<TUserInfo>>;

struct TMsg {
    std::string SrcID;
    std::string DestID; // empty for a message to all colleagues
    std::string Msg;    // HTML
    // 1 visitor chat text, 2 file link to a visitor, 3 voice call ended;
    // 1000 and more from colleagues: 1001 one to one, 2001 to all, 2002 file link to all.
    std::int32_t MsgType = 0;
};

struct TStatus {
    std::string VisitorID;
    std::string UserID; // the operator now chatting, for vsChatting
    std::int32_t Status = vsLeft;
    std::string Text;
};

struct TLastChat {
    std::string VisitorID;
    std::string UserID;
    std::string ChatDate;
    std::string ChatMsg;
};

} // namespace client
