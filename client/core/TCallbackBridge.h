#pragma once

// The messaging API's receiver in the client. Every callback, raised on the
// API's receive thread, becomes an owned record (its texts copied out of the
// receive buffer they point into) posted to the window thread in arrival
// order; posting never waits for the window thread, so replies the window
// thread waits for are still read. A callback raised on the window thread
// itself is handled at once. Without a handler nothing is posted, and what
// was posted for a handler that has gone since is dropped.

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

    void RecvMessage(std::string_view eprId, std::string_view srcId, std::string_view destId,
                     std::string_view msg, std::int32_t msgType) override;
    void NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                    std::string_view address, std::string_view fromURL, std::string_view toURL,
                    std::string_view pageTitle, std::string_view remark, std::string_view loginTime,
                    std::string_view extra, std::int32_t visitCount) override;
    // Disconnects first: the server has let another login take this one's place.
    void KickedOff() override;
    void VisitorClosedChat(std::string_view visitorId) override;
    void VisitorLeft(std::string_view visitorId) override;
    void ChatRequested(std::string_view EprUserID, std::string_view visitorId) override;
    // Nothing to do.
    void AskForChatReply(std::string_view visitorId, std::int32_t answer) override;
    void VoiceRequest(std::string_view first, std::string_view src, std::string_view dest) override;
    void VoiceAnswer(std::string_view first, std::string_view src, std::string_view dest,
                     std::int32_t answer) override;
    void VisitorChatting(std::string_view visitorId, std::string_view eprUserId) override;
    void VisitorTyping(std::string_view visitorId, std::string_view eprUserId,
                       std::string_view text) override;
    void LastChat(std::string_view visitorId, std::string_view eprUserId, std::string_view chatDate,
                  std::string_view chatMsg) override;
    void UserList(std::vector<api::TEprUser> users) override;
    void UserOnline(std::string_view userId, std::string_view UserName) override;
    void UserOffline(std::string_view userId, std::string_view UserName) override;
    void ConnectState(bool connected) override;

private:
    class Gate;
    using Call = std::function<void(IMainWindowHandlers&)>;

    void handOver(Call call);
    void handOverStatus(std::string_view visitorId, std::string_view userId, VisitorStatus status);

    platform::ui::Application& app_;
    api::IVortaApi& api_;
    const std::thread::id windowThread_;
    const std::shared_ptr<Gate> gate_;
};

} // namespace client
