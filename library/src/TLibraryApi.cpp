/*
 * Passes the host's calls on to the inner object api_. Texts are turned into strings of the
 * library's own, numbers go through unchanged, and every forwarded call runs inside guarded. Where
 * an operation has a result, an exception becomes the value that stands for failure in that
 * operation; where it has none, the exception is dropped and the host is told nothing.
 */
#include "library/src/TLibraryApi.h"

#include "library/src/Boundary.h"
#include "library/src/TReceiverBridge.h"

namespace cortel {

namespace {

// What activeTest gives when the call throws, apart from 100 for a reply that did not come in
// time.
constexpr std::int32_t kUnsent = -1;

} // namespace

// An exception here leaves the constructor; the exported NewVortaApi catches it and stores null.
TLibraryApi::TLibraryApi(const api::ApiSettings& settings) : api_(api::NewVortaApi(settings)) {}

void TLibraryApi::setClientReceive(cortel::IClientReceive* receiver) {
    guarded([&] {
        // Holds the new bridge during the call, so it is not leaked if setting it throws. This
        // reference ends with the lambda, and the bridge then lives on only through references
        // taken elsewhere.
        api::RefPtr<api::IClientReceive> bridge;
        // A null receiver gets no bridge, so null is what reaches api_.
        if (receiver) bridge = api::RefPtr<api::IClientReceive>(new TReceiverBridge(*receiver));
        api_->setClientReceive(bridge.get());
    });
}

std::int32_t TLibraryApi::login(const char* eprId, const char* userId, const char* password) {
    // The texts are converted inside the lambda, so running out of memory while copying them also
    // ends as a failed login.
    return guarded(api::kLoginError,
                   [&] { return api_->login(textArg(eprId), textArg(userId), textArg(password)); });
}

std::int32_t TLibraryApi::request2001() {
    // 0 would mean that the frame went out, so an exception has to give 1.
    return guarded(1, [&] { return api_->request2001(); });
}

std::int32_t TLibraryApi::reLogin() {
    return guarded(api::kLoginError, [&] { return api_->reLogin(); });
}

std::int32_t TLibraryApi::getUserType() {
    // A 0 from an exception cannot be told from a user type that really is 0.
    return guarded(0, [&] { return api_->getUserType(); });
}

std::int32_t TLibraryApi::getUnreadLeaveMsgCount() {
    return guarded(0, [&] { return api_->getUnreadLeaveMsgCount(); });
}

std::int32_t TLibraryApi::getBindStatus() {
    // An exception reads as not connected, because 0 stands for a live connection.
    return guarded(1, [&] { return api_->getBindStatus(); });
}

void TLibraryApi::disconnect() {
    guarded([&] { api_->disconnect(); });
}

std::int32_t TLibraryApi::connect() {
    // The result counts the same way as in getBindStatus: 0 is success, 1 failure.
    return guarded(1, [&] { return api_->connect(); });
}

bool TLibraryApi::sendMsg(const char* eprId, const char* srcId, const char* destId, const char* msg,
                          std::int32_t msgType) {
    // True means not sent here, so the fallback is true; false would report a lost message as
    // delivered to the connection.
    return guarded(true, [&] {
        return api_->sendMsg(textArg(eprId), textArg(srcId), textArg(destId), textArg(msg), msgType);
    });
}

void TLibraryApi::askForChat(const char* eprId, const char* srcId, const char* destId, const char* msg,
                             std::int32_t kind) {
    // If one of the copies fails, api_ is not called at all, so no request goes out with only some
    // of its texts.
    guarded([&] { api_->askForChat(textArg(eprId), textArg(srcId), textArg(destId), textArg(msg), kind); });
}

void TLibraryApi::askForCall(const char* eprId, const char* srcId, const char* destId) {
    guarded([&] { api_->askForCall(textArg(eprId), textArg(srcId), textArg(destId)); });
}

void TLibraryApi::askForCallRep(const char* eprId, const char* srcId, const char* destId,
                                std::int32_t answer) {
    guarded([&] { api_->askForCallRep(textArg(eprId), textArg(srcId), textArg(destId), answer); });
}

void TLibraryApi::sendTyping(const char* eprId, const char* srcId, const char* destId) {
    guarded([&] { api_->sendTyping(textArg(eprId), textArg(srcId), textArg(destId)); });
}

void TLibraryApi::changeVisitorInfo(const char* eprId, const char* visitorId, const char* name,
                                    const char* remark) {
    guarded(
        [&] { api_->changeVisitorInfo(textArg(eprId), textArg(visitorId), textArg(name), textArg(remark)); });
}

void TLibraryApi::addBlackVisitor(const char* eprId, const char* visitorId, const char* reason) {
    guarded([&] { api_->addBlackVisitor(textArg(eprId), textArg(visitorId), textArg(reason)); });
}

void TLibraryApi::closeVisitorSession(const char* eprId, const char* userId, const char* visitorId,
                                      std::int32_t value) {
    // A null ID is passed on as an empty string and not rejected here; the same holds for the
    // other senders.
    guarded([&] { api_->closeVisitorSession(textArg(eprId), textArg(userId), textArg(visitorId), value); });
}

void TLibraryApi::setServer(const char* host, std::int32_t port) {
    guarded([&] { api_->setServer(textArg(host), port); });
}

void TLibraryApi::setProxy(std::int32_t proxyType, const char* host, std::int32_t port, const char* userName,
                           const char* password) {
    // The proxy type is not checked here; api_ receives whatever number the host gave.
    guarded([&] { api_->setProxy(proxyType, textArg(host), port, textArg(userName), textArg(password)); });
}

std::int32_t TLibraryApi::changePassword(const char* oldPassword, const char* newPassword) {
    // An exception gives the general failure code, so the host does not take it for a wrong old
    // password.
    return guarded(api::kPasswordError,
                   [&] { return api_->changePassword(textArg(oldPassword), textArg(newPassword)); });
}

std::int32_t TLibraryApi::activeTest() {
    return guarded(kUnsent, [&] { return api_->activeTest(); });
}

} // namespace cortel
