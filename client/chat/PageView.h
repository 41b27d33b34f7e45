#pragma once

// The browser view of the map and voice-call windows: the rest of the form
// below `top`, a page without scroll bars, borders or the engine's menu.

#include "platform/web/BrowserControl.h"

namespace client {

platform::web::BrowserControl* PlacePageView(platform::ui::WinControl& form, int top,
                                             platform::launch::UrlOpener& opener);

} // namespace client
