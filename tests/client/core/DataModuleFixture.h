#pragma once

// A data module in a fresh program folder, on the test's window thread.

#include "AppDirFixture.h"
#include "client/core/TDM.h"
#include "platform/ui/Application.h"

#include <memory>
#include <string>
#include <vector>

struct RecordingErrors : client::IErrorReporter {
    std::vector<std::string> shown;
    void ShowError(const std::string& text) override { shown.push_back(text); }
};

class DataModuleFixture : public AppDirFixture {
protected:
    static platform::ui::Application& app() {
        static int argc = 1;
        static char name[] = "client_dm_test";
        static char* argv[] = {name, nullptr};
        static auto* application = new platform::ui::Application(argc, argv); // lives until the process ends
        return *application;
    }

    static api::ApiSettings quietSettings() {
        using namespace std::chrono_literals;
        api::ApiSettings settings;
        settings.timings.heartbeat = settings.timings.retry = 1h;
        settings.timings.connect = 2s;
        settings.timings.loginWait = settings.timings.changePasswordWait = settings.timings.request2001Wait =
            settings.timings.activeTestWait = 2s;
        return settings;
    }

    void createDataModule() { dm = std::make_unique<client::TDM>(app(), errors, quietSettings()); }

    void TearDown() override {
        dm.reset();
        app().processMessages();
        AppDirFixture::TearDown();
    }

    RecordingErrors errors;
    std::unique_ptr<client::TDM> dm;
};
