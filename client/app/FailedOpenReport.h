#pragma once

// An address the desktop could not open, told to the operator.

#include "platform/launch/UrlOpener.h"

namespace platform::ui {
class Application;
}
namespace platform::dialogs {
class MessageBoxes;
}

namespace client {

// "无法用默认浏览器打开网址：" and the address, GBK.
inline constexpr const char* kUrlNotOpened = "\xCE\xDE\xB7\xA8\xD3\xC3\xC4\xAC\xC8\xCF\xE4\xAF\xC0\xC0\xC6"
                                             "\xF7\xB4\xF2\xBF\xAA\xCD\xF8\xD6\xB7\xA3\xBA";

// Shows the box on the window thread, whichever thread hears of the failure.
platform::launch::DesktopUrlOpener::FailureReport TellFailedOpen(platform::ui::Application& app,
                                                                 platform::dialogs::MessageBoxes& boxes);

} // namespace client
