// The demo scene as the client receives it: visitors write as their chat
// page sends it, a visitor the operator writes to stays on the site, and the
// scene plays to the session that logged in, whatever else connects.

#include "tests/support/fake_message_server/DemoScene.h"

#include "api/core/IClientReceive.h"
#include "api/core/IVortaApi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kDigest = "84687D2A039A674FEF95454AA8CBD5C2"; // "operator" + "demo123"
// The scene builds its picture addresses from this. The tests compare it as text and fetch nothing
// from it.
const std::string kChatHost = "127.0.0.1:8123";
// The first visitor of the first round, who writes.
const std::string kWriter = "100002";
// A round is twenty steps long, and several rounds still fit well within the five seconds waitFor
// allows by default.
constexpr auto kStep = 20ms, kRound = 400ms;

// Keeps the visitors' messages and when each visitor left.
class SceneWatcher final : public api::RefCount, public api::IClientReceive {
public:
    API_REFCOUNTED

    std::vector<std::string> messagesOf(const std::string& visitor) {
        // Callbacks and the polling test share the maps, so each access takes the mutex. The
        // caller gets a copy it can read without the lock.
        std::lock_guard lock(mutex_);
        // An unknown visitor gets an empty entry here, so asking before the first message yields
        // an empty list.
        return messages_[visitor];
    }
    std::optional<Clock::time_point> leftAt(const std::string& visitor) {
        std::lock_guard lock(mutex_);
        const auto left = left_.find(visitor);
        return left == left_.end() ? std::nullopt : std::optional(left->second);
    }
    // Polls every 5 ms and returns false once the limit has passed. It holds no lock while calling
    // done, which matters because done usually calls messagesOf or leftAt, and those take the
    // non-recursive mutex themselves.
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    // Files the text under its sender in order of arrival, so an index into messagesOf is the
    // position in that visitor's talk.
    void RecvMessage(std::string_view, std::string_view src, std::string_view, std::string_view text,
                     std::int32_t) override {
        std::lock_guard lock(mutex_);
        messages_[std::string(src)].emplace_back(text);
    }
    void VisitorLeft(std::string_view visitor) override {
        std::lock_guard lock(mutex_);
        // emplace leaves an existing entry alone, so the time of the first departure stands even
        // if the visitor is reported gone again.
        left_.emplace(visitor, Clock::now());
    }
    // The events from here on are dropped; the tests judge the scene by messages and departures
    // alone.
    void NewVisitor(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                    std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                    std::int32_t) override {}
    void KickedOff() override {}
    void VisitorClosedChat(std::string_view) override {}
    void ChatRequested(std::string_view, std::string_view) override {}
    void AskForChatReply(std::string_view, std::int32_t) override {}
    void VoiceRequest(std::string_view, std::string_view, std::string_view) override {}
    void VoiceAnswer(std::string_view, std::string_view, std::string_view, std::int32_t) override {}
    void VisitorChatting(std::string_view, std::string_view) override {}
    void VisitorTyping(std::string_view, std::string_view, std::string_view) override {}
    void LastChat(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void UserList(std::vector<api::TEprUser>) override {}
    void UserOnline(std::string_view, std::string_view) override {}
    void UserOffline(std::string_view, std::string_view) override {}
    void ConnectState(bool) override {}

private:
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> messages_;
    std::map<std::string, Clock::time_point> left_;
};

// Members are built in the order they are declared: the server before the scene that takes it, the
// watcher before the client that reports to it. They are destroyed in reverse, so the client goes
// first.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the login below, which the server checks against it.
        server.setAcceptedLogin(fixture::LoginCredentials{"demo", "operator", kDigest});
        client = connected(*watcher);
        ASSERT_EQ(client->login("demo", "operator", "demo123"), api::kLoginAccepted);
    }
    // Runs even when the login in SetUp failed, since the client is already assigned by then.
    void TearDown() override { client->disconnect(); }

    api::RefPtr<api::IVortaApi> connected(SceneWatcher& receiver) {
        api::ApiTimings quiet;
        // With an hour between heartbeats, none falls into a test.
        quiet.heartbeat = 1h;
        api::RefPtr<api::IVortaApi> api = api::NewVortaApi({api::ApiFlavour::Client, quiet});
        // Set before connecting, so no event can arrive while there is nobody to take it.
        api->setClientReceive(&receiver);
        api->setServer("127.0.0.1", server.port());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the connection.
        EXPECT_EQ(api->connect(), 0);
        return api;
    }

    fixture::FakeMessageServer server;
    fixture::DemoScene scene{server, "operator", kChatHost, kStep, kRound};
    api::RefPtr<SceneWatcher> watcher{new SceneWatcher};
    api::RefPtr<api::IVortaApi> client;
};

TEST_F(DemoSceneTest, AVisitorSendsAddressesAsLinksAndFacesAsPicturesOfTheChatHost) {
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->messagesOf(kWriter).size() >= 3; }));
    // A copy taken once three messages are in; those that arrive later do not change what is
    // checked below.
    const std::vector<std::string> messages = watcher->messagesOf(kWriter);
    EXPECT_TRUE(messages[1].ends_with(
        "<a href=\"http://demo.example.com/item/42\" target=\"_blank\">http://demo.example.com/item/42</a>"))
        << messages[1];
    EXPECT_TRUE(messages[2].ends_with("<img src=\"http://127.0.0.1:8123/chat/face/4.gif\">")) << messages[2];
    for (const std::string& message : messages)
        EXPECT_EQ(message.find("[:"), std::string::npos) << "a face code left as text: " << message;
}

TEST_F(DemoSceneTest, AVisitorTheOperatorWritesToStaysARoundAfterTheLastMessage) {
    // The visitor has to be on the site before the operator can write to him.
    ASSERT_TRUE(watcher->waitFor([&] { return !watcher->messagesOf(kWriter).empty(); }));
    // The operator writes for two rounds, a message every half round.
    Clock::time_point lastWritten;
    // With a round of 400 ms this writes at about 0, 200, 400 and 600 ms and ends near 800 ms.
    // That is past the time an unanswered visitor stays, but only some 200 ms after the last
    // message.
    for (auto end = Clock::now() + 2 * kRound; Clock::now() < end;) {
        // Taken before sending, so the gap measured below can only come out longer than the one
        // the server saw, never shorter.
        lastWritten = Clock::now();
        ASSERT_FALSE(client->sendMsg("demo", "operator", kWriter, "reply", 1));
        std::this_thread::sleep_for(kRound / 2);
    }
    EXPECT_FALSE(watcher->leftAt(kWriter)) << "the visitor left while the operator wrote";
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->leftAt(kWriter).has_value(); }));
    EXPECT_GE(*watcher->leftAt(kWriter) - lastWritten, kRound) << "left within a round of the last message";
    // The visitor nobody wrote to left at his time, within the first round.
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->leftAt("100003").has_value(); }));
}

TEST_F(DemoSceneTest, ARefusedLoginGetsNoSceneAndTakesNothingFromTheSession) {
    // A watcher of its own, so that whatever reaches the refused connection can be told from what
    // the session receives.
    const api::RefPtr<SceneWatcher> refusedWatcher{new SceneWatcher};
    const api::RefPtr<api::IVortaApi> refused = connected(*refusedWatcher);
    ASSERT_EQ(refused->login("demo", "operator", "wrong"), 0);
    // The newest connection, but the scene's lines go on to the session, up
    // to the second visitor's leaving, late in the round.
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->messagesOf(kWriter).size() >= 3; }));
    ASSERT_TRUE(watcher->waitFor([&] { return watcher->leftAt("100003").has_value(); }));
    // These two checks mean something only after the waits above: by then the scene has played far
    // enough that a copy sent here would have shown.
    EXPECT_TRUE(refusedWatcher->messagesOf(kWriter).empty());
    EXPECT_FALSE(refusedWatcher->leftAt("100003")) << "a scene started for the refused login";
    // TearDown disconnects only the fixture's client.
    refused->disconnect();
}

} // namespace
