/*
 * Drives one api object against a fake message server and checks the codes that login,
 * changePassword, activeTest and request2001 return, and what they leave behind in the object. A
 * test first tells the server how to reply, then connects and sends its request, on a std::async
 * thread where it has to act while the request blocks. A reply set to nullopt keeps the server
 * silent. Such a wait ends when the test moves the session's clock, not by real time passing.
 */
#include "tests/api/core/ApiSession.h"

#include <future>

using namespace std::chrono_literals;
using api::ApiFlavour;
using fixture::Delivery;
using fixture::LoginReply;

namespace {

// Lengths of the reply waits, handed to afterWaitRunsOut and runOut so that they name the wait
// which is to end.
const api::ApiTimings kTimings = quietTimings();

} // namespace

// Each row gets a session of its own, so the getters read after the login can't show values left
// by an earlier row.
TEST(Login, ResultCodesAndTheReplyValues) {
    struct Case {
        const char* name;
        ApiFlavour flavour;
        std::optional<LoginReply> reply;
        std::int32_t expected;
    };
    // A Client reply without the two texts gives 4 although its first value is 1; the Library
    // flavour takes the same reply as 1. The 9 comes back unchanged.
    const Case cases[] = {
        {"accepted", ApiFlavour::Client, LoginReply{1, 5, 7, true, "one", "two"}, 1},
        {"refused", ApiFlavour::Client, LoginReply{0, 5, 7, true, "one", "two"}, 0},
        {"other value", ApiFlavour::Client, LoginReply{9, 5, 7, true, "one", "two"}, 9},
        {"client reply without texts", ApiFlavour::Client, LoginReply{1, 5, 7, false, "", ""}, 4},
        {"library reply", ApiFlavour::Library, LoginReply{1, 5, 7, false, "", ""}, 1},
        {"library ignores texts", ApiFlavour::Library, LoginReply{1, 5, 7, true, "one", "two"}, 1},
        {"silence", ApiFlavour::Client, std::nullopt, 100},
        {"a reply carrying 100 is no time-out", ApiFlavour::Client, LoginReply{100, 5, 7, true, "one", "two"},
         100},
    };
    for (const auto& c : cases) {
        ApiSession s(c.flavour);
        s.server.setLoginReply(c.reply);
        s.connect();
        auto login = [&] { return s.api->login("E1", "Op1", "pw"); };
        // Without a reply the login would block for good on a clock that nobody moves, so
        // afterWaitRunsOut has to end the wait.
        EXPECT_EQ(c.reply ? login() : s.afterWaitRunsOut(kTimings.loginWait, login), c.expected) << c.name;
        // The values are kept whatever the reply's code: the rows carrying 0 and 100 still give 5
        // and 7. Silence and the reply without texts leave both at 0.
        bool readValues = c.reply && c.expected != 4;
        EXPECT_EQ(s.api->getUserType(), readValues ? 5 : 0) << c.name;
        EXPECT_EQ(s.api->getUnreadLeaveMsgCount(), readValues ? 7 : 0) << c.name;
        bool texts = readValues && c.flavour == ApiFlavour::Client;
        EXPECT_EQ(s.api->getLoginString1(), texts ? "one" : "") << c.name;
        EXPECT_EQ(s.api->getLoginString2(), texts ? "two" : "") << c.name;
    }
}

TEST(Login, WithoutAConnectionTheResultIsFour) {
    ApiSession s;
    // Returns without a clock step, so no reply wait has to run out first.
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), api::kLoginError);
}

TEST(Login, RepliesDelayedSplitOrDuplicatedAreRead) {
    ApiSession s;
    s.server.setReplyDelivery(Delivery{5ms, 5, 2});
    s.connect();
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    // The duplicate came before this answer, and is stored with nobody waiting.
    EXPECT_EQ(s.api->activeTest(), 0);
    // The next login arms afresh and gets its own reply.
    s.server.setLoginReply(LoginReply{0, 0, 0, true, "", ""});
    s.server.setReplyDelivery({});
    // The leftover reply carries 1 and the new one 0, so a 0 here proves that the login took its
    // own answer.
    EXPECT_EQ(s.api->login("E1", "Op1", "pw"), 0);
}

TEST(Login, ALateReplyDoesNotAnswerTheNextRequest) {
    ApiSession s;
    s.server.setLoginReply(std::nullopt);
    s.connect();
    auto login = [&] { return s.api->login("E1", "Op1", "pw"); };
    EXPECT_EQ(s.afterWaitRunsOut(kTimings.loginWait, login), 100);
    // Reads as an accepted login, but nobody waits for it any more: the login above has already
    // returned 100.
    s.server.push(0x1001, fixture::BodyBuilder().i32(1).i32(0).i32(0).str("").str("").bytes());
    EXPECT_EQ(s.api->activeTest(), 0); // answered after the late reply, which is now stored
    // Were the stored reply taken, this would return 1 at once.
    EXPECT_EQ(s.afterWaitRunsOut(kTimings.loginWait, login), 100);
}

TEST(Login, RequestsForOneReplyWaitTheirTurnOthersDoNot) {
    ApiSession s;
    s.server.setLoginReply(std::nullopt);
    s.connect();
    auto first = std::async(std::launch::async, [&] { return s.api->login("E1", "a", "p"); });
    ASSERT_TRUE(s.clock->settle(2)); // the heartbeat and the first login wait
    auto second = std::async(std::launch::async, [&] { return s.api->login("E1", "b", "p"); });
    ASSERT_TRUE(s.clock->settle(3));
    // Another reply code goes its own way; its answer also proves that the
    // server has read everything written before it.
    EXPECT_EQ(s.api->activeTest(), 0);
    EXPECT_EQ(s.server.framesOf(0x0001).size(), 1u); // the second login waits until the first is done
    // Ends the first login's wait. Only then does the second send its request and start a reply
    // wait, so the same length is run out twice.
    ASSERT_TRUE(s.clock->runOut(kTimings.loginWait));
    EXPECT_EQ(first.get(), 100);
    ASSERT_TRUE(s.clock->runOut(kTimings.loginWait));
    EXPECT_EQ(second.get(), 100);
    // Index 1 is the second 0x0001 frame, the one held back until now.
    EXPECT_TRUE(s.server.waitForFrame(0x0001, 1));
}

TEST(ReplyWaits, ALostConnectionEndsThemAtOnceAsTimedOut) {
    struct Case {
        const char* name;
        std::function<std::int32_t(api::IVortaApi&)> request;
    };
    const Case cases[] = {
        {"login", [](api::IVortaApi& api) { return api.login("E1", "Op1", "pw"); }},
        {"changePassword", [](api::IVortaApi& api) { return api.changePassword("pw", "new"); }},
        {"activeTest", [](api::IVortaApi& api) { return api.activeTest(); }},
    };
    for (const auto& c : cases) {
        ApiSession s;
        s.server.setLoginReply(std::nullopt);
        s.server.setPasswordReply(std::nullopt);
        s.server.setActiveTestReply(std::nullopt);
        s.connect();
        auto result = std::async(std::launch::async, [&] { return c.request(*s.api); });
        // Both waits, the heartbeat's and the request's, must be in place before the close;
        // otherwise the request might start with no connection and never reach its wait.
        ASSERT_TRUE(s.clock->settle(2)) << c.name;
        s.server.closeConnection();
        // The clock stands still: only the lost connection can end the wait.
        bool ended = result.wait_for(5s) == std::future_status::ready;
        EXPECT_TRUE(ended) << c.name;
        // After a failure this lets the wait run out, or get() would block for good. The code is
        // then the same as for a lost connection, which is why ended is checked on its own.
        if (!ended) s.clock->advance(24h);
        EXPECT_EQ(result.get(), api::kReplyTimedOut) << c.name;
    }
}

TEST(Login, ReLoginUsesTheSavedCredentialsOnlyWhenThereAreAny) {
    ApiSession s;
    s.connect();
    EXPECT_EQ(s.api->reLogin(), 0);
    // The 0 came from the api itself, as no frame went out.
    EXPECT_TRUE(s.server.frames().empty());

    s.server.setLoginReply(LoginReply{0, 0, 0, true, "", ""});
    EXPECT_EQ(s.api->login("E1", "Op1", "wrong"), 0); // a refused login saves nothing
    EXPECT_EQ(s.api->reLogin(), 0);
    EXPECT_EQ(s.server.framesOf(0x0001).size(), 1u);

    s.server.setLoginReply(LoginReply{});
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), 1);
    // Drops the earlier login frames, so that the wait below finds the one sent by reLogin.
    s.server.clearFrames();
    EXPECT_EQ(s.api->reLogin(), 1);
    auto frame = s.server.waitForFrame(0x0001);
    ASSERT_TRUE(frame);
    // The ids go out in lower case, while the digest is taken over the operator id as typed,
    // followed by the password.
    EXPECT_EQ(frame->body,
              fixture::BodyBuilder().str("e1").str("op1").str("E54E3F620079D80BD87CF991E0C7E8F6").bytes())
        << "the digest of \"Op1pw\"";
}

TEST(Login, TheLibraryFlavourReLogsInEvenWithoutSavedCredentials) {
    ApiSession s(ApiFlavour::Library);
    s.connect();
    // Where the Client flavour returns 0 and sends nothing, this one does send a login and returns
    // the server's code.
    EXPECT_EQ(s.api->reLogin(), 1);
    auto frame = s.server.waitForFrame(0x0001);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body,
              fixture::BodyBuilder().str("").str("").str("D41D8CD98F00B204E9800998ECF8427E").bytes());
}

TEST(ChangePassword, ResultsAndTheSavedPassword) {
    ApiSession s;
    s.connectAndLogin();
    s.server.setPasswordReply(2);
    EXPECT_EQ(s.api->changePassword("bad", "new"), 2);
    s.server.setPasswordReply(std::nullopt);
    EXPECT_EQ(
        s.afterWaitRunsOut(kTimings.changePasswordWait, [&] { return s.api->changePassword("pw", "new"); }),
        100);
    // 0 means success here, unlike login, where 1 does.
    s.server.setPasswordReply(0);
    EXPECT_EQ(s.api->changePassword("pw", "new"), 0);

    // The automatic login now uses the new password.
    s.server.clearFrames();
    EXPECT_EQ(s.api->reLogin(), 1);
    auto login = s.server.waitForFrame(0x0001);
    ASSERT_TRUE(login);
    // Only the frame of this login matters: it shows what the new password looks like when typed
    // in, for comparison with what reLogin sent.
    s.api->login("E1", "Op1", "new");
    auto direct = s.server.waitForFrame(0x0001, 1);
    ASSERT_TRUE(direct);
    EXPECT_EQ(login->body, direct->body);

    s.api->disconnect();
    EXPECT_EQ(s.api->changePassword("new", "newer"), -1);
}

TEST(Request2001, SendsAndDropsTheReply) {
    ApiSession s;
    s.connect();
    EXPECT_EQ(s.api->request2001(), 0);
    s.server.setAnswer2001(false);
    // No answer: the frame still went out.
    EXPECT_EQ(s.afterWaitRunsOut(kTimings.request2001Wait, [&] { return s.api->request2001(); }), 0);
    EXPECT_TRUE(s.server.waitForFrame(0x2001, 1));
}

TEST(ActiveTest, ReturnsTheReplyValueOrOneHundred) {
    ApiSession s;
    s.connect();
    s.server.setActiveTestReply(7);
    EXPECT_EQ(s.api->activeTest(), 7);
    s.server.setActiveTestReply(std::nullopt);
    EXPECT_EQ(s.afterWaitRunsOut(kTimings.activeTestWait, [&] { return s.api->activeTest(); }), 100);
}

TEST(Login, ARequestFromACallbackFailsAtOnce) {
    ApiSession s;
    std::promise<std::pair<std::int32_t, std::chrono::steady_clock::duration>> result;
    s.receiver->setOnEvent([&](const std::string& e) {
        // The ConnectState reports of connect() come through here too. A promise can be set only
        // once, so other events must be passed over.
        if (e.rfind("VisitorLeft", 0) != 0) return;
        auto start = std::chrono::steady_clock::now();
        std::int32_t r = s.api->login("E1", "Op1", "pw");
        result.set_value({r, std::chrono::steady_clock::now() - start});
    });
    s.connect();
    s.server.push(0x0012, fixture::BodyBuilder().str("v").bytes());
    // Taking the future after the push loses nothing, as a promise keeps a value that was set
    // earlier.
    auto future = result.get_future();
    ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
    auto [code, took] = future.get();
    EXPECT_EQ(code, api::kLoginError);
    EXPECT_LT(took, 1s);
}
