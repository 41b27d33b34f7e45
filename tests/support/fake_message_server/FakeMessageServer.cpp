/*
 * Accepts client connections, reads their length-prefixed frames in one loop per connection,
 * answers the commands that have a reply set, and records the frames for tests to inspect or wait
 * for. Tests can also push frames to the newest connection or to one chosen by number. The
 * settings, the frame list and the client table share mutex_, with changed_ announcing new
 * connections and frames, while each client's writeMutex guards writes to its socket. No method
 * holds both mutexes at once, so a slow write does not block the bookkeeping.
 */
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <algorithm>

namespace fixture {

namespace {

constexpr std::int32_t kLogin = 0x0001, kLoginResp = 0x1001, kAccepted = 1;
constexpr std::int32_t kChangePassword = 0x0007, kChangePasswordResp = 0x1007;
constexpr std::int32_t kActiveTest = 0x0008, kActiveTestResp = 0x1008;
constexpr std::int32_t k2001 = 0x2001, k2001Resp = 0x2002;
// Client frames start with four integers, one more than the 12-byte header that serverFrame
// writes.
constexpr std::size_t kClientHeader = 16;

// The && operands run from left to right, so the three strings are read in body order. A body too
// short to hold them counts as a mismatch.
bool carries(const Bytes& body, const LoginCredentials& expected) {
    try {
        std::size_t at = 0;
        return stringAt(body, at) == expected.eprId && stringAt(body, at) == expected.userId &&
               stringAt(body, at) == expected.digest;
    } catch (const std::out_of_range&) {
        return false;
    }
}

} // namespace

// Shared by serve, the client table and whoever is pushing, so it can outlive its connection.
struct FakeMessageServer::Client {
    // Null once serve has finished, so writers must test it while holding writeMutex.
    std::shared_ptr<platform::net::TcpConnection> connection;
    std::mutex writeMutex;
    int number = 0;
    // Guarded by the server's mutex.
    bool reading = true;
    bool signedIn = false;
};

FakeMessageServer::FakeMessageServer() : server_([this](auto connection) { serve(std::move(connection)); }) {}

FakeMessageServer::~FakeMessageServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    // Called without the lock, because the serve loops woken above need mutex_ to finish.
    server_.stop();
}

// A client whose reading was stopped is held here until the server shuts down.
bool FakeMessageServer::mayRead(const Client& client) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || client.reading; });
    return !stopping_;
}

std::uint16_t FakeMessageServer::port() const {
    return server_.port();
}

void FakeMessageServer::serve(std::shared_ptr<platform::net::TcpConnection> connection) {
    // Lets the small pieces of a split delivery leave without being held back and joined.
    connection->setNoDelay();
    auto client = std::make_shared<Client>();
    client->connection = std::move(connection);
    {
        std::lock_guard lock(mutex_);
        // Numbers start at 1, which leaves 0 free to mean no connection.
        client->number = ++connections_;
        open_.emplace(client->number, client);
        newest_ = client;
        changed_.notify_all();
    }
    try {
        while (mayRead(*client)) {
            ClientFrame frame;
            frame.raw.resize(kClientHeader);
            client->connection->readExact(frame.raw.data(), kClientHeader);
            frame.length = int32At(frame.raw, 0);
            frame.constant = int32At(frame.raw, 4);
            frame.command = int32At(frame.raw, 8);
            frame.seq = int32At(frame.raw, 12);
            // The length includes the header, so 20 means a body of 4 bytes. Anything below 16
            // would wrap around in the subtraction below, and anything above 16 MiB ends the
            // connection before memory is taken for it.
            if (frame.length < static_cast<std::int32_t>(kClientHeader) || frame.length > (1 << 24)) break;
            frame.body.resize(static_cast<std::size_t>(frame.length) - kClientHeader);
            client->connection->readExact(frame.body.data(), frame.body.size());
            frame.raw.insert(frame.raw.end(), frame.body.begin(), frame.body.end());
            frame.connection = client->number;
            std::optional<Bytes> reply;
            Delivery delivery;
            {
                // Answered before it is seen, so that whoever sees a login sees its outcome.
                std::lock_guard lock(mutex_);
                reply = replyTo(*client, frame);
                // Copied so that deliver, which sleeps and writes, can run after mutex_ is
                // released.
                delivery = replyDelivery_;
                // Read after replyTo, so a login frame already carries its own outcome.
                frame.signedIn = client->signedIn;
                frames_.push_back(frame);
                changed_.notify_all();
            }
            if (reply) deliver(*client, *reply, delivery);
        }
    } catch (const platform::net::NetError&) {
        // The client went away, or the connection was closed or reset here.
    }
    {
        std::lock_guard lock(mutex_);
        // From here on pushTo reports the connection as closed. newest_ still refers to the
        // client, whose null connection makes deliver throw.
        open_.erase(client->number);
    }
    // Closing it now lets an abort go out as a reset.
    std::lock_guard lock(client->writeMutex);
    client->connection.reset();
}

// Expects mutex_ to be held. An empty result means the frame gets no answer, as for a command
// whose reply is switched off.
std::optional<Bytes> FakeMessageServer::replyTo(Client& client, const ClientFrame& frame) {
    if (frame.command == kLogin && loginReply_) {
        std::int32_t result = loginReply_->result;
        // When credentials are set, a login that does not match them gets 0 whatever the
        // configured result is, and the client does not count as signed in.
        if (acceptedLogin_ && !carries(frame.body, *acceptedLogin_)) result = 0;
        client.signedIn = result == kAccepted;
        BodyBuilder body;
        body.i32(result).i32(loginReply_->userType).i32(loginReply_->unreadLeaveMsgCount);
        if (loginReply_->withTexts) body.str(loginReply_->text1).str(loginReply_->text2);
        return serverFrame(kLoginResp, body.bytes());
    }
    if (frame.command == kChangePassword && passwordReply_)
        return serverFrame(kChangePasswordResp, BodyBuilder().i32(changePassword(frame.body)).bytes());
    if (frame.command == kActiveTest && activeTestReply_)
        return serverFrame(kActiveTestResp, BodyBuilder().i32(*activeTestReply_).bytes());
    if (frame.command == k2001 && answer2001_) return serverFrame(k2001Resp, {});
    return std::nullopt;
}

// Expects mutex_ to be held and passwordReply_ to have a value, both of which replyTo ensures.
std::int32_t FakeMessageServer::changePassword(const Bytes& body) {
    constexpr std::int32_t kChanged = 0, kWrongOldPassword = 2;
    // A result set by the test is returned as it is. The digests are compared only when
    // credentials are set and no reply was chosen.
    if (!acceptedLogin_ || passwordReplySet_) return *passwordReply_;
    try {
        std::size_t at = 0;
        const std::string oldDigest = stringAt(body, at);
        // Read before the comparison, so a body without a new digest is refused even if the old
        // one is right.
        const std::string newDigest = stringAt(body, at);
        if (oldDigest != acceptedLogin_->digest) return kWrongOldPassword;
        // Later logins must carry the new digest, since carries compares with this one.
        acceptedLogin_->digest = newDigest;
        return kChanged;
    } catch (const std::out_of_range&) {
        return kWrongOldPassword;
    }
}

void FakeMessageServer::deliver(Client& client, const Bytes& bytes, const Delivery& delivery) {
    // Sleeps before taking the lock, so a delayed reply does not hold up other writes to the same
    // client.
    std::this_thread::sleep_for(delivery.delay);
    std::lock_guard lock(client.writeMutex);
    if (!client.connection) throw platform::net::ConnectionClosed("the client connection is closed");
    // The lock is held for all copies and pieces, so no other frame can land in the middle of this
    // one.
    for (int copy = 0; copy < delivery.copies; ++copy) {
        if (delivery.splitEvery == 0) {
            client.connection->writeAll(bytes.data(), bytes.size());
            continue;
        }
        // With 10 bytes and splitEvery 4 the writes are 4, 4 and 2 bytes, with pauses that make
        // the client likely to read them separately.
        for (std::size_t at = 0; at < bytes.size(); at += delivery.splitEvery) {
            client.connection->writeAll(bytes.data() + at, std::min(delivery.splitEvery, bytes.size() - at));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

// The newest client may already have disconnected; the exception here is only for when none has
// ever connected.
std::shared_ptr<FakeMessageServer::Client> FakeMessageServer::newestClient() const {
    std::lock_guard lock(mutex_);
    if (!newest_) throw std::logic_error("no client has connected");
    return newest_;
}

void FakeMessageServer::setLoginReply(std::optional<LoginReply> reply) {
    std::lock_guard lock(mutex_);
    loginReply_ = std::move(reply);
}

void FakeMessageServer::setAcceptedLogin(std::optional<LoginCredentials> accepted) {
    std::lock_guard lock(mutex_);
    acceptedLogin_ = std::move(accepted);
}

std::optional<LoginCredentials> FakeMessageServer::acceptedLogin() const {
    std::lock_guard lock(mutex_);
    return acceptedLogin_;
}

void FakeMessageServer::setPasswordReply(std::optional<std::int32_t> result) {
    std::lock_guard lock(mutex_);
    passwordReply_ = result;
    // Stays set even when the result is empty, in which case replyTo leaves password changes
    // unanswered.
    passwordReplySet_ = true;
}

void FakeMessageServer::setActiveTestReply(std::optional<std::int32_t> value) {
    std::lock_guard lock(mutex_);
    activeTestReply_ = value;
}

void FakeMessageServer::setAnswer2001(bool answer) {
    std::lock_guard lock(mutex_);
    answer2001_ = answer;
}

void FakeMessageServer::setReplyDelivery(Delivery delivery) {
    std::lock_guard lock(mutex_);
    replyDelivery_ = delivery;
}

void FakeMessageServer::push(std::int32_t command, const Bytes& body, Delivery delivery) {
    pushRaw(serverFrame(command, body), delivery);
}

void FakeMessageServer::pushRaw(const Bytes& bytes, Delivery delivery) {
    deliver(*newestClient(), bytes, delivery);
}

void FakeMessageServer::pushTo(int connection, std::int32_t command, const Bytes& body) {
    std::shared_ptr<Client> client;
    {
        std::lock_guard lock(mutex_);
        // The shared pointer keeps the client alive after the lock is released, even if serve ends
        // meanwhile.
        if (const auto open = open_.find(connection); open != open_.end()) client = open->second;
    }
    if (!client) throw platform::net::ConnectionClosed("the client connection is closed");
    deliver(*client, serverFrame(command, body), {});
}

void FakeMessageServer::closeConnection() {
    auto client = newestClient();
    std::lock_guard lock(client->writeMutex);
    if (client->connection) client->connection->shutdown();
}

void FakeMessageServer::stopReading() {
    auto client = newestClient();
    std::lock_guard lock(mutex_);
    // Checked only between frames, so a read already under way still completes and records one
    // more frame.
    client->reading = false;
}

void FakeMessageServer::resetConnection() {
    auto client = newestClient();
    std::lock_guard lock(client->writeMutex);
    if (client->connection) client->connection->abort();
}

std::vector<ClientFrame> FakeMessageServer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

// An index at or past the end gives an empty list, so callers can pass the number of frames they
// have already seen.
std::vector<ClientFrame> FakeMessageServer::framesSince(std::size_t first) const {
    std::lock_guard lock(mutex_);
    if (first >= frames_.size()) return {};
    return {frames_.begin() + static_cast<std::ptrdiff_t>(first), frames_.end()};
}

std::vector<ClientFrame> FakeMessageServer::framesOf(std::int32_t command) const {
    std::vector<ClientFrame> result;
    for (auto& frame : frames())
        if (frame.command == command) result.push_back(frame);
    return result;
}

// Positions and counts taken earlier no longer match the list after this.
void FakeMessageServer::clearFrames() {
    std::lock_guard lock(mutex_);
    frames_.clear();
}

// Frames already recorded count too, and nth starts at 0, so 1 means the second frame of that
// command. A timeout gives an empty result.
std::optional<ClientFrame> FakeMessageServer::waitForFrame(std::int32_t command, std::size_t nth,
                                                           std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    std::optional<ClientFrame> found;
    changed_.wait_for(lock, timeout, [&] {
        std::size_t seen = 0;
        for (auto& frame : frames_)
            if (frame.command == command && seen++ == nth) {
                // Copied while the lock is held, as the list may change once the wait returns.
                found = frame;
                return true;
            }
        return false;
    });
    return found;
}

// Counts the connections accepted so far, including those that have ended.
bool FakeMessageServer::waitForConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

bool FakeMessageServer::flushed(std::int32_t command, const std::function<void()>& send,
                                std::chrono::milliseconds timeout) const {
    // Must be counted before sending. If two such frames exist, the next one has index 2, which is
    // what waitForFrame is then asked for.
    std::size_t before = framesOf(command).size();
    send();
    return waitForFrame(command, before, timeout).has_value();
}

int FakeMessageServer::connectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

} // namespace fixture
