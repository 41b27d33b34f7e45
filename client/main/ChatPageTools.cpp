/*
 * Opens windows on behalf of the chat panel. Phrase, face and service page requests pass to
 * services_.dialogs, while the colleague picker and the screen capture are built here, run modally
 * and freed once their result is taken. The call window is made by the first call and kept for
 * later ones, so call_ is the only member that changes after construction.
 */
#include "ChatPageTools.h"

#include "ColleagueSide.h"
#include "IMainDialogs.h"

#include "client/chat/Call.h"
#include "client/chat/CatchScreen.h"
#include "client/chat/SelectUser.h"

#include "platform/ui/Application.h"

namespace client {

namespace {

// Shows the window modally, then frees it; answers whether it closed with OK.
template <class Window, class Outcome> bool RunModal(Window& window, Outcome take) {
    // The outcome must be read before release(). On any other modal result `take` is skipped, and
    // the caller's variable keeps its initial value.
    const bool ok = window.showModal() == platform::ui::mrOk;
    if (ok) take(window);
    window.release();
    return ok;
}

} // namespace

std::optional<std::filesystem::path> CaptureScreenFile(const ClientContext& context,
                                                       const MainWindowServices& services) {
    std::filesystem::path file;
    RunModal(*new TCatchScreenForm(&context.app, context, services.screen, services.files),
             [&](TCatchScreenForm& capture) { file = capture.GetImageFile(); });
    // An empty path covers both a cancelled capture and one closed with OK that left no file.
    if (file.empty()) return std::nullopt;
    return file;
}

ChatPageTools::ChatPageTools(platform::ui::Component& callOwner, const ClientContext& context,
                             const MainWindowServices& services, ColleagueSide& colleagues,
                             IChatTranscript& transcript)
    : callOwner_(callOwner), context_(context), services_(services), colleagues_(colleagues),
      transcript_(transcript) {}

void ChatPageTools::OpenServicePage(const std::string& path, int bh, const std::string& title) {
    if (services_.dialogs) services_.dialogs->OpenServicePage({ServicePageKind::SubPageBh, path, bh, title});
}

std::optional<std::string> ChatPageTools::ChoosePhrase() {
    if (!services_.dialogs) return std::nullopt;
    return services_.dialogs->ChoosePhrase(DialogPlace::AtCursor);
}

std::optional<int> ChatPageTools::ChooseFace() {
    if (!services_.dialogs) return std::nullopt;
    return services_.dialogs->ChooseFace();
}

ColleagueChoice ChatPageTools::ChooseColleague() {
    ColleagueChoice choice;
    // The picker gets the colleagues as the tree lists them at this moment; choice.colleague is
    // filled only on OK, so test `ok` first.
    choice.ok = RunModal(*new TfrmSelectUser(&context_.app, context_, colleagues_.Colleagues()),
                         [&](TfrmSelectUser& picker) { choice.colleague = picker.SelectedUser(); });
    return choice;
}

bool ChatPageTools::CallBusy() {
    // Before the first call there is no window, which counts as not busy.
    return call_ && call_->IsBusy();
}

void ChatPageTools::StartCall(const std::string& visitorID) {
    // The call page's engine starts with the first call, not with the program.
    if (!call_) call_ = new TfrmCall(&callOwner_, context_, transcript_, services_.urls);
    call_->StartCall(visitorID);
}

std::optional<std::filesystem::path> ChatPageTools::CaptureScreen() {
    return CaptureScreenFile(context_, services_);
}

} // namespace client
