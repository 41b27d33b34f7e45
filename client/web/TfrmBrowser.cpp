/*
 * Builds a skinned window around one browser view and keeps a small notice in step with its
 * navigation. The constructor places the controls, hooks the view's events and finally loads a
 * blank page; after that the open methods and tool buttons all act on the same WB. A navigation
 * that starts shows pnTips, and a finished or stopped page hides it again. The loader methods
 * build a service URL for SessionUser and also set the caption, while OpenURL goes to the given
 * address as it stands.
 */
#include "TfrmBrowser.h"

#include "BrowserTexts.h"
#include "ServicePages.h"
#include "TBrowserHost.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"

#include "platform/controls/Panel.h"
#include "platform/text/Gbk.h"
#include "platform/web/BrowserEngine.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

constexpr int kWidth = 780, kHeight = 560;
constexpr int kToolBarHeight = 30, kButtonWidth = 60, kButtonHeight = 24;
constexpr int kTipsWidth = 220, kTipsHeight = 40;

} // namespace

TfrmBrowser::TfrmBrowser(platform::ui::Component* owner, const ClientContext& context,
                         platform::launch::UrlOpener& opener)
    : Form(owner) {
    using namespace platform;
    setName("frmBrowser");
    setPosition(ui::FormPosition::MainFormCenter);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    pnTop = PlaceSkinned<skin::TskSkinPanel>(*this, skin, 0, 0, kWidth, kToolBarHeight);
    pnTop->setAlign(ui::Align::Top);
    // Buttons stand edge to edge from x = 4: with a width of 60 they start at 4, 64 and 124.
    ToolbtnBack = toolButton(4, texts::browser::kBack, &TfrmBrowser::ToolbtnBackClick);
    ToolBtnForward = toolButton(4 + kButtonWidth, texts::browser::kForward, &TfrmBrowser::ToolBtnForwardClick);
    ToolBtnRefresh = toolButton(4 + 2 * kButtonWidth, texts::browser::kRefresh, &TfrmBrowser::ToolBtnRefreshClick);

    WB = new TBrowserHost(this, AppDir, opener);
    WB->setParent(this);
    WB->setAlign(ui::Align::Client);
    WB->view().onBeforeNavigate = [this](web::Navigation& navigation) { WBBeforeNavigate2(navigation); };
    // The flag is ignored, so the notice goes away whichever value the load reports.
    WB->view().onLoaded = [this](bool) { WBDocumentComplete(); };
    // A stopped page leaves no document to wait for.
    WB->view().onStopped = [this] { pnTips->hide(); };

    pnTips = Place<controls::Panel>(*this, 0, 0, kTipsWidth, kTipsHeight, texts::browser::kOpening);
    pnTips->hide();

    // Only the close button: a modal window needs a way out.
    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {});
    // Must stay last: the blank page is a navigation too, and its events use pnTips through the
    // handlers set above.
    FormCreate();
}

skin::TskSkinSpeedButton* TfrmBrowser::toolButton(int left, const char* caption,
                                                  void (TfrmBrowser::*click)()) {
    // The button is centred in the bar's height: (30 - 24) / 2 puts its top at 3.
    auto* button = PlaceSkinned<skin::TskSkinSpeedButton>(*pnTop, *pnTop->SkinData(), left,
                                                          (kToolBarHeight - kButtonHeight) / 2, kButtonWidth,
                                                          kButtonHeight, caption);
    // The member pointer is captured by value because the parameter is gone once this method
    // returns, while the handler runs at each click.
    button->onClick = [this, click](platform::ui::Component&) { (this->*click)(); };
    return button;
}

void TfrmBrowser::FormCreate() {
    WB->Go("about:blank");
}

void TfrmBrowser::OpenURL(std::string_view url) {
    WB->Go(url);
}

void TfrmBrowser::OpenSubPage(std::string_view path, std::string_view title) {
    // The caption is set right after Go, without waiting for the page, so it changes even when the
    // load fails later.
    WB->Go(ServiceURL(ServiceHost::Web, LoaderPathAndQuery(PageLoader::SubPage, SessionUser, path)));
    setCaption(std::string(title));
}

void TfrmBrowser::OpenSubPageBh(std::string_view path, int bh, std::string_view title) {
    // Differs from OpenSubPage in the loader chosen and in the number handed on to it.
    WB->Go(ServiceURL(ServiceHost::Web, LoaderPathAndQuery(PageLoader::SubPageBh, SessionUser, path, bh)));
    setCaption(std::string(title));
}

void TfrmBrowser::OpenLeftPage(std::string_view path, int lw, std::string_view title) {
    WB->Go(ServiceURL(ServiceHost::Web, LoaderPathAndQuery(PageLoader::LeftPage, SessionUser, path, lw)));
    setCaption(std::string(title));
}

void TfrmBrowser::StopIfBusy() {
    // Ends a running load before a tool button starts its own navigation; an idle view is left
    // alone.
    if (WB->view().busy()) WB->view().stop();
}

void TfrmBrowser::ToolbtnBackClick() {
    StopIfBusy();
    WB->view().goBack();
}

void TfrmBrowser::ToolBtnForwardClick() {
    StopIfBusy();
    WB->view().goForward();
}

void TfrmBrowser::ToolBtnRefreshClick() {
    StopIfBusy();
    WB->Refresh();
}

void TfrmBrowser::WBBeforeNavigate2(platform::web::Navigation& navigation) {
    // Command links load nothing, so nothing would end the notice.
    const std::string scheme = std::string(platform::web::kCommandScheme) + ':';
    // A URL shorter than the prefix yields a shorter piece and simply does not match. Only the URL
    // is lowered, so the scheme constant must itself be lower case.
    if (platform::text::asciiLower(navigation.url.substr(0, scheme.size())) == scheme) return;
    // Centred afresh each time from the current client size: 780 by 560 gives left 280 and top
    // 260.
    pnTips->setBounds((clientWidth() - kTipsWidth) / 2, (clientHeight() - kTipsHeight) / 2, kTipsWidth,
                      kTipsHeight);
    pnTips->show();
    // The browser fills the rest of the client area, so the notice has to be raised above it to be
    // seen.
    pnTips->bringToFront();
}

void TfrmBrowser::WBDocumentComplete() {
    pnTips->hide();
}

} // namespace client
