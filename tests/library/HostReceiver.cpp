/*
 * Turns each callback into one entry of the event log: the callback's name, then its arguments in
 * the order they came, with numbers as decimal text. Tests wait for these entries by their text,
 * so the names and the order of the fields here are what they match against. Only the colleague
 * list is also kept as an object, for tests that read it after the callback has returned.
 */
#include "tests/library/HostReceiver.h"

using std::to_string;

// The list may be the last thing left of the library's objects, and its release runs library code,
// so the library must be unloaded after the receiver is destroyed.
HostReceiver::~HostReceiver() {
    if (keptUsers) keptUsers->release();
}

void HostReceiver::RecvMessage(const char* eprId, const char* srcId, const char* destId, const char* msg,
                               std::int32_t msgType) {
    // The text is logged as the bytes that arrived, without conversion; a message of type 1 ends
    // its entry in "|1".
    record("RecvMessage", {eprId, srcId, destId, msg, to_string(msgType)});
}

void HostReceiver::NewVisitor(const char* visitorId, const char* name, const char* ip, const char* address,
                              const char* fromURL, const char* toURL, const char* pageTitle,
                              const char* remark, const char* loginTime, const char* extra) {
    record("NewVisitor", {visitorId, name, ip, address, fromURL, toURL, pageTitle, remark, loginTime, extra});
}

void HostReceiver::KickedOff() {
    record("KickedOff", {});
}
void HostReceiver::VisitorClosedChat(const char* visitorId) {
    record("VisitorClosedChat", {visitorId});
}
void HostReceiver::VisitorLeft(const char* visitorId) {
    record("VisitorLeft", {visitorId});
}

void HostReceiver::ChatRequested(const char* EprUserID, const char* visitorId) {
    record("ChatRequested", {EprUserID, visitorId});
}

void HostReceiver::AskForChatReply(const char* visitorId, std::int32_t answer) {
    record("AskForChatReply", {visitorId, to_string(answer)});
}

void HostReceiver::VoiceRequest(const char* first, const char* src, const char* dest) {
    record("VoiceRequest", {first, src, dest});
}

void HostReceiver::VoiceAnswer(const char* first, const char* src, const char* dest, std::int32_t answer) {
    record("VoiceAnswer", {first, src, dest, to_string(answer)});
}

void HostReceiver::VisitorChatting(const char* visitorId, const char* eprUserId) {
    record("VisitorChatting", {visitorId, eprUserId});
}

void HostReceiver::VisitorTyping(const char* visitorId, const char* eprUserId) {
    record("VisitorTyping", {visitorId, eprUserId});
}

void HostReceiver::LastChat(const char* visitorId, const char* eprUserId, const char* chatDate,
                            const char* chatMsg) {
    record("LastChat", {visitorId, eprUserId, chatDate, chatMsg});
}

void HostReceiver::UserList(cortel::IEprUserList* users) {
    if (keptUsers) keptUsers->release();
    users->addRef();
    // Stored before the event is recorded, so a test woken by "UserList 2" finds the list already
    // in place.
    keptUsers = users;
    record("UserList", {to_string(users->getCount())});
}

void HostReceiver::UserOnline(const char* userId, const char* UserName) {
    record("UserOnline", {userId, UserName});
}

void HostReceiver::UserOffline(const char* userId, const char* UserName) {
    record("UserOffline", {userId, UserName});
}

void HostReceiver::ConnectState(bool connected) {
    record("ConnectState", {connected ? "1" : "0"});
}
