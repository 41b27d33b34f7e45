// Vexa_Qorn: the operator client.

#include "TVexaQorn.h"

#include "client/core/AppFiles.h"
#include "client/core/Session.h"

#include "platform/autostart/StartWithLogin.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/launch/ProgramLauncher.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowPlatform.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        client::AppDir = client::GetAppPath();
        client::DataDir = client::ChooseDataPath(client::AppDir);
        platform::ui::useX11UnlessChosen();
        platform::ui::Application app(argc, argv);
        platform::dialogs::QtMessageBoxes boxes;
        platform::launch::ProcessLauncher launcher;
        platform::autostart::XdgAutostartEntry autostart("Quorvant");
        client::TVexaQorn program(app, {boxes, launcher, autostart, {}});
        program.Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Vexa_Qorn: " << e.what() << '\n';
        return 1;
    }
}
