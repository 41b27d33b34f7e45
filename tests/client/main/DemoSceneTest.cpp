// The fake message server's demo scene against the main window, at a fast
// pace: colleagues come and go and write, visitors write, and the scene's
// visitor answers the operator a few times only, so that the automatic
// reply of an operator who is away cannot start an endless talk.

#include "MainWindowFixture.h"

#include "client/main/MainTexts.h"
#include "tests/support/fake_message_server/DemoScene.h"

#include "platform/controls/TreeView.h"
#include "platform/ui/Application.h"
#include "skin/controls/TskSkinTreeView.h"

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

class DemoSceneTest : public MainWindowFixture {
protected:
    // Runs the window thread until `done` or the deadline.
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->processMessages();
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    std::vector<std::string> visitorMessages() {
        std::vector<std::string> lines;
        for (const auto& frame : server.framesOf(0x0005)) {
            std::size_t at = 0;
            for (int skip = 0; skip < 2; ++skip)
                fixture::stringAt(frame.body, at);
            const std::string dest = fixture::stringAt(frame.body, at);
            fixture::stringAt(frame.body, at);
            if (fixture::int32At(frame.body, at) == 1) lines.push_back(dest);
        }
        return lines;
    }
};

TEST_F(DemoSceneTest, PlaysItsLinesAndAnswersAnAwayOperatorOnlyAFewTimes) {
    loadColleagueView();
    client::CurrentStatus = client::STATUS_LEAVE;
    fixture::DemoScene scene(server, kUserId, "chat.example.com", 20ms, 1h);
    signIn();

    // The colleague who came online and wrote has gone again at the end of the round.
    ASSERT_TRUE(waitFor([&] {
        const auto nodes = main().colleagues->tvUserList->nodes();
        return nodes.size() == 3 &&
               fakes.view.body.find(main().GetUserName("liqiang")) != std::string::npos &&
               nodes[2]->imageIndex() == 1 && visitorMessages().size() >= 6;
    })) << visitorMessages().size();

    std::this_thread::sleep_for(200ms);
    app->processMessages();
    const auto replies = visitorMessages();
    EXPECT_EQ(replies.size(), 6u)
        << "three messages of the visitor and three canned answers, each replied once";
    for (const std::string& visitor : replies)
        EXPECT_EQ(visitor, replies.front()) << "only the visitor who writes gets replies";
}

} // namespace
