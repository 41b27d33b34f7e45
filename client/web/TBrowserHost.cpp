/*
 * Joins the browser view to the options and callbacks of a page window. Setters store their value
 * and call applyFlags, which recomputes both masks, lets OnGetHostInfo change the first and passes
 * the result to the view. Go and each refresh do the same before loading. Events of the view
 * travel the other way, to whichever callbacks are set.
 */
#include "TBrowserHost.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <stdexcept>

namespace client {

using platform::web::BrowserView;

TBrowserHost::TBrowserHost(platform::ui::Component* owner, std::filesystem::path programFolder,
                           platform::launch::UrlOpener& opener)
    : BrowserControl(owner, std::move(programFolder), opener) {
    PrintOptions.Unit = platform::ui::userMeasurementUnit();
    BrowserView& browser = view();
    // The callback is looked up at each event, so it can be set or replaced after construction;
    // with none set, the answer is false and the menu is not held back.
    browser.onContextMenu = [this](int x, int y) { return OnShowContextMenu && OnShowContextMenu(x, y); };
    browser.onScriptError = [this](const platform::web::ScriptError& error) {
        if (OnScriptError) OnScriptError(error);
    };
    // Also the engine's own reloads, from its menu.
    browser.onRefresh = [this] {
        // Comes before OnRefresh, so the flags are up to date whether the handler takes over or
        // the page reloads.
        applyFlags();
        return OnRefresh && OnRefresh();
    };
    // With no OnCloseQuery the request is granted; a host outside any form ignores it.
    browser.onCloseRequested = [this] {
        bool canClose = true;
        if (OnCloseQuery) OnCloseQuery(canClose);
        if (platform::ui::Form* form = parentForm(); canClose && form) form->close();
    };
    // No callback can be set yet, so OnGetHostInfo first has its say at the next setter, Go or
    // refresh.
    applyFlags();
}

void TBrowserHost::SetDownloadOptions(TDownloadControlOptions options) {
    downloadOptions_ = std::move(options);
    applyFlags();
}

void TBrowserHost::SetUserInterfaceOptions(TUserInterfaceOptions options) {
    userInterfaceOptions_ = std::move(options);
    applyFlags();
}

void TBrowserHost::SetHideBorders(bool hide) {
    hideBorders_ = hide;
    applyFlags();
}

void TBrowserHost::SetHideScrollBars(bool hide) {
    hideScrollBars_ = hide;
    applyFlags();
}

void TBrowserHost::SetDisableRightClickMenu(bool disable) {
    disableRightClickMenu_ = disable;
    applyFlags();
}

void TBrowserHost::SetReplaceCaption(bool replace) {
    replaceCaption_ = replace;
    applyFlags();
}

void TBrowserHost::SetUserAgent(std::string token) {
    userAgent_ = std::move(token);
    applyFlags();
}

void TBrowserHost::applyFlags() {
    // Computed afresh each time, so a handler's changes don't pile up from call to call. The
    // handler must run before the scroll bars are read from the mask: if it adds 0x8, they go even
    // with hideScrollBars_ false.
    hostInfo_ = HostInfoFlags(userInterfaceOptions_, hideBorders_, hideScrollBars_);
    if (OnGetHostInfo) OnGetHostInfo(hostInfo_);
    downloadControl_ = DownloadControlFlags(downloadOptions_);
    const auto has = [this](TDownloadControlOption option) {
        return (downloadControl_ & DownloadControlValue(option)) != 0;
    };
    platform::web::HostOptions options;
    options.scrollBars = (hostInfo_ & UserInterfaceValue(TUserInterfaceOption::SCROLL_NO)) == 0;
    options.contextMenu = !disableRightClickMenu_;
    options.images = has(TDownloadControlOption::DLCTL_DLIMAGES);
    options.dialogCaption = replaceCaption_ ? platform::ui::Application::instance().title() : std::string();
    options.userAgentToken = userAgent_;
    // Unchanged options are not handed over again, as this runs on every setter, navigation and
    // refresh.
    if (options != view().hostOptions()) view().setHostOptions(options);
    view().setPageScriptsEnabled(!has(TDownloadControlOption::DLCTL_NO_SCRIPTS));
}

void TBrowserHost::Go(std::string_view url) {
    applyFlags();
    view().navigate(url);
}

// Needs no applyFlags of its own, since the view's onRefresh handler calls it.
void TBrowserHost::Refresh() {
    view().refresh();
}

// Events are handled during the wait, so other handlers may have run and changed state by the time
// this returns.
BrowserView& TBrowserHost::GetDocument() {
    if (!view().waitForDocument(DocumentTimeout)) throw std::runtime_error("Unable to load the document");
    return view();
}

} // namespace client
