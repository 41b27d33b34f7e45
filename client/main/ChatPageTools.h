#pragma once

// What the chat panel opens through the main window: the service pages,
// phrase book and face picker of the main window's dialogs, the colleague
// picker over the colleague page's list, the one voice-call window and the
// screen capture.

#include "MainWindowServices.h"

#include "client/chat/IChatPageTools.h"
#include "client/forms/ClientContext.h"

#include <filesystem>
#include <optional>

namespace platform::ui {
class Component;
}

namespace client {

class ColleagueSide;
class IChatTranscript;
class TfrmCall;

// The capture window, modal; the JPEG it wrote, or nothing when the operator
// closed it without sending.
std::optional<std::filesystem::path> CaptureScreenFile(const ClientContext& context,
                                                       const MainWindowServices& services);

class ChatPageTools : public IChatPageTools {
public:
    // `callOwner` owns the call window once a call needs it; the call's end
    // is noted in `transcript`. All outlive the tools.
    ChatPageTools(platform::ui::Component& callOwner, const ClientContext& context,
                  const MainWindowServices& services, ColleagueSide& colleagues, IChatTranscript& transcript);

    void OpenServicePage(const std::string& path, int bh, const std::string& title) override;
    std::optional<std::string> ChoosePhrase() override;
    std::optional<int> ChooseFace() override;
    ColleagueChoice ChooseColleague() override;
    bool CallBusy() override;
    void StartCall(const std::string& visitorID) override;
    std::optional<std::filesystem::path> CaptureScreen() override;

    // The call window, or null before the first call.
    TfrmCall* CallWindow() const { return call_; }

private:
    platform::ui::Component& callOwner_;
    ClientContext context_;
    MainWindowServices services_;
    ColleagueSide& colleagues_;
    IChatTranscript& transcript_;
    TfrmCall* call_ = nullptr;
};

} // namespace client
