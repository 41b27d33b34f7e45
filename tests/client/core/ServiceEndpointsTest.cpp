/*
 * Checks which host each of the client's services is reached at, first with no settings and then
 * with ServerCfg.ini naming others, and how a host and an endpoint path join into a URL.
 */
#include "client/core/ServiceEndpoints.h"
#include "AppDirFixture.h"

namespace {

using ServiceEndpointsTest = AppDirFixture;
using client::ServiceHost;

TEST_F(ServiceEndpointsTest, TheServicesOwnHostsByDefault) {
    EXPECT_EQ(client::ServiceURL(ServiceHost::Web, client::endpoint::Manual),
              "http://www.quorvo.com/manual/index.htm");
    EXPECT_EQ(client::ServiceHostName(ServiceHost::Chat), "chat.quorvo.com");
    EXPECT_EQ(client::ServiceHostName(ServiceHost::Sms), "sms.quorvo.com");
    EXPECT_EQ(client::ServiceHostName(ServiceHost::Translate), "translate.quorvo.com");
}

TEST_F(ServiceEndpointsTest, ServerCfgPointsEachHostElsewhere) {
    // The web host carries a port, which must pass unchanged into the URL, and its key is written
    // in lower case unlike the other two.
    write("ServerCfg.ini", "[hosts]\nwebhost=127.0.0.1:1234\nChatHost=\nSmsHost=sms.local\n");
    EXPECT_EQ(client::ServiceURL(ServiceHost::Web, client::endpoint::Upload),
              "http://127.0.0.1:1234/v2/uploadFile.jsp");
    EXPECT_EQ(client::ServiceHostName(ServiceHost::Chat), "chat.quorvo.com"); // empty keeps the default
    EXPECT_EQ(client::ServiceHostName(ServiceHost::Sms), "sms.local");
}

} // namespace
