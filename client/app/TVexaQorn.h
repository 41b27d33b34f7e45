#pragma once

// The program's start and end: the application with its title and hint
// pause, the data modules and the main window in their order, the updater
// before and after the message loop.

#include "api/core/ApiSettings.h"
#include "client/main/MainWindowServices.h"

#include <memory>

namespace platform::ui {
class Application;
class Component;
} // namespace platform::ui
namespace platform::dialogs {
class MessageBoxes;
}
namespace platform::autostart {
class StartWithLogin;
}
namespace platform::launch {
class ProgramLauncher;
}

namespace client {

class IMainDialogs;
class TDM;
class TDMCom;
class TFrmMain;

// What the program asks of the desktop; tests give recording ones.
struct ProgramServices {
    platform::dialogs::MessageBoxes& boxes;
    platform::launch::ProgramLauncher& launcher;
    platform::autostart::StartWithLogin& autostart;
    api::ApiSettings api;
    MainWindowServices window;
};

class TVexaQorn {
public:
    // AppDir and DataDir are set. Creates TDM, TDMCom and the main window, in that order.
    TVexaQorn(platform::ui::Application& app, ProgramServices services);
    // The main window goes before the data modules it draws from and hears.
    ~TVexaQorn();
    TVexaQorn(const TVexaQorn&) = delete;
    TVexaQorn& operator=(const TVexaQorn&) = delete;

    // Starts the updater, asks for the login, then shows the main window and
    // runs the message loop until the program ends, and
    // starts the updater again when an update waits.
    void Run();

    TDM& DM() const { return *dm_; }
    TDMCom& DMCom() const { return *dmCom_; }
    // Null once the window has gone.
    TFrmMain* FrmMain() const;

private:
    class ErrorBox;

    platform::ui::Application& app_;
    ProgramServices services_;
    std::unique_ptr<ErrorBox> errors_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TDMCom> dmCom_;
    // The program's own, unless the services bring theirs; it outlives the window.
    std::unique_ptr<IMainDialogs> dialogs_;
    TFrmMain* frmMain_ = nullptr;
    // Expires when the application frees the window.
    std::weak_ptr<platform::ui::Component*> frmMainAlive_;
};

} // namespace client
