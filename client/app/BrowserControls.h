#pragma once

// The program's browser views: the web engine's control, placed on its parent.

#include "client/main/MainWindowServices.h"

namespace platform::launch {
class UrlOpener;
}

namespace client {

// Views that hand links leaving the program to `urls`, which outlives them.
BrowserViewFactory BrowserControls(platform::launch::UrlOpener& urls);

} // namespace client
