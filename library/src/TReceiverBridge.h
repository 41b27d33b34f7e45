#pragma once

// The API's receiver that calls the host's: texts as C strings, the library's
// shorter visitor and typing reports, a colleague list as an interface
// object, and no exception back into the API's threads.

#include "Cortel.h"
#include "api/core/IClientReceive.h"

namespace cortel {

class TReceiverBridge final : public api::RefCount, public api::IClientReceive {
public:
    // Holds a reference to the host's receiver for its own lifetime.
    explicit TReceiverBridge(cortel::IClientReceive& host);
    ~TReceiverBridge() override;

    API_REFCOUNTED

    void RecvMessage(const std::string& eprId, const std::string& srcId, const std::string& destId,
                     const std::string& msg, std::int32_t msgType) override;
    void NewVisitor(const std::string& visitorId, const std::string& name, const std::string& ip,
                    const std::string& address, const std::string& fromURL, const std::string& toURL,
                    const std::string& pageTitle, const std::string& remark, const std::string& loginTime,
                    const std::string& extra, std::int32_t visitCount) override;
    void KickedOff() override;
    void VisitorClosedChat(const std::string& visitorId) override;
    void VisitorLeft(const std::string& visitorId) override;
    void ChatRequested(const std::string& EprUserID, const std::string& visitorId) override;
    void AskForChatReply(const std::string& visitorId, std::int32_t answer) override;
    void VoiceRequest(const std::string& first, const std::string& src, const std::string& dest) override;
    void VoiceAnswer(const std::string& first, const std::string& src, const std::string& dest,
                     std::int32_t answer) override;
    void VisitorChatting(const std::string& visitorId, const std::string& eprUserId) override;
    void VisitorTyping(const std::string& visitorId, const std::string& eprUserId,
                       const std::string& text) override;
    void LastChat(const std::string& visitorId, const std::string& eprUserId, const std::string& chatDate,
                  const std::string& chatMsg) override;
    void UserList(std::vector<api::TEprUser> users) override;
    void UserOnline(const std::string& userId, const std::string& UserName) override;
    void UserOffline(const std::string& userId, const std::string& UserName) override;
    void ConnectState(bool connected) override;

private:
    cortel::IClientReceive& host_;
};

} // namespace cortel
