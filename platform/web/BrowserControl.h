#pragma once

// The browser view as a control of the window layer, to be placed on a form
// like any other control.

#include "QtBrowserView.h"
#include "platform/ui/WinControl.h"

namespace platform::web {

class BrowserControl : public ui::WinControl {
public:
    BrowserControl(ui::Component* owner, std::filesystem::path programFolder, launch::UrlOpener& opener);

    BrowserView& view() { return view_; }

private:
    QtBrowserView view_;
};

} // namespace platform::web
