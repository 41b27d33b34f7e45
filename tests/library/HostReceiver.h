#pragma once

// The host's side of the callbacks: records each as one line of text
// ("NewVisitor v1|Ann|..."), counts the references the library holds, and
// can run a hook inside a callback.

#include "Cortel.h"
#include "tests/support/event_log/EventLog.h"

#include <atomic>

class HostReceiver final : public cortel::IClientReceive, public EventLog {
public:
    // What UserList received, kept by a reference of the host's own.
    cortel::IEprUserList* keptUsers = nullptr;

    ~HostReceiver();

    int references() const { return references_.load(); }

    void addRef() override { ++references_; }
    void release() override { --references_; }

    void RecvMessage(const char* eprId, const char* srcId, const char* destId, const char* msg,
                     std::int32_t msgType) override;
    void NewVisitor(const char* visitorId, const char* name, const char* ip, const char* address,
                    const char* fromURL, const char* toURL, const char* pageTitle, const char* remark,
                    const char* loginTime, const char* extra) override;
    void KickedOff() override;
    void VisitorClosedChat(const char* visitorId) override;
    void VisitorLeft(const char* visitorId) override;
    void ChatRequested(const char* EprUserID, const char* visitorId) override;
    void AskForChatReply(const char* visitorId, std::int32_t answer) override;
    void VoiceRequest(const char* first, const char* src, const char* dest) override;
    void VoiceAnswer(const char* first, const char* src, const char* dest, std::int32_t answer) override;
    void VisitorChatting(const char* visitorId, const char* eprUserId) override;
    void VisitorTyping(const char* visitorId, const char* eprUserId) override;
    void LastChat(const char* visitorId, const char* eprUserId, const char* chatDate,
                  const char* chatMsg) override;
    void UserList(cortel::IEprUserList* users) override;
    void UserOnline(const char* userId, const char* UserName) override;
    void UserOffline(const char* userId, const char* UserName) override;
    void ConnectState(bool connected) override;

private:
    std::atomic<int> references_{0};
};
