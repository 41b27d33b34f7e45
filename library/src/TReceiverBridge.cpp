/*
 * Turns each report of the API into one call on the host's receiver, made inside guarded(). Texts
 * are copied into temporary strings, and the host gets pointers into them, while numbers and flags
 * pass unchanged. The reference taken in the constructor and given back in the destructor brackets
 * all these calls, so host_ stays valid for as long as the bridge lives. The bridge keeps nothing
 * from one report to the next.
 */
#include "library/src/TReceiverBridge.h"

#include "library/src/Boundary.h"
#include "library/src/TEprUserList.h"

namespace cortel {

namespace {

// The host reads NUL-terminated texts; the API's are views into the frame.
// Each copy lives until the host's call returns.
std::string terminated(std::string_view text) {
    // An empty view becomes an empty C string, not a null pointer. A NUL inside the text is copied
    // too, but a host that reads up to the first NUL sees only the part before it.
    return std::string(text);
}

} // namespace

TReceiverBridge::TReceiverBridge(cortel::IClientReceive& host) : host_(host) {
    // Pairs with the release in the destructor. If addRef throws, the object was never constructed
    // and its destructor does not run, so no unmatched release follows.
    host_.addRef();
}

TReceiverBridge::~TReceiverBridge() {
    // A destructor is noexcept by default, so an exception from the host's release would end the
    // process if it left this body.
    guarded([this] { host_.release(); });
}

void TReceiverBridge::RecvMessage(std::string_view eprId, std::string_view srcId, std::string_view destId,
                                  std::string_view msg, std::int32_t msgType) {
    // The copies are made inside the lambda as well, so a failed allocation meets the same guard
    // as an exception from the host. The temporaries die at the end of the call expression: a host
    // that needs a text later must copy it.
    guarded([&] {
        host_.RecvMessage(terminated(eprId).c_str(), terminated(srcId).c_str(), terminated(destId).c_str(),
                          terminated(msg).c_str(), msgType);
    });
}

void TReceiverBridge::NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                                 std::string_view address, std::string_view fromURL, std::string_view toURL,
                                 std::string_view pageTitle, std::string_view remark,
                                 std::string_view loginTime, std::string_view extra,
                                 std::int32_t /*visitCount: not in the library's report*/) {
    guarded([&] {
        // All ten arguments have the same type, so the compiler would not notice two of them
        // swapped; their order must follow the host's interface.
        host_.NewVisitor(terminated(visitorId).c_str(), terminated(name).c_str(), terminated(ip).c_str(),
                         terminated(address).c_str(), terminated(fromURL).c_str(), terminated(toURL).c_str(),
                         terminated(pageTitle).c_str(), terminated(remark).c_str(),
                         terminated(loginTime).c_str(), terminated(extra).c_str());
    });
}

void TReceiverBridge::KickedOff() {
    guarded([&] { host_.KickedOff(); });
}

void TReceiverBridge::VisitorClosedChat(std::string_view visitorId) {
    guarded([&] { host_.VisitorClosedChat(terminated(visitorId).c_str()); });
}

void TReceiverBridge::VisitorLeft(std::string_view visitorId) {
    guarded([&] { host_.VisitorLeft(terminated(visitorId).c_str()); });
}

void TReceiverBridge::ChatRequested(std::string_view EprUserID, std::string_view visitorId) {
    guarded([&] { host_.ChatRequested(terminated(EprUserID).c_str(), terminated(visitorId).c_str()); });
}

void TReceiverBridge::AskForChatReply(std::string_view visitorId, std::int32_t answer) {
    guarded([&] { host_.AskForChatReply(terminated(visitorId).c_str(), answer); });
}

void TReceiverBridge::VoiceRequest(std::string_view first, std::string_view src, std::string_view dest) {
    guarded([&] {
        host_.VoiceRequest(terminated(first).c_str(), terminated(src).c_str(), terminated(dest).c_str());
    });
}

void TReceiverBridge::VoiceAnswer(std::string_view first, std::string_view src, std::string_view dest,
                                  std::int32_t answer) {
    guarded([&] {
        host_.VoiceAnswer(terminated(first).c_str(), terminated(src).c_str(), terminated(dest).c_str(),
                          answer);
    });
}

void TReceiverBridge::VisitorChatting(std::string_view visitorId, std::string_view eprUserId) {
    guarded([&] { host_.VisitorChatting(terminated(visitorId).c_str(), terminated(eprUserId).c_str()); });
}

void TReceiverBridge::VisitorTyping(std::string_view visitorId, std::string_view eprUserId,
                                    std::string_view /*text: not in the library's report*/) {
    // The host learns between which two ids the typing happens, but not what has been typed so
    // far.
    guarded([&] { host_.VisitorTyping(terminated(visitorId).c_str(), terminated(eprUserId).c_str()); });
}

void TReceiverBridge::LastChat(std::string_view visitorId, std::string_view eprUserId,
                               std::string_view chatDate, std::string_view chatMsg) {
    guarded([&] {
        host_.LastChat(terminated(visitorId).c_str(), terminated(eprUserId).c_str(),
                       terminated(chatDate).c_str(), terminated(chatMsg).c_str());
    });
}

void TReceiverBridge::UserList(std::vector<api::TEprUser> users) {
    guarded([&] {
        // The vector is moved into the list object, so the users are not copied here. An empty
        // vector still gives the host a list, not a null pointer. The bridge's reference ends with
        // the lambda, so a host that keeps the list must hold a reference of its own.
        api::RefPtr<TEprUserList> list(new TEprUserList(std::move(users)));
        host_.UserList(list.get());
    });
}

void TReceiverBridge::UserOnline(std::string_view userId, std::string_view UserName) {
    guarded([&] { host_.UserOnline(terminated(userId).c_str(), terminated(UserName).c_str()); });
}

void TReceiverBridge::UserOffline(std::string_view userId, std::string_view UserName) {
    guarded([&] { host_.UserOffline(terminated(userId).c_str(), terminated(UserName).c_str()); });
}

void TReceiverBridge::ConnectState(bool connected) {
    guarded([&] { host_.ConnectState(connected); });
}

} // namespace cortel
