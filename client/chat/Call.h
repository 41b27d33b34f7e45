#pragma once

// The voice-call window: the service's call page for one visitor at a time.
// Closing it ends the call, tells the visitor and notes it in the transcript;
// the window itself only hides.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <string>

namespace platform::launch {
class UrlOpener;
}
namespace platform::web {
class BrowserControl;
}
namespace skin {
class TskSkinForm;
}

namespace client {

class IChatTranscript;

// "http://" + the chat host + "/chat/clientCall.htm?eId=...&fUser=...&tUser=...", each value URL-encoded.
std::string CallPageURL(const std::string& eprId, const std::string& userId, const std::string& visitorId);

class TfrmCall : public platform::ui::Form {
public:
    TfrmCall(platform::ui::Component* owner, const ClientContext& context, IChatTranscript& transcript,
             platform::launch::UrlOpener& opener);

    bool IsBusy() const { return busy_; }
    const std::string& CallVisitorID() const { return visitorId_; }
    // Opens the call page for the visitor and shows the window at the main
    // window's bottom left corner.
    void StartCall(const std::string& visitorId);
    void EndCall();

    skin::TskSkinForm* skinForm = nullptr;
    platform::web::BrowserControl* wb = nullptr;

private:
    ClientContext context_;
    IChatTranscript& transcript_;
    bool busy_ = false;
    std::string visitorId_;
};

} // namespace client
