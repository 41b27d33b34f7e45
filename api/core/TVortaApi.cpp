/*
 * Turns API calls into framed commands to the server and, where a call needs an answer, waits for
 * the reply and unpacks it. A request writes its fields into a package, buildFrame() puts the
 * header in front, and SendStream() or SendStreamSyn() hands the result to network_. An accepted
 * login saves its credentials for reLogin() and changePassword(). The server address, the login
 * data and the receiver each have their own mutex, and none of them is held while a frame is sent
 * or a reply awaited. setServer() has to come before connect(), which otherwise uses an empty host
 * and port 0.
 */
#include "api/core/TVortaApi.h"

#include "api/wire/Commands.h"
#include "api/wire/IDataPackage.h"
#include "platform/text/Gbk.h"

#include <thread>

namespace api {

namespace {

constexpr std::int32_t kMaxSeqId = 999999999;

// The C++ type of an argument picks its form on the wire, so changing a parameter type in a
// request below changes the body that is sent.
void writeField(IDataPackage& body, const std::string& text) {
    body.writeString(text);
}
void writeField(IDataPackage& body, std::int32_t value) {
    body.writeInt(value);
}

} // namespace

RefPtr<IVortaApi> NewVortaApi(const ApiSettings& settings) {
    return RefPtr<IVortaApi>(new TVortaApi(settings));
}

// network_ and heartbeat_ receive *this before construction ends. They are declared last in the
// class, so the members they can reach through it are already built.
TVortaApi::TVortaApi(const ApiSettings& settings)
    : settings_(settings), network_(*this, settings.timings.connect, settings.timings.send, settings.clock),
      heartbeat_(network_, *this, settings.timings, settings.clock, settings.flavour == ApiFlavour::Library) {
}

// Both are stopped here, while every member still exists, because they call back into this object.
TVortaApi::~TVortaApi() {
    network_.close();
    heartbeat_.stop();
}

void TVortaApi::destroy() {
    if (network_.onReceiveThread() || heartbeat_.isCurrentThread())
        std::thread([this] { delete this; }).detach();
    else
        delete this;
}

// Lock-free, as several threads may send at once: a failed exchange reloads `current` and the loop
// computes again, so two callers never take the same step. Zero is skipped on the wrap: 41 gives
// 42, and 999999999 gives 1.
std::int32_t TVortaApi::nextSeqId() {
    std::int32_t current = seqId_.load();
    std::int32_t next;
    do
        next = current >= kMaxSeqId ? 1 : current + 1;
    while (!seqId_.compare_exchange_weak(current, next));
    return next;
}

// The length field counts the header as well as the body, so it must be computed from the finished
// body. Each call uses up a sequence number, even if the frame is then not sent.
ByteStream TVortaApi::buildFrame(std::int32_t commandId, IDataPackage& body) {
    auto header = NewDataPackage();
    header->writeInt(body.getSize() + static_cast<std::int32_t>(kClientHeaderSize));
    header->writeInt(kClientHeaderConstant);
    header->writeInt(commandId);
    header->writeInt(nextSeqId());
    ByteStream frame;
    header->saveToStream(frame);
    body.saveToStream(frame);
    return frame;
}

// The frame is built inside the callback, so its sequence number is taken when network_ asks for
// the frame and not when the request is made.
void TVortaApi::SendStream(std::int32_t commandId, IDataPackage& body) {
    network_.send([&] { return buildFrame(commandId, body); });
}

RefPtr<IDataPackage> TVortaApi::SendStreamSyn(std::int32_t commandId, std::int32_t replyCode,
                                              std::chrono::milliseconds timeout, IDataPackage& body) {
    std::optional<ByteStream> reply = network_.SendStreamSyn(
        replyCode, [&] { return buildFrame(commandId, body); }, timeout);
    if (!reply) return nullptr;
    auto package = NewDataPackage();
    package->loadFromStream(*reply);
    package->reset();
    return package;
}

// The comma fold writes the fields strictly from left to right, so the argument order of a call is
// the field order of the body. Every exception becomes false, which noexcept requires.
template <class... Fields>
bool TVortaApi::sendFields(std::int32_t commandId, const Fields&... fields) noexcept {
    try {
        auto body = NewDataPackage();
        (writeField(*body, fields), ...);
        SendStream(commandId, *body);
        return true;
    } catch (...) {
        return false;
    }
}

// Upper-case hex MD5 of the user ID directly followed by the password, with no separator: "ann"
// and "x1" are hashed as "annx1".
std::string TVortaApi::digest(const std::string& userId, const std::string& password) const {
    return platform::text::asciiUpper(md5_.MD5Hex(userId + password));
}

// The count changes under the same lock as the receiver, which lets DoReceiveFrames() notice a
// replacement without locking for every frame. With a null receiver, frames are still decoded but
// nothing is reported.
void TVortaApi::setClientReceive(IClientReceive* receiver) {
    std::lock_guard lock(receiverMutex_);
    receiver_ = RefPtr<IClientReceive>(receiver);
    receiverGeneration_.fetch_add(1);
}

// Hands out a reference of its own, so that callbacks run without the lock and may themselves call
// setClientReceive().
RefPtr<IClientReceive> TVortaApi::receiver() {
    std::lock_guard lock(receiverMutex_);
    return receiver_;
}

std::int32_t TVortaApi::login(const std::string& eprId, const std::string& userId,
                              const std::string& password) {
    try {
        auto body = NewDataPackage();
        body->writeString(platform::text::asciiLower(eprId));
        body->writeString(platform::text::asciiLower(userId));
        // The digest uses the user ID as the caller wrote it, while the field before it is sent in
        // lower case.
        body->writeString(digest(userId, password));
        auto reply = SendStreamSyn(CMD_LOGIN, CMD_LOGIN_RESP, settings_.timings.loginWait, *body);
        if (!reply) return kReplyTimedOut;
        std::int32_t result = reply->readInt();
        std::int32_t userType = reply->readInt();
        std::int32_t unread = reply->readInt();
        std::string text1, text2;
        if (settings_.flavour == ApiFlavour::Client) {
            text1 = reply->readString();
            text2 = reply->readString();
        }
        {
            // The whole reply has been read by now, so a truncated one ends in kLoginError with
            // the stored state untouched. User type, count and texts are stored for a refused
            // login too; the credentials change only on an accepted one.
            std::lock_guard lock(loginMutex_);
            userType_ = userType;
            unreadLeaveMsgCount_ = unread;
            loginString1_ = std::move(text1);
            loginString2_ = std::move(text2);
            if (result == kLoginAccepted) {
                eprId_ = eprId;
                userId_ = userId;
                password_ = password;
            }
        }
        // The heartbeat's own re-login must not undo a pause made meanwhile.
        if (result == kLoginAccepted && settings_.flavour == ApiFlavour::Library &&
            !heartbeat_.isCurrentThread())
            heartbeat_.resume();
        return result;
    } catch (...) {
        return kLoginError;
    }
}

// The content of the reply is not looked at: 0 also covers a wait that timed out, and 1 means that
// an exception ended the request.
std::int32_t TVortaApi::request2001() {
    try {
        auto body = NewDataPackage();
        SendStreamSyn(CMD_2001, CMD_2001_RESP, settings_.timings.request2001Wait, *body);
        return 0;
    } catch (...) {
        return 1;
    }
}

bool TVortaApi::hasSavedLogin() {
    std::lock_guard lock(loginMutex_);
    return !eprId_.empty() && !userId_.empty() && !password_.empty();
}

// Works on copies because login() locks loginMutex_ itself, and a std::mutex must not be locked
// twice by one thread. Without saved credentials the Client flavour returns 0 and sends nothing,
// while the Library flavour still sends the login with what it has.
std::int32_t TVortaApi::reLogin() {
    std::string eprId, userId, password;
    {
        std::lock_guard lock(loginMutex_);
        eprId = eprId_;
        userId = userId_;
        password = password_;
    }
    bool saved = !eprId.empty() && !userId.empty() && !password.empty();
    if (!saved && settings_.flavour == ApiFlavour::Client) return 0;
    return login(eprId, userId, password);
}

std::int32_t TVortaApi::getUserType() {
    std::lock_guard lock(loginMutex_);
    return userType_;
}

std::int32_t TVortaApi::getUnreadLeaveMsgCount() {
    std::lock_guard lock(loginMutex_);
    return unreadLeaveMsgCount_;
}

// The copy is made before the lock is released, so a login on the heartbeat thread cannot change
// the text while it is read.
std::string TVortaApi::getLoginString1() {
    std::lock_guard lock(loginMutex_);
    return loginString1_;
}

std::string TVortaApi::getLoginString2() {
    std::lock_guard lock(loginMutex_);
    return loginString2_;
}

// 0 means connected and 1 not, the same sense as the result of connect().
std::int32_t TVortaApi::getBindStatus() {
    return network_.connected() ? 0 : 1;
}

void TVortaApi::disconnect() {
    // Paused first, so that the heartbeat does not bring back the connection that is about to be
    // dropped.
    heartbeat_.pause();
    network_.disconnect();
}

std::int32_t TVortaApi::connect() {
    std::string host;
    std::int32_t port;
    {
        // Host and port are copied as a pair, and the lock is gone before connecting, so
        // setServer() never waits for a slow connection attempt.
        std::lock_guard lock(serverMutex_);
        host = host_;
        port = port_;
    }
    // Also on a connection that is open already; the heartbeat's reconnects
    // go on counting.
    seqId_ = 1;
    return network_.connect(host, port) ? 0 : 1;
}

// The result is inverted: false means the frame was handed over, true that building or sending it
// failed.
bool TVortaApi::sendMsg(const std::string& eprId, const std::string& srcId, const std::string& destId,
                        const std::string& msg, std::int32_t msgType) {
    return !sendFields(CMD_MSG, eprId, srcId, destId, msg, msgType);
}

// Like the other requests without a result below, this one drops what sendFields() returns, so the
// caller does not learn of a failed send.
void TVortaApi::askForChat(const std::string& eprId, const std::string& srcId, const std::string& destId,
                           const std::string& msg, std::int32_t kind) {
    sendFields(CMD_ASK_FOR_CHAT, eprId, srcId, destId, msg, kind);
}

void TVortaApi::askForCall(const std::string& eprId, const std::string& srcId, const std::string& destId) {
    sendFields(CMD_ASK_FOR_CALL, eprId, srcId, destId);
}

// Same layout as the inbound answer that doAskForCallRep() decodes: three texts, then the value.
void TVortaApi::askForCallRep(const std::string& eprId, const std::string& srcId, const std::string& destId,
                              std::int32_t answer) {
    sendFields(CMD_ASK_FOR_CALL_RESP, eprId, srcId, destId, answer);
}

void TVortaApi::sendTyping(const std::string& eprId, const std::string& srcId, const std::string& destId) {
    sendFields(CMD_TYPING, eprId, srcId, destId);
}

void TVortaApi::changeVisitorInfo(const std::string& eprId, const std::string& visitorId,
                                  const std::string& name, const std::string& remark) {
    sendFields(CMD_CHANGE_VISITOR_INFO, eprId, visitorId, name, remark);
}

void TVortaApi::addBlackVisitor(const std::string& eprId, const std::string& visitorId,
                                const std::string& reason) {
    sendFields(CMD_ADD_BLACK_VISITOR, eprId, visitorId, reason);
}

void TVortaApi::closeVisitorSession(const std::string& eprId, const std::string& userId,
                                    const std::string& visitorId, std::int32_t value) {
    sendFields(CMD_CLOSE_VISITOR_SESSION, eprId, userId, visitorId, value);
}

void TVortaApi::switchChat(const std::string& eprId, const std::string& userId, const std::string& nickname,
                           const std::string& targetUserId, const std::string& targetName,
                           const std::string& visitorId) {
    sendFields(CMD_SWITCH_CHAT, eprId, userId, nickname, targetUserId, targetName, visitorId);
}

// Takes effect at the next connect(); a connection that is open stays where it is.
void TVortaApi::setServer(const std::string& host, std::int32_t port) {
    std::lock_guard lock(serverMutex_);
    host_ = host;
    port_ = port;
}

void TVortaApi::setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                         const std::string& userName, const std::string& password) {
    network_.setProxy(proxyType, host, port, userName, password);
}

std::int32_t TVortaApi::changePassword(const std::string& oldPassword, const std::string& newPassword) {
    try {
        // Both digests need the user ID of the saved login, because the caller passes only the
        // passwords.
        std::string userId;
        {
            std::lock_guard lock(loginMutex_);
            userId = userId_;
        }
        auto body = NewDataPackage();
        body->writeString(digest(userId, oldPassword));
        body->writeString(digest(userId, newPassword));
        body->writeString(newPassword);
        auto reply = SendStreamSyn(CMD_CHANGE_PASSWORD, CMD_CHANGE_PASSWORD_RESP,
                                   settings_.timings.changePasswordWait, *body);
        if (!reply) return kReplyTimedOut;
        std::int32_t result = reply->readInt();
        if (result == kPasswordChanged) {
            // So that a later automatic login uses the password that now holds.
            std::lock_guard lock(loginMutex_);
            password_ = newPassword;
        }
        return result;
    } catch (...) {
        return kPasswordError;
    }
}

// Unlike the other requests, this one lets exceptions from building and sending through. The
// caller can thus tell a failed send (exception) from a missing answer (kReplyTimedOut).
std::int32_t TVortaApi::activeTest() {
    auto body = NewDataPackage();
    auto reply =
        SendStreamSyn(CMD_ACTIVE_TEST, CMD_ACTIVE_TEST_RESP, settings_.timings.activeTestWait, *body);
    if (!reply) return kReplyTimedOut;
    try {
        return reply->readInt();
    } catch (const EReadError&) {
        // An answer without its value still proves the connection: report it
        // like a missing one rather than as a failure to send.
        return kReplyTimedOut;
    }
}

bool TVortaApi::proxyRefusedSignIn() {
    return network_.proxyRefusedSignIn();
}

} // namespace api
