/*
 * Turns a failed link opening into a warning box queued on the application.
 */
#include "FailedOpenReport.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/ui/Application.h"

namespace client {

platform::launch::DesktopUrlOpener::FailureReport TellFailedOpen(platform::ui::Application& app,
                                                                 platform::dialogs::MessageBoxes& boxes) {
    return [&app, &boxes](const std::string& url) {
        // The address is copied, because the caller's reference may be gone when the posted call
        // runs.
        app.post([&boxes, url] {
            boxes.tip(std::string(kUrlNotOpened) + "\n" + url, platform::dialogs::MessageIcon::Warning);
        });
    };
}

} // namespace client
