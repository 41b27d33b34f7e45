#include "tests/api/core/ApiSession.h"

using namespace std::chrono_literals;

api::ApiTimings quietTimings() {
    api::ApiTimings t;
    t.heartbeat = 1h;
    t.retry = 1h;
    t.connect = 2s;
    t.loginWait = t.changePasswordWait = t.request2001Wait = t.activeTestWait = 2s;
    return t;
}

ApiSession::ApiSession(api::ApiFlavour flavour, api::ApiTimings timings)
    : api(api::NewVortaApi({flavour, timings})) {
    api->setClientReceive(receiver.get());
}

void ApiSession::connect() {
    int before = server.connectionCount();
    api->setServer("127.0.0.1", server.port());
    ASSERT_EQ(api->connect(), 0);
    ASSERT_TRUE(server.waitForConnections(before + 1));
}

void ApiSession::connectAndLogin() {
    connect();
    ASSERT_EQ(api->login("E1", "Op1", "pw"), api::kLoginAccepted);
}
