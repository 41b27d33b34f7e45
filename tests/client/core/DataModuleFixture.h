#pragma once

// A data module in a fresh program folder, on the test's window thread.

#include "AppDirFixture.h"
#include "QuietApi.h"
#include "client/core/TDM.h"
#include "platform/ui/Application.h"

#include <memory>
#include <string>
#include <vector>

class DataModuleFixture : public AppDirFixture {
protected:
    static platform::ui::Application& app() {
        static int argc = 1;
        static char name[] = "client_dm_test";
        static char* argv[] = {name, nullptr};
        static auto* application = new platform::ui::Application(argc, argv); // lives until the process ends
        return *application;
    }

    void createDataModule() {
        dm = std::make_unique<client::TDM>(app(), errors, quietApiSettings(std::chrono::seconds(2)));
    }

    void TearDown() override {
        dm.reset();
        app().processMessages();
        AppDirFixture::TearDown();
    }

    RecordingErrors errors;
    std::unique_ptr<client::TDM> dm;
};
