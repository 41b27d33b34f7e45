// The host's requests through the library: each operation writes its frame
// with the arguments in order, null texts count as empty, and failures come
// back as results.

#include "tests/library/LibrarySession.h"

#include <functional>

using fixture::BodyBuilder;
using fixture::LoginReply;

namespace {

// The expected body is the whole payload, so a missing, extra or swapped argument shows up as a
// difference in bytes.
struct Request {
    const char* name;
    std::function<void(cortel::IVortaApi&)> call;
    std::int32_t command;
    fixture::Bytes body;
};

} // namespace

// sendMsg returns true for failure: connected as here it must give false, while
// FailuresComeBackAsResults expects true without a connection. In the same way request2001 gives 0
// here and 1 there.
TEST(LibraryRequests, EachSenderWritesItsFrame) {
    const Request table[] = {
        {"sendMsg", [](cortel::IVortaApi& api) { EXPECT_FALSE(api.sendMsg("e", "op1", "v1", "hi", 1)); },
         0x0005, BodyBuilder().str("e").str("op1").str("v1").str("hi").i32(1).bytes()},
        {"askForChat", [](cortel::IVortaApi& api) { api.askForChat("e", "op1", "v1", "come", 2); }, 0x0003,
         BodyBuilder().str("e").str("op1").str("v1").str("come").i32(2).bytes()},
        {"askForCall", [](cortel::IVortaApi& api) { api.askForCall("e", "op1", "v1"); }, 0x0021,
         BodyBuilder().str("e").str("op1").str("v1").bytes()},
        {"askForCallRep", [](cortel::IVortaApi& api) { api.askForCallRep("e", "op1", "v1", 3); }, 0x1021,
         BodyBuilder().str("e").str("op1").str("v1").i32(3).bytes()},
        {"sendTyping", [](cortel::IVortaApi& api) { api.sendTyping(nullptr, "op1", nullptr); }, 0x0013,
         BodyBuilder().str("").str("op1").str("").bytes()},
        {"changeVisitorInfo", [](cortel::IVortaApi& api) { api.changeVisitorInfo("e", "v1", "Ann", "vip"); },
         0x0018, BodyBuilder().str("e").str("v1").str("Ann").str("vip").bytes()},
        {"addBlackVisitor", [](cortel::IVortaApi& api) { api.addBlackVisitor("e", "v1", "spam"); }, 0x0019,
         BodyBuilder().str("e").str("v1").str("spam").bytes()},
        {"closeVisitorSession", [](cortel::IVortaApi& api) { api.closeVisitorSession("e", "op1", "v1", 1); },
         0x0020, BodyBuilder().str("e").str("op1").str("v1").i32(1).bytes()},
        {"request2001", [](cortel::IVortaApi& api) { EXPECT_EQ(api.request2001(), 0); }, 0x2001, {}},
    };
    LibrarySession s;
    s.connect();
    // All rows share one connection. Each command number occurs once in the table, so waiting by
    // number finds the frame of the row just called.
    for (const auto& request : table) {
        SCOPED_TRACE(request.name);
        request.call(*s.api);
        auto frame = s.server.waitForFrame(request.command);
        // Must stop the test when no frame came, because the next line dereferences it.
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->body, request.body);
    }
}

TEST(LibraryRequests, FailuresComeBackAsResults) {
    // The session is left unconnected on purpose, so each request below has to fail by its return
    // value. The failure value differs by call: 4 for login, -1 for changePassword and activeTest,
    // 1 for request2001.
    LibrarySession s;
    EXPECT_EQ(s.api->getBindStatus(), 1);
    EXPECT_TRUE(s.api->sendMsg("e", "op1", "v1", "hi", 1));
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 4);
    EXPECT_EQ(s.api->changePassword("old", "new"), -1);
    EXPECT_EQ(s.api->activeTest(), -1);
    EXPECT_EQ(s.api->request2001(), 1);
    // 70000 is above 65535, the highest TCP port. The bad value is expected to surface as the
    // result 1 of connect.
    s.api->setServer("127.0.0.1", 70000);
    EXPECT_EQ(s.api->connect(), 1);
}

TEST(LibraryRequests, ReLoginLogsInWithTheSavedTextsEvenWhenNoneWereSaved) {
    LibrarySession s;
    s.server.setLoginReply(LoginReply{0, 0, 0, false, "", ""});
    s.connect();
    EXPECT_EQ(s.api->reLogin(), 0);
    auto login = s.server.waitForFrame(0x0001);
    ASSERT_TRUE(login);
    // No login came before, so both names are empty. The third text is the MD5 of an empty text in
    // upper-case hex.
    EXPECT_EQ(login->body, BodyBuilder().str("").str("").str("D41D8CD98F00B204E9800998ECF8427E").bytes());
}

TEST(LibraryRequests, ChangePasswordAndActiveTestReturnTheServersAnswer) {
    LibrarySession s;
    s.server.setPasswordReply(2);
    s.server.setActiveTestReply(5);
    s.connectAndLogin();
    // 2 and 5 are passed on unchanged from the server, and neither can be mistaken for the -1 of a
    // request that failed.
    EXPECT_EQ(s.api->changePassword("old", "new"), 2);
    EXPECT_EQ(s.api->activeTest(), 5);
}
