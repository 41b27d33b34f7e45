#pragma once

// What the messaging API reports to its user. Every callback runs on the
// API's receive thread, one frame at a time; texts are GBK bytes as the
// server sent them.

#include "api/wire/IInterface.h"

#include <cstdint>
#include <string>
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
    virtual void RecvMessage(const std::string& eprId, const std::string& srcId, const std::string& destId,
                             const std::string& msg, std::int32_t msgType) = 0;
    // The library flavour reads no visit count: it reports 0.
    virtual void NewVisitor(const std::string& visitorId, const std::string& name, const std::string& ip,
                            const std::string& address, const std::string& fromURL, const std::string& toURL,
                            const std::string& pageTitle, const std::string& remark,
                            const std::string& loginTime, const std::string& extra,
                            std::int32_t visitCount) = 0;
    virtual void KickedOff() = 0;
    virtual void VisitorClosedChat(const std::string& visitorId) = 0;
    virtual void VisitorLeft(const std::string& visitorId) = 0;
    virtual void ChatRequested(const std::string& EprUserID, const std::string& visitorId) = 0;
    virtual void AskForChatReply(const std::string& visitorId, std::int32_t answer) = 0;
    virtual void VoiceRequest(const std::string& first, const std::string& src, const std::string& dest) = 0;
    virtual void VoiceAnswer(const std::string& first, const std::string& src, const std::string& dest,
                             std::int32_t answer) = 0;
    virtual void VisitorChatting(const std::string& visitorId, const std::string& eprUserId) = 0;
    // The library flavour reads no typed text: it reports "".
    virtual void VisitorTyping(const std::string& visitorId, const std::string& eprUserId,
                               const std::string& text) = 0;
    virtual void LastChat(const std::string& visitorId, const std::string& eprUserId,
                          const std::string& chatDate, const std::string& chatMsg) = 0;
    // The receiver takes the list over.
    virtual void UserList(std::vector<TEprUser> users) = 0;
    virtual void UserOnline(const std::string& userId, const std::string& UserName) = 0;
    virtual void UserOffline(const std::string& userId, const std::string& UserName) = 0;
    virtual void ConnectState(bool connected) = 0;

protected:
    ~IClientReceive() = default;
};

} // namespace api
