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

    void RecvMessage(std::string_view eprId, std::string_view srcId, std::string_view destId,
                     std::string_view msg, std::int32_t msgType) override;
    void NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                    std::string_view address, std::string_view fromURL, std::string_view toURL,
                    std::string_view pageTitle, std::string_view remark, std::string_view loginTime,
                    std::string_view extra, std::int32_t visitCount) override;
    void KickedOff() override;
    void VisitorClosedChat(std::string_view visitorId) override;
    void VisitorLeft(std::string_view visitorId) override;
    void ChatRequested(std::string_view EprUserID, std::string_view visitorId) override;
    void AskForChatReply(std::string_view visitorId, std::int32_t answer) override;
    void VoiceRequest(std::string_view first, std::string_view src, std::string_view dest) override;
    void VoiceAnswer(std::string_view first, std::string_view src, std::string_view dest,
                     std::int32_t answer) override;
    void VisitorChatting(std::string_view visitorId, std::string_view eprUserId) override;
    void VisitorTyping(std::string_view visitorId, std::string_view eprUserId,
                       std::string_view text) override;
    void LastChat(std::string_view visitorId, std::string_view eprUserId, std::string_view chatDate,
                  std::string_view chatMsg) override;
    // The list comes by value, so this override owns it outright and may keep it or move from it,
    // unlike the borrowed text of the other callbacks.
    void UserList(std::vector<api::TEprUser> users) override;
    void UserOnline(std::string_view userId, std::string_view UserName) override;
    void UserOffline(std::string_view userId, std::string_view UserName) override;
    // Connection changes are what frameEvents leaves out, so a test can compare the events that
    // came from frames without also listing each connect and disconnect.
    void ConnectState(bool connected) override;
};
