#pragma once

// The messaging API's receiver in the client. Every callback, raised on the
// API's receive thread, becomes an owned record posted to the window thread
// in arrival order; posting never waits for the window thread, so replies the
// window thread waits for are still read. A callback raised on the window
// thread itself is handled at once. Without a handler nothing is posted, and
// what was posted for a handler that has gone since is dropped.

#include "IMainWindowHandlers.h"
#include "api/core/IVortaApi.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::ui {
class Application;
}

namespace client {

class TCallbackBridge final : public api::IClientReceive {
public:
    // Created on the window thread; the application outlives the bridge, and
    // `api` is the object that reports to it.
    TCallbackBridge(platform::ui::Application& app, api::IVortaApi& api);
    ~TCallbackBridge();
    TCallbackBridge(const TCallbackBridge&) = delete;
    TCallbackBridge& operator=(const TCallbackBridge&) = delete;

    // The main window sets itself when it is created and nullptr when it
    // goes. Window thread only.
    void SetHandler(IMainWindowHandlers* handler);

    // Not counted: the data module owns the bridge.
    void addRef() override {}
    void release() override {}

    void RecvMessage(const std::string& eprId, const std::string& srcId, const std::string& destId,
                     const std::string& msg, std::int32_t msgType) override;
    void NewVisitor(const std::string& visitorId, const std::string& name, const std::string& ip,
                    const std::string& address, const std::string& fromURL, const std::string& toURL,
                    const std::string& pageTitle, const std::string& remark, const std::string& loginTime,
                    const std::string& extra, std::int32_t visitCount) override;
    // Disconnects first: the server has let another login take this one's place.
    void KickedOff() override;
    void VisitorClosedChat(const std::string& visitorId) override;
    void VisitorLeft(const std::string& visitorId) override;
    void ChatRequested(const std::string& EprUserID, const std::string& visitorId) override;
    // Nothing to do.
    void AskForChatReply(const std::string& visitorId, std::int32_t answer) override;
    void VoiceRequest(const std::string& first, const std::string& src, const std::string& dest) override;
    void VoiceAnswer(const std::string& first, const std::string& src, const std::string& dest,
                     std::int32_t answer) override;
    void VisitorChatting(const std::string& visitorId, const std::string& eprUserId) override;
    void VisitorTyping(const std::string& visitorId, const std::string& eprUserId,
                       const std::string& text) override;
    void LastChat(const std::string& visitorId, const std::string& eprUserId, const std::string& chatDate,
                  const std::string& chatMsg) override;
    void UserList(std::vector<api::TEprUser> users) override;
    void UserOnline(const std::string& userId, const std::string& UserName) override;
    void UserOffline(const std::string& userId, const std::string& UserName) override;
    void ConnectState(bool connected) override;

private:
    class Gate;
    using Call = std::function<void(IMainWindowHandlers&)>;

    void handOver(Call call);
    void handOverStatus(const std::string& visitorId, const std::string& userId, VisitorStatus status);

    platform::ui::Application& app_;
    api::IVortaApi& api_;
    const std::thread::id windowThread_;
    const std::shared_ptr<Gate> gate_;
};

} // namespace client
