#pragma once

// What tests of the client's data module give it: API timings without a
// heartbeat and with short waits, and error reports kept for the test.

#include "api/core/ApiSettings.h"
#include "client/core/TDM.h"

#include <chrono>
#include <string>
#include <vector>

inline api::ApiSettings quietApiSettings(std::chrono::milliseconds wait) {
    using namespace std::chrono_literals;
    api::ApiSettings settings;
    settings.timings.heartbeat = settings.timings.retry = 1h;
    settings.timings.connect = 2s;
    settings.timings.loginWait = settings.timings.changePasswordWait = settings.timings.request2001Wait =
        settings.timings.activeTestWait = wait;
    return settings;
}

struct RecordingErrors : client::IErrorReporter {
    std::vector<std::string> shown;
    void ShowError(const std::string& text) override { shown.push_back(text); }
};
