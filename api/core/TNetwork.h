#pragma once

// The one TCP connection of an API object: connects (directly or through a
// SOCKS proxy), writes whole frames, runs the receive thread, wakes a request
// waiting for its reply and hands every other frame to the IDoReceive.

#include "api/core/IDoReceive.h"
#include "api/core/ReplyCodes.h"
#include "api/core/WaitClock.h"
#include "api/hash/TStringHashTrie.h"
#include "api/wire/ByteStream.h"
#include "platform/net/TcpConnect.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace api {

class TReceiveThread;

// A request that waits for its reply was made on the receive thread, which
// would have to read that reply itself.
class EReceiveThreadWait : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TNetwork {
public:
    // ProxySignInRefused: a connect ended at a proxy that refused the user name
    // and password.
    enum class TStatus { Resolving, Connecting, Connected, Disconnecting, Disconnected, ProxySignInRefused };

    // Makes a frame when its turn to be written has come: frames go out in the
    // order they were made, and one that cannot go out is never made.
    using FrameMaker = std::function<ByteStream()>;

    // Connects and sends are bounded by the machine's time; reply waits by `clock`.
    TNetwork(IDoReceive& receiver, std::chrono::milliseconds connectTimeout,
             std::chrono::milliseconds sendTimeout, std::shared_ptr<WaitClock> clock);
    // Disconnects and joins every receive thread; never call it from a callback.
    ~TNetwork();
    TNetwork(const TNetwork&) = delete;
    TNetwork& operator=(const TNetwork&) = delete;

    // True at once when open; else stores host and port and connects. False on any failure.
    bool connect(const std::string& host, std::int32_t port);
    // Connects again to the stored host and port unless open; false when that
    // fails or the receive thread cannot start.
    bool reconnect();
    // Wakes and ends the receive thread; the socket closes once it has stopped.
    // From a callback on the receive thread it returns without waiting for itself.
    void disconnect();
    // For good: disconnects, wakes every waiting request (as timed out) and
    // refuses all further connects and requests, so that the owner's threads end soon.
    void close();
    // The whole frame within the send time-out, or an exception (no connection,
    // failed or late write); a failed write closes the connection, whose stream
    // would no longer be framed.
    void send(const FrameMaker& frame);
    // Sends the frame and waits for a frame with the reply code; empty when none
    // came in time or the connection was lost meanwhile. Requests for one reply
    // code run one at a time.
    std::optional<ByteStream> SendStreamSyn(std::int32_t replyCode, const FrameMaker& frame,
                                            std::chrono::milliseconds timeout);
    // Type 1 SOCKS 4, any other SOCKS 5; applies to every later connect. SOCKS 4
    // sends the user name as its user ID; SOCKS 5 signs in with both when the
    // proxy asks for them.
    void setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                  const std::string& userName, const std::string& password);

    bool connected() const { return connected_.load(); }
    // The last connect or reconnect ended with ProxySignInRefused.
    bool proxyRefusedSignIn() const { return proxyRefused_.load(); }
    // True on this network's receive thread, inside a callback.
    bool onReceiveThread() const { return receivingFor == this; }
    // The heartbeat's test went through: the flag is set again, unless the
    // connection was closed meanwhile.
    void confirmConnected();

private:
    friend class TReceiveThread;

    // Marks the receive thread of this network for the thread's lifetime.
    class ReceivingScope {
    public:
        explicit ReceivingScope(const TNetwork& network);
        ~ReceivingScope();

    private:
        const TNetwork* previous_;
    };

    struct ReplySlot;
    class WriteTurn;

    // The network whose receive thread this is, if any.
    static constinit thread_local const TNetwork* receivingFor;

    bool open();
    bool isOpen() const;
    // send(), telling the generation of the connection the frame went out on.
    std::uint64_t write(const FrameMaker& frame);
    // Closes the current connection, or only `which` when that is still current.
    void drop(const std::shared_ptr<platform::net::TcpConnection>& which);
    // Requests waiting for a reply look again: at a lost connection they give up.
    void wakeWaiters();
    void DoStatus(TStatus status);
    ReplySlot& replySlot(std::int32_t replyCode);
    // Receive thread: one frame, to its waiting request or to the receiver;
    // the body's bytes are lent for the call.
    void deliver(std::int32_t commandId, std::span<const std::uint8_t> body) {
        if (replyCodes_.contains(commandId) && deliverReply(commandId, body)) return;
        receiver_.DoReceive(commandId, body);
    }
    // Receive thread: the whole frames at the front of `bytes`, those a request
    // may wait for one by one, the runs between them to the receiver at once;
    // their size.
    std::size_t deliverFrames(std::span<const std::uint8_t> bytes);
    // A copy of the body to the request waiting for it, if any.
    bool deliverReply(std::int32_t commandId, std::span<const std::uint8_t> body);
    // Receive thread: its connection failed or was shut down.
    void readerEnded(const std::shared_ptr<platform::net::TcpConnection>& connection);
    // Joins a stopped receive thread, or keeps it for later when that is this thread.
    void retire(std::unique_ptr<TReceiveThread> reader);
    void joinEnded();

    IDoReceive& receiver_;
    const std::chrono::milliseconds connectTimeout_;
    const std::chrono::milliseconds sendTimeout_;
    const std::shared_ptr<WaitClock> clock_;

    std::mutex connectMutex_; // one connect at a time
    // Frames never interleave: one write at a time, each waiting its turn up
    // to its own deadline.
    std::mutex writeMutex_;
    std::condition_variable writeFree_;
    bool writing_ = false;
    mutable std::mutex stateMutex_;
    std::string host_;
    std::int32_t port_ = 0;
    std::optional<platform::net::SocksProxy> proxy_;
    std::shared_ptr<platform::net::TcpConnection> connection_;
    std::unique_ptr<TReceiveThread> reader_;
    std::vector<std::unique_ptr<TReceiveThread>> stopped_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> proxyRefused_{false};
    // Changes, under stateMutex_, whenever the current connection is lost.
    std::atomic<std::uint64_t> generation_{0};

    std::atomic<bool> closed_{false};
    std::mutex replyMutex_;
    TStringHashTrie replySlots_;
    std::vector<ReplySlot*> allSlots_; // owned by replySlots_
    ReplyCodes replyCodes_;            // the codes of replySlots_
};

} // namespace api
