#pragma once

// The server side of the message protocol on a loopback port chosen by the
// kernel: answers login, password change, active test and 0x2001 as told,
// pushes any frame or raw bytes to the newest client or to a connection
// named by its number, records every client frame, and can delay, duplicate,
// split or coalesce what it writes, stop reading, or close or reset the connection.

#include "tests/support/fake_message_server/BodyBuilder.h"
#include "tests/support/loopback_server/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

struct ClientFrame {
    std::int32_t length = 0;
    std::int32_t constant = 0;
    std::int32_t command = 0;
    std::int32_t seq = 0;
    Bytes body;
    Bytes raw;          // the whole frame as it came
    int connection = 0; // the number of the connection it came on, from 1
    // Whether its connection's last login, this frame if a login, had been
    // accepted once the frame was answered.
    bool signedIn = false;
};

// How the server writes one reply or push.
struct Delivery {
    std::chrono::milliseconds delay{0};
    // 0: one write; else writes of this many bytes with a short pause between.
    std::size_t splitEvery = 0;
    int copies = 1;
};

struct LoginReply {
    std::int32_t result = 1;
    std::int32_t userType = 0;
    std::int32_t unreadLeaveMsgCount = 0;
    bool withTexts = true;
    std::string text1;
    std::string text2;
};

// What a login body carries: enterprise and user as sent, and the digest.
struct LoginCredentials {
    std::string eprId;
    std::string userId;
    std::string digest;
};

class FakeMessageServer {
public:
    FakeMessageServer();
    ~FakeMessageServer();
    FakeMessageServer(const FakeMessageServer&) = delete;
    FakeMessageServer& operator=(const FakeMessageServer&) = delete;

    std::uint16_t port() const;

    // Empty: no answer at all.
    void setLoginReply(std::optional<LoginReply> reply);
    // When set, a login with other credentials (or a body that holds none)
    // is answered with result 0; and, unless a password reply is set, a
    // password change whose old digest is not the accepted one with 2, and
    // any other with 0, its new digest becoming the accepted one.
    void setAcceptedLogin(std::optional<LoginCredentials> accepted);
    std::optional<LoginCredentials> acceptedLogin() const;
    // Every password change gets this answer; empty: no answer at all.
    void setPasswordReply(std::optional<std::int32_t> result);
    void setActiveTestReply(std::optional<std::int32_t> value);
    void setAnswer2001(bool answer);
    void setReplyDelivery(Delivery delivery);

    // To the newest client connection.
    void push(std::int32_t command, const Bytes& body, Delivery delivery = {});
    void pushRaw(const Bytes& bytes, Delivery delivery = {});
    // To the connection of that number; ConnectionClosed once it has ended.
    void pushTo(int connection, std::int32_t command, const Bytes& body);
    // Orderly close, or a reset, of the newest client connection.
    void closeConnection();
    void resetConnection();
    // The newest client connection reads nothing more once the frame it is
    // reading now is in, so that what the client writes piles up.
    void stopReading();

    std::vector<ClientFrame> frames() const;
    // Those after the first `first`.
    std::vector<ClientFrame> framesSince(std::size_t first) const;
    std::vector<ClientFrame> framesOf(std::int32_t command) const;
    void clearFrames();
    // The nth (from 0) recorded frame with this command, waiting for it up to the time-out.
    std::optional<ClientFrame>
    waitForFrame(std::int32_t command, std::size_t nth = 0,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Runs `send`, which writes one frame of `command`, and waits until that
    // frame is recorded: then so is everything written before it on its connection.
    bool flushed(std::int32_t command, const std::function<void()>& send,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    int connectionCount() const;

private:
    struct Client;

    void serve(std::shared_ptr<platform::net::TcpConnection> connection);
    // False once the server stops; waits while the client is not to be read.
    bool mayRead(const Client& client);
    // The reply to `frame`, if any; under the mutex.
    std::optional<Bytes> replyTo(Client& client, const ClientFrame& frame);
    // The answer to a password change; under the mutex.
    std::int32_t changePassword(const Bytes& body);
    void deliver(Client& client, const Bytes& bytes, const Delivery& delivery);
    std::shared_ptr<Client> newestClient() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<LoginReply> loginReply_ = LoginReply{};
    std::optional<LoginCredentials> acceptedLogin_;
    std::optional<std::int32_t> passwordReply_ = 0;
    bool passwordReplySet_ = false;
    std::optional<std::int32_t> activeTestReply_ = 0;
    bool answer2001_ = true;
    Delivery replyDelivery_;
    std::vector<ClientFrame> frames_;
    // The connections still open, by number; the newest, open or not; how many came.
    std::map<int, std::shared_ptr<Client>> open_;
    std::shared_ptr<Client> newest_;
    int connections_ = 0;
    bool stopping_ = false;
    LoopbackServer server_; // last: its threads use everything above
};

} // namespace fixture
