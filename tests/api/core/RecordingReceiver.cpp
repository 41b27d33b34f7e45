#include "tests/api/core/RecordingReceiver.h"

using std::to_string;

std::vector<std::string> RecordingReceiver::frameEvents() const {
    std::vector<std::string> result;
    for (auto& e : events())
        if (e.rfind("ConnectState", 0) != 0) result.push_back(e);
    return result;
}

void RecordingReceiver::RecvMessage(const std::string& eprId, const std::string& srcId,
                                    const std::string& destId, const std::string& msg, std::int32_t msgType) {
    record("RecvMessage", {eprId, srcId, destId, msg, to_string(msgType)});
}

void RecordingReceiver::NewVisitor(const std::string& visitorId, const std::string& name,
                                   const std::string& ip, const std::string& address,
                                   const std::string& fromURL, const std::string& toURL,
                                   const std::string& pageTitle, const std::string& remark,
                                   const std::string& loginTime, const std::string& extra,
                                   std::int32_t visitCount) {
    record("NewVisitor", {visitorId, name, ip, address, fromURL, toURL, pageTitle, remark, loginTime, extra,
                          to_string(visitCount)});
}

void RecordingReceiver::KickedOff() {
    record("KickedOff", {});
}
void RecordingReceiver::VisitorClosedChat(const std::string& visitorId) {
    record("VisitorClosedChat", {visitorId});
}
void RecordingReceiver::VisitorLeft(const std::string& visitorId) {
    record("VisitorLeft", {visitorId});
}

void RecordingReceiver::ChatRequested(const std::string& EprUserID, const std::string& visitorId) {
    record("ChatRequested", {EprUserID, visitorId});
}

void RecordingReceiver::AskForChatReply(const std::string& visitorId, std::int32_t answer) {
    record("AskForChatReply", {visitorId, to_string(answer)});
}

void RecordingReceiver::VoiceRequest(const std::string& first, const std::string& src,
                                     const std::string& dest) {
    record("VoiceRequest", {first, src, dest});
}

void RecordingReceiver::VoiceAnswer(const std::string& first, const std::string& src, const std::string& dest,
                                    std::int32_t answer) {
    record("VoiceAnswer", {first, src, dest, to_string(answer)});
}

void RecordingReceiver::VisitorChatting(const std::string& visitorId, const std::string& eprUserId) {
    record("VisitorChatting", {visitorId, eprUserId});
}

void RecordingReceiver::VisitorTyping(const std::string& visitorId, const std::string& eprUserId,
                                      const std::string& text) {
    record("VisitorTyping", {visitorId, eprUserId, text});
}

void RecordingReceiver::LastChat(const std::string& visitorId, const std::string& eprUserId,
                                 const std::string& chatDate, const std::string& chatMsg) {
    record("LastChat", {visitorId, eprUserId, chatDate, chatMsg});
}

void RecordingReceiver::UserList(std::vector<api::TEprUser> users) {
    std::string list = to_string(users.size());
    for (auto& u : users)
        list += ";" + u.UserID + "," + u.UserName + "," + to_string(u.Online);
    record("UserList", {list});
}

void RecordingReceiver::UserOnline(const std::string& userId, const std::string& UserName) {
    record("UserOnline", {userId, UserName});
}

void RecordingReceiver::UserOffline(const std::string& userId, const std::string& UserName) {
    record("UserOffline", {userId, UserName});
}

void RecordingReceiver::ConnectState(bool connected) {
    record("ConnectState", {connected ? "1" : "0"});
}
