#pragma once

// What the client's forms share: the application, the two data modules and
// the desktop services they show boxes and write the start entry through.

namespace platform::ui {
class Application;
}
namespace platform::dialogs {
class MessageBoxes;
}
namespace platform::autostart {
class StartWithLogin;
}

namespace client {

class TDM;
class TDMCom;

struct ClientContext {
    platform::ui::Application& app;
    TDM& dm;
    TDMCom& dmCom;
    platform::dialogs::MessageBoxes& boxes;
    platform::autostart::StartWithLogin& autostart;
};

} // namespace client
