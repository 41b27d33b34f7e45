/*
 * Declares an adapter between two interfaces that share the name IVortaApi. The class implements
 * the one in cortel, which the host calls with C strings and plain integers, and holds the one in
 * api through a counted pointer. The object is itself reference counted, so its holders share it
 * by count and do not delete it. Settings enter once, through the constructor; server, proxy and
 * receiver have setters of their own.
 */
#pragma once

// The library's API object: the host's IVortaApi over the API's library
// flavour, with C strings in and out and no exception let through.

#include "Cortel.h"
#include "api/core/IVortaApi.h"

namespace cortel {

class TLibraryApi final : public api::RefCount, public cortel::IVortaApi {
public:
    explicit TLibraryApi(const api::ApiSettings& settings);

    API_REFCOUNTED

    void setClientReceive(cortel::IClientReceive* receiver) override;
    std::int32_t login(const char* eprId, const char* userId, const char* password) override;
    std::int32_t request2001() override;
    std::int32_t reLogin() override;
    std::int32_t getUserType() override;
    std::int32_t getUnreadLeaveMsgCount() override;
    std::int32_t getBindStatus() override;
    void disconnect() override;
    std::int32_t connect() override;
    bool sendMsg(const char* eprId, const char* srcId, const char* destId, const char* msg,
                 std::int32_t msgType) override;
    // Returns nothing, as do the calls from here to setProxy, so the host cannot learn from the
    // call itself whether the request went out; sendMsg gives it a bool.
    void askForChat(const char* eprId, const char* srcId, const char* destId, const char* msg,
                    std::int32_t kind) override;
    void askForCall(const char* eprId, const char* srcId, const char* destId) override;
    void askForCallRep(const char* eprId, const char* srcId, const char* destId,
                       std::int32_t answer) override;
    void sendTyping(const char* eprId, const char* srcId, const char* destId) override;
    void changeVisitorInfo(const char* eprId, const char* visitorId, const char* name,
                           const char* remark) override;
    void addBlackVisitor(const char* eprId, const char* visitorId, const char* reason) override;
    void closeVisitorSession(const char* eprId, const char* userId, const char* visitorId,
                             std::int32_t value) override;
    void setServer(const char* host, std::int32_t port) override;
    void setProxy(std::int32_t proxyType, const char* host, std::int32_t port, const char* userName,
                  const char* password) override;
    std::int32_t changePassword(const char* oldPassword, const char* newPassword) override;
    std::int32_t activeTest() override;

private:
    // Qualified with api:: on purpose: inside this namespace a bare IVortaApi would mean the
    // interface this class implements.
    api::RefPtr<api::IVortaApi> api_;
};

} // namespace cortel
