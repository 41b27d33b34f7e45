#pragma once

// What the main window does with the messaging API's reports. The callback
// bridge calls these on the window thread only, one report at a time, in the
// order the server sent them. Texts are GBK.

#include "Records.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client {

class IMainWindowHandlers {
public:
    virtual ~IMainWindowHandlers() = default;

    // The visitor passes to the handler.
    virtual void WMNewVisitor(std::unique_ptr<TVisitor> visitor) = 0;
    virtual void WMRecvMessage(const TMsg& msg) = 0;
    virtual void WMUserOnline(const std::string& userId, const std::string& userName) = 0;
    virtual void WMUserOffline(const std::string& userId, const std::string& userName) = 0;
    virtual void WMUserList(TUserList users) = 0;
    virtual void WMVisitorStatus(const TStatus& status) = 0;
    virtual void WMKickedOff(const std::string& text) = 0;
    virtual void WMLastChat(const TLastChat& lastChat) = 0;
    virtual void WMChatRequested(const std::string& eprUserId, const std::string& visitorId) = 0;
    virtual void WMConnectState(bool connected) = 0;
    virtual void WMVisitorTyping(const std::string& text, const std::string& visitorId) = 0;
    virtual void WMVoiceRequest(const std::string& visitorId) = 0;
    // answer 1: accepted.
    virtual void WMVoiceAnswer(std::int32_t answer, const std::string& visitorId) = 0;
    // Right after WMRecvMessage: a hidden main window sets its tray icon cycling.
    virtual void CycleTrayIconWhenHidden() = 0;
};

} // namespace client
