#include "library/src/TReceiverBridge.h"

#include "library/src/Boundary.h"
#include "library/src/TEprUserList.h"

namespace cortel {

TReceiverBridge::TReceiverBridge(cortel::IClientReceive& host) : host_(host) {
    host_.addRef();
}

TReceiverBridge::~TReceiverBridge() {
    guarded([this] { host_.release(); });
}

void TReceiverBridge::RecvMessage(const std::string& eprId, const std::string& srcId,
                                  const std::string& destId, const std::string& msg, std::int32_t msgType) {
    guarded([&] { host_.RecvMessage(eprId.c_str(), srcId.c_str(), destId.c_str(), msg.c_str(), msgType); });
}

void TReceiverBridge::NewVisitor(const std::string& visitorId, const std::string& name, const std::string& ip,
                                 const std::string& address, const std::string& fromURL,
                                 const std::string& toURL, const std::string& pageTitle,
                                 const std::string& remark, const std::string& loginTime,
                                 const std::string& extra,
                                 std::int32_t /*visitCount: not in the library's report*/) {
    guarded([&] {
        host_.NewVisitor(visitorId.c_str(), name.c_str(), ip.c_str(), address.c_str(), fromURL.c_str(),
                         toURL.c_str(), pageTitle.c_str(), remark.c_str(), loginTime.c_str(), extra.c_str());
    });
}

void TReceiverBridge::KickedOff() {
    guarded([&] { host_.KickedOff(); });
}

void TReceiverBridge::VisitorClosedChat(const std::string& visitorId) {
    guarded([&] { host_.VisitorClosedChat(visitorId.c_str()); });
}

void TReceiverBridge::VisitorLeft(const std::string& visitorId) {
    guarded([&] { host_.VisitorLeft(visitorId.c_str()); });
}

void TReceiverBridge::ChatRequested(const std::string& EprUserID, const std::string& visitorId) {
    guarded([&] { host_.ChatRequested(EprUserID.c_str(), visitorId.c_str()); });
}

void TReceiverBridge::AskForChatReply(const std::string& visitorId, std::int32_t answer) {
    guarded([&] { host_.AskForChatReply(visitorId.c_str(), answer); });
}

void TReceiverBridge::VoiceRequest(const std::string& first, const std::string& src,
                                   const std::string& dest) {
    guarded([&] { host_.VoiceRequest(first.c_str(), src.c_str(), dest.c_str()); });
}

void TReceiverBridge::VoiceAnswer(const std::string& first, const std::string& src, const std::string& dest,
                                  std::int32_t answer) {
    guarded([&] { host_.VoiceAnswer(first.c_str(), src.c_str(), dest.c_str(), answer); });
}

void TReceiverBridge::VisitorChatting(const std::string& visitorId, const std::string& eprUserId) {
    guarded([&] { host_.VisitorChatting(visitorId.c_str(), eprUserId.c_str()); });
}

void TReceiverBridge::VisitorTyping(const std::string& visitorId, const std::string& eprUserId,
                                    const std::string& /*text: not in the library's report*/) {
    guarded([&] { host_.VisitorTyping(visitorId.c_str(), eprUserId.c_str()); });
}

void TReceiverBridge::LastChat(const std::string& visitorId, const std::string& eprUserId,
                               const std::string& chatDate, const std::string& chatMsg) {
    guarded([&] { host_.LastChat(visitorId.c_str(), eprUserId.c_str(), chatDate.c_str(), chatMsg.c_str()); });
}

void TReceiverBridge::UserList(std::vector<api::TEprUser> users) {
    guarded([&] {
        api::RefPtr<TEprUserList> list(new TEprUserList(std::move(users)));
        host_.UserList(list.get());
    });
}

void TReceiverBridge::UserOnline(const std::string& userId, const std::string& UserName) {
    guarded([&] { host_.UserOnline(userId.c_str(), UserName.c_str()); });
}

void TReceiverBridge::UserOffline(const std::string& userId, const std::string& UserName) {
    guarded([&] { host_.UserOffline(userId.c_str(), UserName.c_str()); });
}

void TReceiverBridge::ConnectState(bool connected) {
    guarded([&] { host_.ConnectState(connected); });
}

} // namespace cortel
