#pragma once

// What the messaging API reports to its user. Every callback runs on the
// API's receive thread, one frame at a time; texts are GBK bytes as the
// server sent them. They are views into the frame as it was read, valid only
// for the call: a receiver that keeps a text copies it itself, so that a
// frame nobody keeps costs no copy.

#include "api/wire/IInterface.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace api {

// One colleague of the enterprise's user list.
struct TEprUser {
    std::string UserID;
    std::string UserName;
    std::int32_t Online = 0; // 1 online, 0 offline
};

class IClientReceive : public IInterface {
public:
    virtual void RecvMessage(std::string_view eprId, std::string_view srcId, std::string_view destId,
                             std::string_view msg, std::int32_t msgType) = 0;
    // The library flavour reads no visit count: it reports 0.
    virtual void NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                            std::string_view address, std::string_view fromURL, std::string_view toURL,
                            std::string_view pageTitle, std::string_view remark, std::string_view loginTime,
                            std::string_view extra, std::int32_t visitCount) = 0;
    virtual void KickedOff() = 0;
    virtual void VisitorClosedChat(std::string_view visitorId) = 0;
    virtual void VisitorLeft(std::string_view visitorId) = 0;
    virtual void ChatRequested(std::string_view EprUserID, std::string_view visitorId) = 0;
    virtual void AskForChatReply(std::string_view visitorId, std::int32_t answer) = 0;
    virtual void VoiceRequest(std::string_view first, std::string_view src, std::string_view dest) = 0;
    virtual void VoiceAnswer(std::string_view first, std::string_view src, std::string_view dest,
                             std::int32_t answer) = 0;
    virtual void VisitorChatting(std::string_view visitorId, std::string_view eprUserId) = 0;
    // The library flavour reads no typed text: it reports "".
    virtual void VisitorTyping(std::string_view visitorId, std::string_view eprUserId,
                               std::string_view text) = 0;
    virtual void LastChat(std::string_view visitorId, std::string_view eprUserId, std::string_view chatDate,
                          std::string_view chatMsg) = 0;
    // The receiver takes the list over.
    virtual void UserList(std::vector<TEprUser> users) = 0;
    virtual void UserOnline(std::string_view userId, std::string_view UserName) = 0;
    virtual void UserOffline(std::string_view userId, std::string_view UserName) = 0;
    virtual void ConnectState(bool connected) = 0;

protected:
    ~IClientReceive() = default;
};

} // namespace api
