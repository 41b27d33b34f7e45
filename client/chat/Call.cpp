/*
 * Runs one voice call at a time by loading the service's call page in a small window that stays on
 * top. StartCall records the visitor and loads the page; EndCall, also reached by closing the
 * window, notifies the visitor, notes the end in the transcript and unloads the page. A non-empty
 * visitorId_ marks a call that still has to be ended.
 */
#include "Call.h"

#include "CallTexts.h"
#include "ChatNotes.h"
#include "ChatPageTexts.h"
#include "PageView.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/core/UrlCoding.h"
#include "client/forms/Skinned.h"
#include "client/visitors/ChatHtml.h"

#include "platform/ui/Application.h"
#include "platform/web/BrowserControl.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

constexpr int kWidth = 249, kHeight = 153;
constexpr std::int32_t kCallEndedMessage = 3;
constexpr std::int32_t kOwnLine = 2;

} // namespace

// Each id is encoded separately, so a character such as "&" inside one cannot start a new query
// parameter.
std::string CallPageURL(const std::string& eprId, const std::string& userId, const std::string& visitorId) {
    return ServiceURL(ServiceHost::Chat,
                      std::string(endpoint::ClientCall) + "?eId=" + URLEncode(eprId, false) +
                          "&fUser=" + URLEncode(userId, false) + "&tUser=" + URLEncode(visitorId, false));
}

TfrmCall::TfrmCall(platform::ui::Component* owner, const ClientContext& context, IChatTranscript& transcript,
                   platform::launch::UrlOpener& opener)
    : Form(owner), context_(context), transcript_(transcript) {
    using namespace platform;
    setName("frmCall");
    setCaption(texts::call::kCallCaption);
    setBorderStyle(ui::BorderStyle::Single);
    setBorderIcons(ui::biSystemMenu);
    setFormStyle(ui::FormStyle::StayOnTop);
    setClientSize(kWidth, kHeight);

    wb = PlacePageView(*this, 0, opener);
    wb->view().navigate("about:blank");

    onClose = [this](Form&, ui::CloseAction& action) {
        // Hiding does not unload the page, so the call must be ended here. The form object is kept
        // for the next StartCall.
        EndCall();
        action = ui::CloseAction::Hide;
    };
    skinForm = SkinTheForm(*this, context.dmCom.SkinData, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmCall::StartCall(const std::string& visitorId) {
    visitorId_ = visitorId;
    busy_ = true;
    wb->view().navigate(CallPageURL(SessionUser.EprID, SessionUser.UserID, visitorId));
    // Aligns the bottom edges: with the main window at top 100 and height 700, a call window 180
    // high gets top 620. Without a main window it keeps its position.
    if (const platform::ui::Form* main = context_.app.mainForm(); main && main != this)
        setBounds(main->left(), main->top() + main->height() - height(), width(), height());
    show();
}

void TfrmCall::EndCall() {
    // Without a visitor there is no call to end, so closing an idle window sends nothing and adds
    // no transcript line.
    if (!visitorId_.empty()) {
        if (context_.dm.Api().sendMsg(SessionUser.EprID, SessionUser.UserID, visitorId_,
                                      texts::call::kCallEnded, kCallEndedMessage))
            transcript_.AppendChat(visitorId_, texts::chatpage::kNotSent, ckWarning);
        else
            transcript_.AppendChat(visitorId_, texts::call::kCallEnded, kOwnLine);
    }
    wb->view().navigate("about:blank");
    busy_ = false;
    // Cleared last, because the message and the transcript line above need the id.
    visitorId_.clear();
}

} // namespace client
