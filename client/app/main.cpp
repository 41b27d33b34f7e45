// Vexa_Qorn: the operator client.

#include "BrowserControls.h"
#include "FailedOpenReport.h"
#include "TVexaQorn.h"

#include "client/core/AppFiles.h"
#include "client/core/Session.h"

#include "platform/autostart/StartWithLogin.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/launch/ProgramLauncher.h"
#include "platform/launch/UrlOpener.h"
#include "platform/screen/ScreenGrabber.h"
#include "platform/sound/QtSoundPlayer.h"
#include "platform/tray/TrayHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowPlatform.h"
#include "platform/web/BrowserEngine.h"

#include <exception>
#include <iostream>

// Sets up the process, runs the client and turns a std::exception into a line on stderr and exit
// code 1. AppDir and DataDir come first because TVexaQorn expects them set, and DataDir is chosen
// from AppDir. The window platform and the browser engine are prepared before the Application
// exists, since Qt reads such settings when it starts up. The services are locals declared before
// the program, which holds references to them; locals are destroyed in reverse order, so the
// program goes first and they outlive it. Keep that order when adding a service.
int main(int argc, char** argv) {
    try {
        client::AppDir = client::GetAppPath();
        client::DataDir = client::ChooseDataPath(client::AppDir);
        platform::ui::useX11UnlessChosen();
        platform::web::prepareBrowserEngine();
        platform::ui::Application app(argc, argv);
        platform::dialogs::QtMessageBoxes boxes;
        platform::launch::ProcessLauncher launcher;
        platform::launch::DesktopUrlOpener urls(launcher, client::TellFailedOpen(app, boxes));
        platform::autostart::XdgAutostartEntry autostart("Quorvant");
        platform::tray::QtTrayHost tray;
        platform::sound::QtSoundPlayer sound;
        platform::dialogs::QtFontDialog fonts;
        platform::dialogs::QtFileDialogs files;
        platform::screen::QtScreenGrabber screen;
        client::TVexaQorn program(
            app, {boxes,
                  launcher,
                  autostart,
                  {},
                  {launcher, urls, tray, sound, fonts, files, screen, client::BrowserControls(urls)}});
        program.Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Vexa_Qorn: " << e.what() << '\n';
        return 1;
    }
}
