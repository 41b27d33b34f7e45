#pragma once

// libCortel.so: the messaging API for other programs.
//
// Link with the library (or dlopen it and look up the two functions at the
// end), create an API object with NewVortaApi, give it your IClientReceive,
// then setServer, connect and login.
//
// At the boundary:
// - Every interface starts with addRef and release. An object frees itself
//   when its last reference is released, on whichever side that happens.
// - Texts are NUL-terminated GBK bytes. The library reads a text only during
//   the call that passes it; a text handed to a callback, or returned by an
//   IEprUserList, lives as long as that call or that list: copy what you keep.
//   A null text counts as empty.
// - No operation lets an exception out, and an exception thrown by a callback
//   stays in the library: failures come back as results.
// - Callbacks run on the library's threads, one at a time, mostly on its
//   receive thread in the order the frames arrive. A callback must not wait
//   for a reply (login, reLogin, request2001, changePassword, activeTest):
//   such a call fails at once there. Releasing the API from a callback is fine.

#include <cstddef>
#include <cstdint>

namespace cortel {

class IInterface {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;

protected:
    ~IInterface() = default;
};

// The enterprise's colleagues, in the order the server sent them.
class IEprUserList : public IInterface {
public:
    virtual std::int32_t getCount() = 0;
    // An index out of range gives null (0 for getOnline).
    virtual const char* getUserID(std::int32_t index) = 0;
    virtual const char* getUserName(std::int32_t index) = 0;
    // 1 online, 0 offline.
    virtual std::int32_t getOnline(std::int32_t index) = 0;

protected:
    ~IEprUserList() = default;
};

// Implemented by the host. The library holds one reference from
// setClientReceive until the receiver is replaced or the API object is freed,
// and may release it on any of its threads.
class IClientReceive : public IInterface {
public:
    virtual void RecvMessage(const char* eprId, const char* srcId, const char* destId, const char* msg,
                             std::int32_t msgType) = 0;
    virtual void NewVisitor(const char* visitorId, const char* name, const char* ip, const char* address,
                            const char* fromURL, const char* toURL, const char* pageTitle, const char* remark,
                            const char* loginTime, const char* extra) = 0;
    // Logged in elsewhere.
    virtual void KickedOff() = 0;
    virtual void VisitorClosedChat(const char* visitorId) = 0;
    virtual void VisitorLeft(const char* visitorId) = 0;
    virtual void ChatRequested(const char* EprUserID, const char* visitorId) = 0;
    virtual void AskForChatReply(const char* visitorId, std::int32_t answer) = 0;
    virtual void VoiceRequest(const char* first, const char* src, const char* dest) = 0;
    virtual void VoiceAnswer(const char* first, const char* src, const char* dest, std::int32_t answer) = 0;
    virtual void VisitorChatting(const char* visitorId, const char* eprUserId) = 0;
    virtual void VisitorTyping(const char* visitorId, const char* eprUserId) = 0;
    virtual void LastChat(const char* visitorId, const char* eprUserId, const char* chatDate,
                          const char* chatMsg) = 0;
    // addRef the list to keep it past the call.
    virtual void UserList(IEprUserList* users) = 0;
    virtual void UserOnline(const char* userId, const char* UserName) = 0;
    virtual void UserOffline(const char* userId, const char* UserName) = 0;
    // Every status report of the connection, with the flag as it then stands:
    // resolving and connecting false, connected true, disconnecting true,
    // disconnected false.
    virtual void ConnectState(bool connected) = 0;

protected:
    ~IClientReceive() = default;
};

// One connection to the message server. Every operation may be called from
// any thread.
class IVortaApi : public IInterface {
public:
    virtual void setClientReceive(IClientReceive* receiver) = 0;
    // 1 accepted (the heartbeat starts one interval later), 0 refused,
    // 4 failed (no connection, malformed reply), 100 no reply in time, or
    // whatever else the server answered.
    virtual std::int32_t login(const char* eprId, const char* userId, const char* password) = 0;
    // 0 when the frame went out, 1 when it could not be sent.
    virtual std::int32_t request2001() = 0;
    // login with the enterprise ID, user ID and password of the last accepted login.
    virtual std::int32_t reLogin() = 0;
    // Of the last login reply.
    virtual std::int32_t getUserType() = 0;
    virtual std::int32_t getUnreadLeaveMsgCount() = 0;
    // 0 connected, 1 not.
    virtual std::int32_t getBindStatus() = 0;
    // Also pauses the heartbeat until the next accepted login.
    virtual void disconnect() = 0;
    // To the server of setServer: 0 connected, 1 failed.
    virtual std::int32_t connect() = 0;
    // False when the frame went out, true when it could not be sent. A send that
    // the server does not take within the connect time-out closes the connection.
    virtual bool sendMsg(const char* eprId, const char* srcId, const char* destId, const char* msg,
                         std::int32_t msgType) = 0;
    // The senders below report nothing; a frame that cannot be sent is dropped.
    virtual void askForChat(const char* eprId, const char* srcId, const char* destId, const char* msg,
                            std::int32_t kind) = 0;
    virtual void askForCall(const char* eprId, const char* srcId, const char* destId) = 0;
    virtual void askForCallRep(const char* eprId, const char* srcId, const char* destId,
                               std::int32_t answer) = 0;
    virtual void sendTyping(const char* eprId, const char* srcId, const char* destId) = 0;
    virtual void changeVisitorInfo(const char* eprId, const char* visitorId, const char* name,
                                   const char* remark) = 0;
    virtual void addBlackVisitor(const char* eprId, const char* visitorId, const char* reason) = 0;
    virtual void closeVisitorSession(const char* eprId, const char* userId, const char* visitorId,
                                     std::int32_t value) = 0;
    virtual void setServer(const char* host, std::int32_t port) = 0;
    // Type 1 SOCKS 4, any other SOCKS 5; for every later connect.
    virtual void setProxy(std::int32_t proxyType, const char* host, std::int32_t port, const char* userName,
                          const char* password) = 0;
    // 0 changed, 2 old password wrong, 100 no reply in time, -1 failed.
    virtual std::int32_t changePassword(const char* oldPassword, const char* newPassword) = 0;
    // The server's answer, 100 without one in time, -1 when the frame could not be sent.
    virtual std::int32_t activeTest() = 0;

protected:
    ~IVortaApi() = default;
};

// MD5Encode writes 32 lower-case hexadecimal digits and a NUL.
constexpr std::size_t kMd5HexSize = 33;

using NewVortaApiProc = void (*)(IVortaApi** api);
using MD5EncodeProc = void (*)(char* result, const char* input);

} // namespace cortel

extern "C" {

// Stores a new API object, with one reference, in *api (null when it cannot
// be created). *api must be null or hold an interface: that one is released.
__attribute__((visibility("default"))) void NewVortaApi(cortel::IVortaApi** api);

// The MD5 digest of the input's bytes into result, which holds kMd5HexSize chars.
__attribute__((visibility("default"))) void MD5Encode(char* result, const char* input);
}
