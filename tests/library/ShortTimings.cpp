// Short intervals and waits, so that a session test sees the heartbeat
// within a fraction of a second.

#include "library/src/LibraryTimings.h"

using namespace std::chrono_literals;

namespace cortel {

api::ApiTimings libraryTimings() {
    api::ApiTimings t;
    t.heartbeat = 150ms;
    t.retry = 50ms;
    t.connect = 2s;
    t.loginWait = 1s;
    t.changePasswordWait = t.request2001Wait = 1s;
    t.activeTestWait = 300ms;
    return t;
}

} // namespace cortel
