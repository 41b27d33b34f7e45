/*
 * Carries navigation and load events to the host's callbacks; without an onBeforeNavigate handler
 * a navigation is allowed.
 */
#include "BrowserView.h"

namespace platform::web {

bool BrowserView::allowNavigation(std::string url, bool mainFrame) {
    Navigation navigation{std::move(url), mainFrame, false};
    if (onBeforeNavigate) onBeforeNavigate(navigation);
    return !navigation.cancel;
}

void BrowserView::notifyLoaded(bool mainFrame) {
    if (onLoaded) onLoaded(mainFrame);
}

} // namespace platform::web
