/*
 * Wraps a QtBrowserView in a window control: the view is made without a parent widget, its widget
 * becomes the control's inner widget, and view() gives callers the browser interface.
 */
#include "BrowserControl.h"

#include "QtBrowserView_p.h"
#include "platform/ui/WinControl_p.h"

namespace platform::web {

BrowserControl::BrowserControl(ui::Component* owner, std::filesystem::path programFolder,
                               launch::UrlOpener& opener, PageStart start)
    : ui::WinControl(owner),
      view_(std::make_unique<QtBrowserView>(std::move(programFolder), opener, nullptr, start)) {
    setInnerWidget(*this, view_->widget());
    setTabStop(true);
}

BrowserControl::~BrowserControl() = default;

BrowserView& BrowserControl::view() {
    return *view_;
}

} // namespace platform::web
