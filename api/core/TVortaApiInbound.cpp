// Server frames that no request waits for: decoded by command code and
// reported to the receiver, texts as views into the body where it was read.
// A malformed body ends the handling of its frame and nothing else.

#include "api/core/ReplyCodes.h"
#include "api/core/TVortaApi.h"
#include "api/wire/Commands.h"
#include "api/wire/ServerFrameReader.h"
#include "api/wire/WireReader.h"

#include <utility>

namespace api {

namespace {

// The smallest encoding of one TEprUser: two empty strings and the flag.
constexpr std::size_t kMinUserSize = 4 + 4 + 4;

// The handlers read every field they need before they look at the receiver, so a body that is too
// short throws and causes no callback. The views point into the frame's body: a receiver must copy
// what it wants to keep after the callback returns.
void doBeginChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    if (receiver) receiver->VisitorChatting(visitorId, eprUserId);
}

// The user comes before the visitor here, the reverse of doBeginChat(). Both are plain texts, so
// swapping the reads would go unnoticed by the compiler.
void doAskForChat(WireReader body, IClientReceive* receiver) {
    std::string_view eprUserId = body.readStringView();
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->ChatRequested(eprUserId, visitorId);
}

// Mirrors the field order that TVortaApi::sendMsg() writes.
void getMsg(WireReader body, IClientReceive* receiver) {
    std::string_view eprId = body.readStringView();
    std::string_view srcId = body.readStringView();
    std::string_view destId = body.readStringView();
    std::string_view msg = body.readStringView();
    std::int32_t msgType = body.readInt();
    if (receiver) receiver->RecvMessage(eprId, srcId, destId, msg, msgType);
}

// The reads follow the wire, not the callback: pageTitle arrives as the last text but is passed on
// before remark. Only the Client flavour reads a visit count; the Library flavour reports 0.
void doVisitorLogin(ApiFlavour flavour, WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::string_view name = body.readStringView();
    std::string_view ip = body.readStringView();
    std::string_view address = body.readStringView();
    std::string_view fromURL = body.readStringView();
    std::string_view toURL = body.readStringView();
    std::string_view remark = body.readStringView();
    std::string_view loginTime = body.readStringView();
    std::string_view extra = body.readStringView();
    std::string_view pageTitle = body.readStringView();
    std::int32_t visitCount = flavour == ApiFlavour::Client ? body.readInt() : 0;
    if (receiver)
        receiver->NewVisitor(visitorId, name, ip, address, fromURL, toURL, pageTitle, remark, loginTime,
                             extra, visitCount);
}

// Needs nothing from the body, so even an empty or damaged one still reports the kick.
void doKickedOff(WireReader /*body: ignored*/, IClientReceive* receiver) {
    if (receiver) receiver->KickedOff();
}

void doVisitorOffChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->VisitorClosedChat(visitorId);
}

void doVisitorOffLine(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->VisitorLeft(visitorId);
}

// The first text has to be read although nobody gets it, since that moves the reader on to the
// visitor ID. The Library flavour stops after three texts and reports an empty typed text.
void doVisitorTyping(ApiFlavour flavour, WireReader body, IClientReceive* receiver) {
    body.readStringView(); // not passed on
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    std::string_view text = flavour == ApiFlavour::Client ? body.readStringView() : std::string_view();
    if (receiver) receiver->VisitorTyping(visitorId, eprUserId, text);
}

void doVisitorLastChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    std::string_view chatDate = body.readStringView();
    std::string_view chatMsg = body.readStringView();
    if (receiver) receiver->LastChat(visitorId, eprUserId, chatDate, chatMsg);
}

void doLoadUser(WireReader body, IClientReceive* receiver) {
    std::int32_t count = body.readInt();
    // Checked before reserve(), so that a bad count cannot ask for a huge allocation. The sign is
    // tested first because the cast would turn a negative count into a very large one, and
    // dividing avoids an overflow that multiplying could cause. With 30 bytes left, 30 / 12 allows
    // 2 users, and a count of 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > body.remaining() / kMinUserSize)
        throw EReadError("user count " + std::to_string(count) + " does not fit the body");
    std::vector<TEprUser> users;
    users.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        TEprUser user;
        // Owned strings here, not views, because the list is moved to the receiver and may outlive
        // the body. A user that is cut short throws out of the loop, so a partial list is never
        // reported.
        user.UserID = body.readString();
        user.UserName = body.readString();
        user.Online = body.readInt();
        users.push_back(std::move(user));
    }
    if (receiver) receiver->UserList(std::move(users));
}

void doUserLogin(WireReader body, IClientReceive* receiver) {
    std::string_view userId = body.readStringView();
    std::string_view userName = body.readStringView();
    if (receiver) receiver->UserOnline(userId, userName);
}

void doUserLogout(WireReader body, IClientReceive* receiver) {
    std::string_view userId = body.readStringView();
    std::string_view userName = body.readStringView();
    if (receiver) receiver->UserOffline(userId, userName);
}

void doAskForCall(WireReader body, IClientReceive* receiver) {
    std::string_view first = body.readStringView();
    std::string_view src = body.readStringView();
    std::string_view dest = body.readStringView();
    if (receiver) receiver->VoiceRequest(first, src, dest);
}

// The wire carries only the visitor and the answer, without the three leading texts of
// doAskForCallRep().
void doAskForChatRep(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::int32_t answer = body.readInt();
    if (receiver) receiver->AskForChatReply(visitorId, answer);
}

void doAskForCallRep(WireReader body, IClientReceive* receiver) {
    std::string_view first = body.readStringView();
    std::string_view src = body.readStringView();
    std::string_view dest = body.readStringView();
    std::int32_t answer = body.readInt();
    if (receiver) receiver->VoiceAnswer(first, src, dest, answer);
}

// The handler of every command but the chat message; the rest are ignored.
void dispatchOther(ApiFlavour flavour, std::int32_t commandId, WireReader reader, IClientReceive* receiver) {
    // Some of these codes are also sent by TVortaApi, and the two directions can differ in layout:
    // an inbound CMD_ASK_FOR_CHAT is read as two texts, while askForChat() writes four texts and a
    // number.
    switch (commandId) {
    case CMD_BEGIN_CHAT:
        return doBeginChat(reader, receiver);
    case CMD_ASK_FOR_CHAT:
        return doAskForChat(reader, receiver);
    case CMD_VISITOR_LOGIN:
        return doVisitorLogin(flavour, reader, receiver);
    case CMD_KICKED_OFF:
        return doKickedOff(reader, receiver);
    case CMD_VISITOR_OFF_CHAT:
        return doVisitorOffChat(reader, receiver);
    case CMD_VISITOR_OFF_LINE:
        return doVisitorOffLine(reader, receiver);
    case CMD_TYPING:
        return doVisitorTyping(flavour, reader, receiver);
    case CMD_VISITOR_LAST_CHAT:
        return doVisitorLastChat(reader, receiver);
    case CMD_LOAD_USER:
        return doLoadUser(reader, receiver);
    case CMD_USER_LOGIN:
        return doUserLogin(reader, receiver);
    case CMD_USER_LOGOUT:
        return doUserLogout(reader, receiver);
    case CMD_ASK_FOR_CALL:
        return doAskForCall(reader, receiver);
    case CMD_ASK_FOR_CHAT_RESP:
        return doAskForChatRep(reader, receiver);
    case CMD_ASK_FOR_CALL_RESP:
        return doAskForCallRep(reader, receiver);
    default:
        return;
    }
}

// One frame to its handler, which reads the body where it stands (the reader
// comes by value, so that its position stays in registers). Chat messages,
// the bulk of the traffic, are decoded in the caller's loop.
inline void dispatch(ApiFlavour flavour, std::int32_t commandId, std::span<const std::uint8_t> body,
                     IClientReceive* receiver) {
    // Nothing may escape from here: TReceiveThread::run() takes an exception that reaches it for
    // the end of the connection, so one bad frame would cost all those after it.
    try {
        const WireReader reader(body);
        if (commandId == CMD_MSG) [[likely]]
            getMsg(reader, receiver);
        else
            dispatchOther(flavour, commandId, reader, receiver);
    } catch (...) {
        // Malformed body or a failing receiver: this frame is done.
    }
}

} // namespace

// Receiver and count are read under the lock that setClientReceive() writes them with. An old
// receiver paired with a new count would look current and stay in use.
TVortaApi::HeldReceiver TVortaApi::holdReceiver() {
    std::lock_guard lock(receiverMutex_);
    return {receiver_, receiverGeneration_.load()};
}

// The temporary from receiver() lives until the end of the statement, so the receiver outlasts the
// callback even if that callback replaces it.
void TVortaApi::DoReceive(std::int32_t commandId, std::span<const std::uint8_t> body) {
    dispatch(settings_.flavour, commandId, body, receiver().get());
}

std::size_t TVortaApi::DoReceiveFrames(std::span<const std::uint8_t> bytes, const ReplyCodes& replies) {
    // The receiver is taken once for the run, and again only when it was replaced.
    HeldReceiver held = holdReceiver();
    // A frame whose command is in `replies` belongs to a waiting request, so the first predicate
    // ends the run there and does not let it be dispatched as an event.
    return forEachWholeFrameUntil(
        bytes, [&](std::int32_t commandId) { return replies.contains(commandId); },
        [&](std::int32_t commandId, std::span<const std::uint8_t> body) {
            // One atomic load for each frame takes the place of a lock. If the callback for one
            // frame calls setClientReceive(), the count goes from 4 to 5, say, and the next frame
            // already goes to the new receiver; until then `held` keeps the old one alive.
            if (held.generation != receiverGeneration_.load()) [[unlikely]]
                held = holdReceiver();
            dispatch(settings_.flavour, commandId, body, held.receiver.get());
        });
}

// A receiver that throws must not disturb the code that reports the change, so its exception ends
// here.
void TVortaApi::doConnectStatusChange(bool connected) {
    try {
        if (auto r = receiver()) r->ConnectState(connected);
    } catch (...) {
    }
}

} // namespace api
