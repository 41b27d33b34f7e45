#pragma once

// The messaging API: one object per server connection. Texts are GBK bytes,
// passed through untouched. Every operation may be called from any thread;
// the ones that wait for a reply fail at once when called from a callback
// (the receive thread would have to read that reply itself). Releasing the
// last reference ends the object's threads, also when it happens in a callback.

#include "api/core/ApiSettings.h"
#include "api/core/IClientReceive.h"
#include "api/wire/IInterface.h"

#include <cstdint>
#include <string>

namespace api {

// login: accepted, refused, failed (no connection, malformed reply), no reply in time.
constexpr std::int32_t kLoginAccepted = 1;
constexpr std::int32_t kLoginRefused = 0;
constexpr std::int32_t kLoginError = 4;
// The result of a request whose reply did not come in time, or whose
// connection was lost while it waited.
constexpr std::int32_t kReplyTimedOut = 100;
// changePassword: changed, old password wrong, failed.
constexpr std::int32_t kPasswordChanged = 0;
constexpr std::int32_t kPasswordWrong = 2;
constexpr std::int32_t kPasswordError = -1;

class IVortaApi : public IInterface {
public:
    virtual void setClientReceive(IClientReceive* receiver) = 0;
    virtual std::int32_t login(const std::string& eprId, const std::string& userId,
                               const std::string& password) = 0;
    // 0 when the frame went out, 1 when sending failed.
    virtual std::int32_t request2001() = 0;
    virtual std::int32_t reLogin() = 0;
    virtual std::int32_t getUserType() = 0;
    virtual std::int32_t getUnreadLeaveMsgCount() = 0;
    virtual std::string getLoginString1() = 0;
    virtual std::string getLoginString2() = 0;
    // 0 connected, 1 not.
    virtual std::int32_t getBindStatus() = 0;
    virtual void disconnect() = 0;
    // 0 success, 1 failure. Frames are numbered from 2 again afterwards, also
    // when the connection was open already.
    virtual std::int32_t connect() = 0;
    // False when the frame went out, true on any failure.
    virtual bool sendMsg(const std::string& eprId, const std::string& srcId, const std::string& destId,
                         const std::string& msg, std::int32_t msgType) = 0;
    // The senders below swallow every failure.
    virtual void askForChat(const std::string& eprId, const std::string& srcId, const std::string& destId,
                            const std::string& msg, std::int32_t kind) = 0;
    virtual void askForCall(const std::string& eprId, const std::string& srcId,
                            const std::string& destId) = 0;
    virtual void askForCallRep(const std::string& eprId, const std::string& srcId, const std::string& destId,
                               std::int32_t answer) = 0;
    virtual void sendTyping(const std::string& eprId, const std::string& srcId,
                            const std::string& destId) = 0;
    virtual void changeVisitorInfo(const std::string& eprId, const std::string& visitorId,
                                   const std::string& name, const std::string& remark) = 0;
    virtual void addBlackVisitor(const std::string& eprId, const std::string& visitorId,
                                 const std::string& reason) = 0;
    virtual void closeVisitorSession(const std::string& eprId, const std::string& userId,
                                     const std::string& visitorId, std::int32_t value) = 0;
    virtual void switchChat(const std::string& eprId, const std::string& userId, const std::string& nickname,
                            const std::string& targetUserId, const std::string& targetName,
                            const std::string& visitorId) = 0;
    virtual void setServer(const std::string& host, std::int32_t port) = 0;
    // Type 1 SOCKS 4, any other SOCKS 5.
    virtual void setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                          const std::string& userName, const std::string& password) = 0;
    virtual std::int32_t changePassword(const std::string& oldPassword, const std::string& newPassword) = 0;
    // The reply's first int32 (kReplyTimedOut without one); throws when the frame cannot be sent.
    virtual std::int32_t activeTest() = 0;
    // The last connect failed because the proxy refused the user name and
    // password (or took none of the sign-in methods offered).
    virtual bool proxyRefusedSignIn() = 0;

protected:
    ~IVortaApi() = default;
};

RefPtr<IVortaApi> NewVortaApi(const ApiSettings& settings = {});

} // namespace api
