/*
 * Holds one TCP connection through connects and losses, and pairs requests with replies that
 * arrive on another thread. connect and reconnect meet in open, which publishes the socket and
 * then starts its reader. A loss comes in through drop or readerEnded; whichever takes connection_
 * first raises generation_, wakes the waiting requests and reports the change. A request arms the
 * slot of its reply code before sending, the reader fills it through deliverReply, and frames
 * without a slot go to the receiver. stateMutex_ is held only for short reads and swaps, never
 * across a callback, a connect or a join.
 */
#include "api/core/TNetwork.h"

#include "api/core/TReceiveThread.h"
#include "api/wire/ServerFrameReader.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace api {

namespace {

// A peer that vanished without a word is found after about a minute and a half.
constexpr std::chrono::seconds kKeepAliveIdle{60};
constexpr std::chrono::seconds kKeepAliveInterval{10};
// Silence for 60 s, then three unanswered probes 10 s apart: 60 + 3 × 10 = 90 s.
constexpr int kKeepAliveProbes = 3;

} // namespace

constinit thread_local const TNetwork* TNetwork::receivingFor = nullptr;

// One per reply code, kept until the network is destroyed, so a reference stays valid after
// replyMutex_ is released. Its mutex guards busy and body; wake serves both the request waiting
// for its reply and those queued behind it.
struct TNetwork::ReplySlot {
    std::mutex mutex;
    std::condition_variable_any wake;
    bool busy = false; // a request is between arming and the end of its wait
    std::optional<ByteStream> body;
};

TNetwork::ReceivingScope::ReceivingScope(const TNetwork& network) : previous_(receivingFor) {
    receivingFor = &network;
}

TNetwork::ReceivingScope::~ReceivingScope() {
    receivingFor = previous_;
}

// A sender stuck on a peer that stopped reading keeps the turn at most until
// its own deadline, which comes before that of any sender waiting behind it.
class TNetwork::WriteTurn {
public:
    WriteTurn(TNetwork& network, std::chrono::steady_clock::time_point deadline) : network_(network) {
        std::unique_lock lock(network_.writeMutex_);
        if (!network_.writeFree_.wait_until(lock, deadline, [this] { return !network_.writing_; }))
            throw platform::net::NetError("send timed out waiting for another send");
        network_.writing_ = true;
    }
    ~WriteTurn() {
        std::lock_guard lock(network_.writeMutex_);
        network_.writing_ = false;
        network_.writeFree_.notify_one();
    }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

private:
    TNetwork& network_;
};

TNetwork::TNetwork(IDoReceive& receiver, std::chrono::milliseconds connectTimeout,
                   std::chrono::milliseconds sendTimeout, std::shared_ptr<WaitClock> clock)
    : receiver_(receiver), connectTimeout_(connectTimeout), sendTimeout_(sendTimeout),
      clock_(std::move(clock)), replySlots_(false, [](void* slot) { delete static_cast<ReplySlot*>(slot); }) {
}

TNetwork::~TNetwork() {
    // Joining itself would never return, so the process ends with a message instead.
    if (receivingFor == this) {
        std::fputs("TNetwork destroyed on its own receive thread, which it would have to join\n", stderr);
        std::abort();
    }
    disconnect();
    std::vector<std::unique_ptr<TReceiveThread>> stopped;
    {
        std::lock_guard lock(stateMutex_);
        stopped.swap(stopped_);
    }
    // Destroying them joins them, outside the lock they may still need.
}

bool TNetwork::connect(const std::string& host, std::int32_t port) {
    {
        std::lock_guard lock(stateMutex_);
        if (connection_) return true;
        host_ = host;
        port_ = port;
    }
    return open();
}

bool TNetwork::reconnect() {
    return open();
}

void TNetwork::close() {
    // Set before disconnecting, so that an open or write starting from here on is refused. The
    // extra wake below matters when no connection was left, since drop then wakes nobody.
    closed_ = true;
    disconnect();
    wakeWaiters();
}

bool TNetwork::isOpen() const {
    std::lock_guard lock(stateMutex_);
    return connection_ != nullptr;
}

bool TNetwork::open() {
    proxyRefused_ = false;
    if (closed_) return false;
    joinEnded();
    // Looking before connectMutex_ is taken lets a callback for Connected call reconnect and
    // return at once; that mutex is still held by its own thread then.
    if (isOpen()) return true;
    // The socket layer resolves and connects in one call: both reports come first.
    DoStatus(TStatus::Resolving);
    DoStatus(TStatus::Connecting);
    std::lock_guard connecting(connectMutex_);
    std::string host;
    std::int32_t port;
    std::optional<platform::net::SocksProxy> proxy;
    {
        std::lock_guard lock(stateMutex_);
        // Another thread may have connected while this one waited for connectMutex_.
        if (connection_) return true;
        host = host_;
        port = port_;
        // Copies, so that the connect, which may take its whole time-out, runs without stateMutex_
        // and a later setProxy does not disturb it.
        proxy = proxy_;
        // The reader of the lost connection may still be inside a callback that
        // wants to connect: it is joined once it has ended, never here.
        if (reader_) stopped_.push_back(std::move(reader_));
    }
    if (port < 0 || port > 65535) return false;

    std::shared_ptr<platform::net::TcpConnection> connection;
    try {
        connection =
            platform::net::connectTcp(host, static_cast<std::uint16_t>(port), proxy, connectTimeout_);
        connection->setKeepAlive(kKeepAliveIdle, kKeepAliveInterval, kKeepAliveProbes);
    } catch (const platform::net::ProxySignInRefused&) {
        proxyRefused_ = true;
        DoStatus(TStatus::ProxySignInRefused);
        return false;
    } catch (const platform::net::NetError&) {
        return false;
    }
    {
        std::lock_guard lock(stateMutex_);
        connection_ = connection;
    }
    // Reported before the reader starts, so that the receiver hears of the connection before its
    // first frame.
    DoStatus(TStatus::Connected);
    try {
        auto reader = std::make_unique<TReceiveThread>(*this, connection);
        std::lock_guard lock(stateMutex_);
        reader_ = std::move(reader);
    } catch (const std::system_error&) {
        disconnect();
        return false;
    }
    return true;
}

void TNetwork::disconnect() {
    drop(nullptr);
}

void TNetwork::drop(const std::shared_ptr<platform::net::TcpConnection>& which) {
    joinEnded();
    std::shared_ptr<platform::net::TcpConnection> connection;
    std::unique_ptr<TReceiveThread> reader;
    {
        std::lock_guard lock(stateMutex_);
        // A writer that failed on an old connection must not close the one that has replaced it.
        if (which && connection_ != which) return;
        connection = std::move(connection_);
        reader = std::move(reader_);
        // Raised under the same lock that takes the connection out, and before the waiters are
        // woken: they compare it with the generation they sent on.
        if (connection) ++generation_;
    }
    if (connection) {
        wakeWaiters();
        DoStatus(TStatus::Disconnecting);
        // Ends the reader's blocking read; without it the join in retire could wait on a silent
        // peer.
        connection->shutdown();
        connection.reset();
        DoStatus(TStatus::Disconnected);
    }
    retire(std::move(reader));
}

void TNetwork::retire(std::unique_ptr<TReceiveThread> reader) {
    if (!reader) return;
    if (reader->isCurrentThread()) {
        std::lock_guard lock(stateMutex_);
        stopped_.push_back(std::move(reader));
    } else {
        reader.reset(); // joins
    }
}

void TNetwork::joinEnded() {
    // Declared outside the lock's block: the joins happen when it goes out of scope, after
    // stateMutex_ is released.
    std::vector<std::unique_ptr<TReceiveThread>> ended;
    {
        std::lock_guard lock(stateMutex_);
        for (auto it = stopped_.begin(); it != stopped_.end();) {
            if ((*it)->ended() && !(*it)->isCurrentThread()) {
                ended.push_back(std::move(*it));
                it = stopped_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TNetwork::wakeWaiters() {
    std::lock_guard lock(replyMutex_);
    for (ReplySlot* slot : allSlots_) {
        // Taking the slot's mutex keeps the wake from falling between a waiter's check and its
        // sleep, where it would be lost.
        std::lock_guard waiting(slot->mutex);
        slot->wake.notify_all();
    }
}

void TNetwork::send(const FrameMaker& frame) {
    write(frame);
}

std::uint64_t TNetwork::write(const FrameMaker& frame) {
    // The kernel's time: a stalled socket is the machine's business, not the test clock's.
    auto deadline = std::chrono::steady_clock::now() + sendTimeout_;
    std::shared_ptr<platform::net::TcpConnection> connection;
    std::uint64_t generation;
    {
        std::lock_guard lock(stateMutex_);
        connection = connection_;
        // Read together with the connection, so that the pair belongs together even if a reconnect
        // follows at once.
        generation = generation_;
    }
    if (!connection || closed_) throw platform::net::NetError("not connected");
    try {
        // Waiting for the turn and writing share one deadline. Running out of it in either place
        // throws NetError, which drops the connection.
        WriteTurn turn(*this, deadline);
        ByteStream bytes = frame();
        connection->writeAll(bytes.data(), bytes.size(), deadline);
    } catch (const platform::net::NetError&) {
        drop(connection);
        throw;
    }
    return generation;
}

TNetwork::ReplySlot& TNetwork::replySlot(std::int32_t replyCode) {
    std::string key = std::to_string(replyCode);
    std::lock_guard lock(replyMutex_);
    void* found = nullptr;
    if (!replySlots_.find(key, found)) {
        auto* slot = new ReplySlot;
        replySlots_.add(key, slot);
        allSlots_.push_back(slot);
        found = slot;
        // Published last, when the slot can already be found, and before the request is sent.
        // replyMutex_ provides the single writer that ReplyCodes needs.
        replyCodes_.add(replyCode);
    }
    return *static_cast<ReplySlot*>(found);
}

std::optional<ByteStream> TNetwork::SendStreamSyn(std::int32_t replyCode, const FrameMaker& frame,
                                                  std::chrono::milliseconds timeout) {
    if (receivingFor == this)
        throw EReceiveThreadWait("a request waiting for its reply cannot be made on the receive thread");
    ReplySlot& slot = replySlot(replyCode);
    std::unique_lock lock(slot.mutex);
    // This wait for earlier requests with the same code does not count towards timeout, which
    // starts only after the frame is written.
    clock_->waitUntil(slot.wake, lock, WaitClock::kNever, [&] { return !slot.busy; });
    slot.busy = true;
    // Discards a reply that came after an earlier request had given up; it would otherwise answer
    // this one.
    slot.body.reset();
    // Must be free during the write: the reader may store the reply before write returns, and a
    // failed write calls wakeWaiters, which locks this same mutex.
    lock.unlock();
    auto endTurn = [&] {
        slot.busy = false;
        // Waiters with different conditions share wake, so waking just one might pick a thread
        // that cannot go on.
        slot.wake.notify_all();
    };
    std::uint64_t sentOn;
    try {
        sentOn = write(frame);
    } catch (...) {
        lock.lock();
        endTurn();
        throw;
    }
    lock.lock();
    // Sent on generation 4 and lost since, the request finds 5 and gives up at once, even if a new
    // connection is already open. A reply stored before the loss is still returned.
    clock_->waitUntil(slot.wake, lock, clock_->now() + timeout,
                      [&] { return slot.body || generation_ != sentOn || closed_; });
    endTurn();
    return std::exchange(slot.body, std::nullopt);
}

void TNetwork::setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                        const std::string& userName, const std::string& password) {
    platform::net::SocksProxy proxy;
    proxy.version = proxyType == 1 ? platform::net::SocksProxy::Version::Socks4
                                   : platform::net::SocksProxy::Version::Socks5;
    proxy.host = host;
    // A port no socket can have makes every connect fail, as it should.
    proxy.port = port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : 0;
    proxy.userName = userName;
    proxy.password = password;
    std::lock_guard lock(stateMutex_);
    proxy_ = proxy;
}

void TNetwork::confirmConnected() {
    std::lock_guard lock(stateMutex_);
    // Sets the flag without a callback, and under the lock so that a connection already taken out
    // is not marked as connected.
    if (connection_) connected_ = true;
}

void TNetwork::DoStatus(TStatus status) {
    if (status == TStatus::Connected)
        connected_ = true;
    else if (status == TStatus::Disconnected)
        connected_ = false;
    // Only Connected and Disconnected change the flag; the other states report its present value
    // again, so Disconnecting normally still says true.
    receiver_.doConnectStatusChange(connected_);
}

// With three 40-byte frames, the second a reply, and 5 bytes of a fourth, taken goes 40, 80, 120;
// the 5 bytes are left to the caller. Each pass without a return consumes at least one frame, so
// the loop ends.
std::size_t TNetwork::deliverFrames(std::span<const std::uint8_t> bytes) {
    std::size_t taken = 0;
    for (;;) {
        taken += receiver_.DoReceiveFrames(bytes.subspan(taken), replyCodes_);
        // It stopped before a frame a request may wait for, or after the last whole frame.
        const std::optional<WholeFrame> frame = wholeFrameAt(bytes.subspan(taken));
        if (!frame) return taken;
        deliver(frame->commandId, frame->body);
        taken += frame->size;
    }
}

bool TNetwork::deliverReply(std::int32_t commandId, std::span<const std::uint8_t> body) {
    void* found = nullptr;
    {
        std::lock_guard lock(replyMutex_);
        replySlots_.find(std::to_string(commandId), found);
    }
    // Once a code has been requested, its frames stop here for good, even when nobody is waiting
    // at the moment.
    if (!found) return false;
    // The waiter reads it after the receive buffer has moved on: its own copy.
    ByteStream copy(std::vector<std::uint8_t>(body.begin(), body.end()));
    auto* slot = static_cast<ReplySlot*>(found);
    std::lock_guard lock(slot->mutex);
    slot->body = std::move(copy);
    slot->wake.notify_all();
    return true;
}

void TNetwork::readerEnded(const std::shared_ptr<platform::net::TcpConnection>& connection) {
    bool lost = false;
    {
        std::lock_guard lock(stateMutex_);
        // If drop was first, connection_ is already empty or newer, and the loss has been handled
        // there. Otherwise reader_ stays in place, since this thread cannot join itself; the next
        // open or drop takes it.
        if (connection_ == connection) {
            connection_.reset();
            ++generation_;
            lost = true;
        }
    }
    if (!lost) return;
    wakeWaiters();
    DoStatus(TStatus::Disconnected);
}

} // namespace api
