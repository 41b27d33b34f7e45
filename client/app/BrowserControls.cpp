#include "BrowserControls.h"

#include "client/core/Session.h"

#include "platform/web/BrowserControl.h"

namespace client {

BrowserViewFactory BrowserControls(platform::launch::UrlOpener& urls) {
    return [&urls](platform::ui::WinControl& parent) -> platform::web::BrowserView& {
        // The engine starts when the main window's views first show, not
        // before the login.
        auto* control =
            new platform::web::BrowserControl(&parent, AppDir, urls, platform::web::PageStart::WhenShown);
        control->setParent(&parent);
        control->setAlign(platform::ui::Align::Client);
        return control->view();
    };
}

} // namespace client
