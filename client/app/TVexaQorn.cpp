/*
 * Builds the program's data modules, dialogs and main window in the order they depend on each
 * other, then runs the login and the event loop between two updater starts. The context passed to
 * the window and dialogs refers to the modules owned here, so these must outlive both. A life
 * token tells whether the window still exists.
 */
#include "TVexaQorn.h"

#include "ProgramDialogs.h"
#include "UpdaterStart.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/main/TFrmMain.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/ui/Application.h"

namespace client {

namespace {

constexpr const char* kApplicationTitle = "Quorvo";
constexpr int kHintPause = 100;

} // namespace

// The application's standard error box.
class TVexaQorn::ErrorBox : public IErrorReporter {
public:
    ErrorBox(platform::ui::Application& app, platform::dialogs::MessageBoxes& boxes)
        : app_(app), boxes_(boxes) {}
    void ShowError(const std::string& text) override {
        boxes_.show({app_.title(), text, platform::dialogs::MessageIcon::Error});
    }

private:
    platform::ui::Application& app_;
    platform::dialogs::MessageBoxes& boxes_;
};

TVexaQorn::TVexaQorn(platform::ui::Application& app, ProgramServices services)
    : app_(app), services_(std::move(services)), errors_(std::make_unique<ErrorBox>(app, services_.boxes)) {
    app.setTitle(kApplicationTitle);
    app.setHintPause(kHintPause);
    dm_ = std::make_unique<TDM>(app, *errors_, services_.api);
    dmCom_ = std::make_unique<TDMCom>(nullptr);
    const ClientContext context{app, *dm_, *dmCom_, services_.boxes, services_.autostart};
    // Dialogs supplied by the caller are kept. Otherwise this object owns its own set and stores
    // the pointer in the services, which must happen before the window receives them.
    if (!services_.window.dialogs) {
        dialogs_ = std::make_unique<ProgramDialogs>(context, services_.window.urls, services_.window.files);
        services_.window.dialogs = dialogs_.get();
    }
    frmMain_ = new TFrmMain(&app, context, services_.window);
    frmMainAlive_ = frmMain_->lifeToken();
    app.setMainForm(frmMain_);
}

TVexaQorn::~TVexaQorn() {
    // Deleting in the destructor body ends the window before the members it refers to are
    // destroyed. If it has already gone, FrmMain() gives null and nothing is deleted twice.
    if (TFrmMain* main = FrmMain()) delete main;
}

TFrmMain* TVexaQorn::FrmMain() const {
    return frmMainAlive_.expired() ? nullptr : frmMain_;
}

void TVexaQorn::Run() {
    StartUpdater(UpdaterMoment::BeforeLoop, AppDir, services_.launcher);
    // The window maps only once signed in; a refused login has already ended the loop to come.
    frmMain_->Login();
    app_.run();
    StartUpdater(UpdaterMoment::AfterLoop, AppDir, services_.launcher);
}

} // namespace client
