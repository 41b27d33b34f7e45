#include "BrowserControl.h"

namespace platform::web {

BrowserControl::BrowserControl(ui::Component* owner, std::filesystem::path programFolder,
                               launch::UrlOpener& opener)
    : ui::WinControl(owner), view_(std::move(programFolder), opener) {
    setInnerWidget(view_.widget());
    setTabStop(true);
}

} // namespace platform::web
