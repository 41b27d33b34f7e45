#pragma once

#include "api/core/WaitClock.h"

#include <chrono>
#include <memory>

namespace api {

// The library's build differs from the client's in a few points: its login
// reply has no texts, its visitor and typing reports are shorter, reLogin
// always logs in, and its heartbeat runs only after an accepted login.
enum class ApiFlavour { Client, Library };

// Every interval and wait of one API object; tests shorten them.
struct ApiTimings {
    std::chrono::milliseconds heartbeat{60000};
    std::chrono::milliseconds retry{3000};
    std::chrono::milliseconds connect{8000};
    // A peer that stops reading must not hold a sender for ever.
    std::chrono::milliseconds send{8000};
    std::chrono::milliseconds loginWait{8000};
    std::chrono::milliseconds changePasswordWait{5000};
    std::chrono::milliseconds request2001Wait{5000};
    std::chrono::milliseconds activeTestWait{3000};
};

struct ApiSettings {
    ApiFlavour flavour = ApiFlavour::Client;
    ApiTimings timings;
    // What the heartbeat and the reply waits measure time with.
    std::shared_ptr<WaitClock> clock = steadyWaitClock();
};

} // namespace api
