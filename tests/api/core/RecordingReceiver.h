#pragma once

// An IClientReceive that records every callback as one line of text
// ("RecvMessage e|u|v|hi|1") and can run a hook inside the callback.

#include "api/core/IClientReceive.h"
#include "tests/support/event_log/EventLog.h"

#include <string>
#include <vector>

class RecordingReceiver final : public api::RefCount, public api::IClientReceive, public EventLog {
public:
    API_REFCOUNTED

    // Events other than ConnectState.
    std::vector<std::string> frameEvents() const;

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
};
