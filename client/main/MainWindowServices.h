#pragma once

// What the main window asks of the desktop besides the client's context:
// tests give fakes, the program the real ones.

#include "client/text/FormatNow.h"

#include <functional>

namespace platform::dialogs {
class FileDialogs;
class FontDialog;
} // namespace platform::dialogs
namespace platform::launch {
class ProgramLauncher;
class UrlOpener;
} // namespace platform::launch
namespace platform::screen {
class ScreenGrabber;
}
namespace platform::sound {
class SoundPlayer;
}
namespace platform::tray {
class TrayHost;
}
namespace platform::ui {
class WinControl;
}
namespace platform::web {
class BrowserView;
}

namespace client {

class IMainDialogs;

// Places a browser view filling `parent` and answers it; the view lives as
// long as the parent.
using BrowserViewFactory = std::function<platform::web::BrowserView&(platform::ui::WinControl& parent)>;

struct MainWindowServices {
    platform::launch::ProgramLauncher& launcher;
    platform::launch::UrlOpener& urls;
    platform::tray::TrayHost& tray;
    platform::sound::SoundPlayer& sound;
    platform::dialogs::FontDialog& fonts;
    // Files to send, and where a capture is saved.
    platform::dialogs::FileDialogs& files;
    // The screen the captures cut from.
    platform::screen::ScreenGrabber& screen;
    BrowserViewFactory browserView;
    // The dialogs and windows other parts of the client make; null while
    // they are not part of the program, and then their buttons do nothing.
    IMainDialogs* dialogs = nullptr;
    LocalClock clock = SystemLocalTime;
};

} // namespace client
