#pragma once

// A short scene the fake message server plays for a person watching the
// client: after each accepted login, for that login's connection only (a new
// login starts it again for its own), colleagues and visitors come and go at a human
// pace, a returning visitor (with a note of his last chat) writes, types
// and asks for a voice call, a colleague
// comes online and writes;
// then it starts again with new visitor IDs. Visitors write as their chat
// page sends it: addresses as links, faces as pictures of the chat host. It
// answers the client as a server would: invitations open a chat, replies
// get one of a few canned answers, closing and black-listing end the
// visitor's visit; a visitor the operator writes to stays on the site until
// a round has passed since the operator's last message.

#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace fixture {

class DemoScene {
public:
    // `step` is the pause between two lines of the scene; a round repeats
    // after `round`. `userId` is the operator the scene writes to;
    // `chatHost` ("host:port") serves the face pictures.
    DemoScene(FakeMessageServer& server, std::string userId, std::string chatHost,
              std::chrono::milliseconds step, std::chrono::milliseconds round);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // Whether the scene has said all it has to say for `horizon`: it has
    // reacted to every frame the client sent, and its next line is further
    // off. Until then a transcript may still take lines and move its links.
    bool quietFor(std::chrono::milliseconds horizon);

private:
    using Clock = std::chrono::steady_clock;

    void run();
    // Starts the scene from its first round for the connection of that number.
    void startFor(int connection);
    void at(Clock::duration after, std::function<void()> what);
    void playRound(int round);
    void react(const ClientFrame& frame);
    void answerVisitor(const std::string& visitorId);
    // The visitor leaves now, or once a round has passed since the operator last wrote to him.
    void leaveWhenQuiet(const std::string& visitorId);
    std::string face(int code) const;
    void push(std::int32_t command, const Bytes& body);

    FakeMessageServer& server_;
    const std::string userId_;
    const std::string chatHost_;
    const std::chrono::milliseconds step_;
    const std::chrono::milliseconds round_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int session_ = 0;          // the connection the scene plays to; 0 before the first login
    std::size_t answered_ = 0; // the client's frames reacted to
    bool saying_ = false;      // a line of the agenda being pushed
    std::multimap<Clock::time_point, std::function<void()>> agenda_;
    // The scene's visitors still on the site, and how many canned answers each gave.
    std::map<std::string, std::size_t> visitors_;
    // When the operator last wrote to a visitor.
    std::map<std::string, Clock::time_point> lastWritten_;
    std::thread thread_;
};

} // namespace fixture
