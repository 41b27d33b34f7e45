/*
 * Creates a browser view owned by the given form, filling it below top.
 */
#include "PageView.h"

#include "client/core/Session.h"

namespace client {

platform::web::BrowserControl* PlacePageView(platform::ui::WinControl& form, int top,
                                             platform::launch::UrlOpener& opener) {
    auto* view = new platform::web::BrowserControl(&form, AppDir, opener);
    view->setParent(&form);
    // On a client area 509 high, a top of 34 leaves the view 475.
    view->setBounds(0, top, form.clientWidth(), form.clientHeight() - top);
    view->setAlign(platform::ui::Align::Client);
    view->view().setHostOptions({.scrollBars = false, .contextMenu = false});
    return view;
}

} // namespace client
