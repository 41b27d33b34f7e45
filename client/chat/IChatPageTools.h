#pragma once

// What the chat panel opens that the main window holds: the tools' dialogs,
// the service page window, the colleague picker over its colleague list, the
// one voice-call window and the screen capture. Texts are GBK.

#include "client/core/Records.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace client {

// The colleague picker's outcome: closed without OK, OK without a
// colleague, or OK with one.
struct ColleagueChoice {
    bool ok = false;
    std::shared_ptr<TUserInfo> colleague;
};

class IChatPageTools {
public:
    virtual ~IChatPageTools() = default;

    // A page of the service in the service page window, modal; `bh` chooses its tool buttons.
    virtual void OpenServicePage(const std::string& path, int bh, const std::string& title) = 0;
    // The phrase book at the cursor, modal; the chosen phrase, nothing when none was.
    virtual std::optional<std::string> ChoosePhrase() = 0;
    // The face picker at the cursor, modal; the chosen face's image index or nothing.
    virtual std::optional<int> ChooseFace() = 0;
    // The colleague picker, modal.
    virtual ColleagueChoice ChooseColleague() = 0;

    virtual bool CallBusy() = 0;
    virtual void StartCall(const std::string& visitorID) = 0;

    // The capture window, modal; the captured picture's file, or nothing.
    virtual std::optional<std::filesystem::path> CaptureScreen() = 0;
};

} // namespace client
