/*
 * Turns the api's callbacks into recorded events, each a name with a list of texts, so that tests
 * can compare and wait for plain strings. The methods only change the form, numbers to decimal
 * text and the connection flag to 1 or 0, keep the arguments in callback order and hand them to
 * record().
 */
#include "tests/api/core/RecordingReceiver.h"

using std::to_string;

// Leaves out the connection reports, which would otherwise mix with the events that server frames
// cause, and keeps the rest in order.
std::vector<std::string> RecordingReceiver::frameEvents() const {
    std::vector<std::string> result;
    // rfind from position 0 can match only at the very start, so this is a prefix test:
    // "ConnectState 1" gives 0 and is dropped, "KickedOff" gives npos and stays.
    for (auto& e : events())
        if (e.rfind("ConnectState", 0) != 0) result.push_back(e);
    return result;
}

void RecordingReceiver::RecvMessage(std::string_view eprId, std::string_view srcId, std::string_view destId,
                                    std::string_view msg, std::int32_t msgType) {
    // The text made by to_string lives only until this statement ends, so no view of it may be
    // kept.
    record("RecvMessage", {eprId, srcId, destId, msg, to_string(msgType)});
}

void RecordingReceiver::NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                                   std::string_view address, std::string_view fromURL, std::string_view toURL,
                                   std::string_view pageTitle, std::string_view remark,
                                   std::string_view loginTime, std::string_view extra,
                                   std::int32_t visitCount) {
    record("NewVisitor", {visitorId, name, ip, address, fromURL, toURL, pageTitle, remark, loginTime, extra,
                          to_string(visitCount)});
}

void RecordingReceiver::KickedOff() {
    // With no arguments the event is the bare name, which tests compare as "KickedOff".
    record("KickedOff", {});
}
void RecordingReceiver::VisitorClosedChat(std::string_view visitorId) {
    record("VisitorClosedChat", {visitorId});
}
void RecordingReceiver::VisitorLeft(std::string_view visitorId) {
    record("VisitorLeft", {visitorId});
}

void RecordingReceiver::ChatRequested(std::string_view EprUserID, std::string_view visitorId) {
    record("ChatRequested", {EprUserID, visitorId});
}

void RecordingReceiver::AskForChatReply(std::string_view visitorId, std::int32_t answer) {
    record("AskForChatReply", {visitorId, to_string(answer)});
}

void RecordingReceiver::VoiceRequest(std::string_view first, std::string_view src, std::string_view dest) {
    record("VoiceRequest", {first, src, dest});
}

void RecordingReceiver::VoiceAnswer(std::string_view first, std::string_view src, std::string_view dest,
                                    std::int32_t answer) {
    record("VoiceAnswer", {first, src, dest, to_string(answer)});
}

void RecordingReceiver::VisitorChatting(std::string_view visitorId, std::string_view eprUserId) {
    record("VisitorChatting", {visitorId, eprUserId});
}

void RecordingReceiver::VisitorTyping(std::string_view visitorId, std::string_view eprUserId,
                                      std::string_view text) {
    record("VisitorTyping", {visitorId, eprUserId, text});
}

void RecordingReceiver::LastChat(std::string_view visitorId, std::string_view eprUserId,
                                 std::string_view chatDate, std::string_view chatMsg) {
    record("LastChat", {visitorId, eprUserId, chatDate, chatMsg});
}

void RecordingReceiver::UserList(std::vector<api::TEprUser> users) {
    // Folds the list into one text, the count first. Users a, Ann, 1 and b, Bob, 0 give
    // "2;a,Ann,1;b,Bob,0"; an empty list gives "0".
    std::string list = to_string(users.size());
    for (auto& u : users)
        list += ";" + u.UserID + "," + u.UserName + "," + to_string(u.Online);
    record("UserList", {list});
}

void RecordingReceiver::UserOnline(std::string_view userId, std::string_view UserName) {
    record("UserOnline", {userId, UserName});
}

void RecordingReceiver::UserOffline(std::string_view userId, std::string_view UserName) {
    record("UserOffline", {userId, UserName});
}

void RecordingReceiver::ConnectState(bool connected) {
    // Tests wait for the exact text "ConnectState 0", and frameEvents() filters on the name, so
    // both must stay as they are.
    record("ConnectState", {connected ? "1" : "0"});
}
