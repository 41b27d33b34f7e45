#pragma once

// The browser view as a control of the window layer, to be placed on a form
// like any other control.

#include "BrowserView.h"
#include "platform/launch/UrlOpener.h"
#include "platform/ui/WinControl.h"

#include <filesystem>
#include <memory>

namespace platform::web {

class QtBrowserView;

class BrowserControl : public ui::WinControl {
public:
    BrowserControl(ui::Component* owner, std::filesystem::path programFolder, launch::UrlOpener& opener,
                   PageStart start = PageStart::AtOnce);
    ~BrowserControl() override;

    BrowserView& view();

private:
    std::unique_ptr<QtBrowserView> view_;
};

} // namespace platform::web
