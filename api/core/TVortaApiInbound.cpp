// Server frames that no request waits for: decoded by command code and
// reported to the receiver, texts as views into the body where it was read.
// A malformed body ends the handling of its frame and nothing else.

#include "api/core/TVortaApi.h"
#include "api/wire/Commands.h"
#include "api/wire/WireReader.h"

#include <utility>

namespace api {

namespace {

// The smallest encoding of one TEprUser: two empty strings and the flag.
constexpr std::size_t kMinUserSize = 4 + 4 + 4;

// What a receive thread holds between frames (a thread serves one API object).
struct HeldReceiver {
    const TVortaApi* owner = nullptr;
    std::uint64_t generation = 0;
    RefPtr<IClientReceive> receiver;
};

thread_local HeldReceiver tHeld;

} // namespace

TVortaApi::Handler TVortaApi::handlerFor(std::int32_t commandId) {
    switch (commandId) {
    case CMD_BEGIN_CHAT:
        return &TVortaApi::doBeginChat;
    case CMD_ASK_FOR_CHAT:
        return &TVortaApi::doAskForChat;
    case CMD_MSG:
        return &TVortaApi::getMsg;
    case CMD_VISITOR_LOGIN:
        return &TVortaApi::doVisitorLogin;
    case CMD_KICKED_OFF:
        return &TVortaApi::doKickedOff;
    case CMD_VISITOR_OFF_CHAT:
        return &TVortaApi::doVisitorOffChat;
    case CMD_VISITOR_OFF_LINE:
        return &TVortaApi::doVisitorOffLine;
    case CMD_TYPING:
        return &TVortaApi::doVisitorTyping;
    case CMD_VISITOR_LAST_CHAT:
        return &TVortaApi::doVisitorLastChat;
    case CMD_LOAD_USER:
        return &TVortaApi::doLoadUser;
    case CMD_USER_LOGIN:
        return &TVortaApi::doUserLogin;
    case CMD_USER_LOGOUT:
        return &TVortaApi::doUserLogout;
    case CMD_ASK_FOR_CALL:
        return &TVortaApi::doAskForCall;
    case CMD_ASK_FOR_CHAT_RESP:
        return &TVortaApi::doAskForChatRep;
    case CMD_ASK_FOR_CALL_RESP:
        return &TVortaApi::doAskForCallRep;
    default:
        return nullptr;
    }
}

inline IClientReceive* TVortaApi::heldReceiver() {
    if (tHeld.owner == this && tHeld.generation == receiverGeneration_.load()) [[likely]]
        return tHeld.receiver.get();
    return holdReceiver();
}

IClientReceive* TVortaApi::holdReceiver() {
    std::lock_guard lock(receiverMutex_);
    tHeld.owner = this;
    tHeld.generation = receiverGeneration_.load();
    tHeld.receiver = receiver_;
    return tHeld.receiver.get();
}

void TVortaApi::receiveIdle() {
    tHeld = HeldReceiver();
}

void TVortaApi::DoReceive(std::int32_t commandId, std::span<const std::uint8_t> body) {
    // Chat messages, the bulk of the traffic, are found without the search.
    Handler handler = commandId == CMD_MSG ? &TVortaApi::getMsg : handlerFor(commandId);
    if (!handler) return;
    // Off a receive thread (a direct call) the receiver is held for this frame only.
    RefPtr<IClientReceive> heldForCall;
    IClientReceive* receiver =
        network_.onReceiveThread() ? heldReceiver() : (heldForCall = this->receiver()).get();
    try {
        (this->*handler)(WireReader(body), receiver);
    } catch (...) {
        // Malformed body or a failing receiver: this frame is done.
    }
}

void TVortaApi::doConnectStatusChange(bool connected) {
    try {
        if (auto r = receiver()) r->ConnectState(connected);
    } catch (...) {
    }
}

void TVortaApi::doBeginChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    if (receiver) receiver->VisitorChatting(visitorId, eprUserId);
}

void TVortaApi::doAskForChat(WireReader body, IClientReceive* receiver) {
    std::string_view eprUserId = body.readStringView();
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->ChatRequested(eprUserId, visitorId);
}

void TVortaApi::getMsg(WireReader body, IClientReceive* receiver) {
    std::string_view eprId = body.readStringView();
    std::string_view srcId = body.readStringView();
    std::string_view destId = body.readStringView();
    std::string_view msg = body.readStringView();
    std::int32_t msgType = body.readInt();
    if (receiver) receiver->RecvMessage(eprId, srcId, destId, msg, msgType);
}

void TVortaApi::doVisitorLogin(WireReader body, IClientReceive* receiver) {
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
    std::int32_t visitCount = settings_.flavour == ApiFlavour::Client ? body.readInt() : 0;
    if (receiver)
        receiver->NewVisitor(visitorId, name, ip, address, fromURL, toURL, pageTitle, remark, loginTime,
                             extra, visitCount);
}

void TVortaApi::doKickedOff(WireReader /*body: ignored*/, IClientReceive* receiver) {
    if (receiver) receiver->KickedOff();
}

void TVortaApi::doVisitorOffChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->VisitorClosedChat(visitorId);
}

void TVortaApi::doVisitorOffLine(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    if (receiver) receiver->VisitorLeft(visitorId);
}

void TVortaApi::doVisitorTyping(WireReader body, IClientReceive* receiver) {
    body.readStringView(); // not passed on
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    std::string_view text =
        settings_.flavour == ApiFlavour::Client ? body.readStringView() : std::string_view();
    if (receiver) receiver->VisitorTyping(visitorId, eprUserId, text);
}

void TVortaApi::doVisitorLastChat(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::string_view eprUserId = body.readStringView();
    std::string_view chatDate = body.readStringView();
    std::string_view chatMsg = body.readStringView();
    if (receiver) receiver->LastChat(visitorId, eprUserId, chatDate, chatMsg);
}

void TVortaApi::doLoadUser(WireReader body, IClientReceive* receiver) {
    std::int32_t count = body.readInt();
    if (count < 0 || static_cast<std::size_t>(count) > body.remaining() / kMinUserSize)
        throw EReadError("user count " + std::to_string(count) + " does not fit the body");
    std::vector<TEprUser> users;
    users.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        TEprUser user;
        user.UserID = body.readString();
        user.UserName = body.readString();
        user.Online = body.readInt();
        users.push_back(std::move(user));
    }
    if (receiver) receiver->UserList(std::move(users));
}

void TVortaApi::doUserLogin(WireReader body, IClientReceive* receiver) {
    std::string_view userId = body.readStringView();
    std::string_view userName = body.readStringView();
    if (receiver) receiver->UserOnline(userId, userName);
}

void TVortaApi::doUserLogout(WireReader body, IClientReceive* receiver) {
    std::string_view userId = body.readStringView();
    std::string_view userName = body.readStringView();
    if (receiver) receiver->UserOffline(userId, userName);
}

void TVortaApi::doAskForCall(WireReader body, IClientReceive* receiver) {
    std::string_view first = body.readStringView();
    std::string_view src = body.readStringView();
    std::string_view dest = body.readStringView();
    if (receiver) receiver->VoiceRequest(first, src, dest);
}

void TVortaApi::doAskForChatRep(WireReader body, IClientReceive* receiver) {
    std::string_view visitorId = body.readStringView();
    std::int32_t answer = body.readInt();
    if (receiver) receiver->AskForChatReply(visitorId, answer);
}

void TVortaApi::doAskForCallRep(WireReader body, IClientReceive* receiver) {
    std::string_view first = body.readStringView();
    std::string_view src = body.readStringView();
    std::string_view dest = body.readStringView();
    std::int32_t answer = body.readInt();
    if (receiver) receiver->VoiceAnswer(first, src, dest, answer);
}

} // namespace api
