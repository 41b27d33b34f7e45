#include "api/core/TNetwork.h"

#include "api/core/TReceiveThread.h"
#include "api/wire/ServerFrameReader.h"
#include "platform/sync/AutoResetEvent.h"

#include <cstdio>
#include <cstdlib>

namespace api {

namespace {

// A peer that vanished without a word is found after about a minute and a half.
constexpr std::chrono::seconds kKeepAliveIdle{60};
constexpr std::chrono::seconds kKeepAliveInterval{10};
constexpr int kKeepAliveProbes = 3;

thread_local const TNetwork* tReceivingFor = nullptr;

} // namespace

struct TNetwork::ReplySlot {
    std::mutex request; // held from arming to the end of the wait
    std::mutex bodyMutex;
    std::optional<ByteStream> body;
    platform::sync::AutoResetEvent event;
};

TNetwork::ReceivingScope::ReceivingScope(const TNetwork& network) : previous_(tReceivingFor) {
    tReceivingFor = &network;
}

TNetwork::ReceivingScope::~ReceivingScope() {
    tReceivingFor = previous_;
}

TNetwork::TNetwork(IDoReceive& receiver, std::chrono::milliseconds connectTimeout,
                   std::function<void()> connectionOpened)
    : receiver_(receiver), connectTimeout_(connectTimeout), connectionOpened_(std::move(connectionOpened)),
      replySlots_(false, [](void* slot) { delete static_cast<ReplySlot*>(slot); }) {}

TNetwork::~TNetwork() {
    if (tReceivingFor == this) {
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
    closed_ = true;
    disconnect();
    std::lock_guard lock(replyMutex_);
    for (ReplySlot* slot : allSlots_)
        slot->event.set();
}

bool TNetwork::open() {
    if (closed_) return false;
    joinEnded();
    std::lock_guard connecting(connectMutex_);
    std::string host;
    std::int32_t port;
    std::optional<platform::net::SocksProxy> proxy;
    {
        std::lock_guard lock(stateMutex_);
        if (connection_) return true;
        host = host_;
        port = port_;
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
    } catch (const platform::net::NetError&) {
        return false;
    }
    connectionOpened_();
    {
        std::lock_guard lock(stateMutex_);
        connection_ = connection;
    }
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
    joinEnded();
    std::shared_ptr<platform::net::TcpConnection> connection;
    std::unique_ptr<TReceiveThread> reader;
    {
        std::lock_guard lock(stateMutex_);
        connection = std::move(connection_);
        reader = std::move(reader_);
    }
    if (connection) {
        DoStatus(TStatus::Disconnecting);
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

void TNetwork::send(const ByteStream& frame) {
    std::shared_ptr<platform::net::TcpConnection> connection;
    {
        std::lock_guard lock(stateMutex_);
        connection = connection_;
    }
    if (!connection || closed_) throw platform::net::NetError("not connected");
    std::lock_guard writing(writeMutex_);
    connection->writeAll(frame.data(), frame.size());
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
    }
    return *static_cast<ReplySlot*>(found);
}

std::optional<ByteStream> TNetwork::SendStreamSyn(std::int32_t replyCode, const ByteStream& frame,
                                                  std::chrono::milliseconds timeout) {
    if (tReceivingFor == this)
        throw EReceiveThreadWait("a request waiting for its reply cannot be made on the receive thread");
    ReplySlot& slot = replySlot(replyCode);
    std::lock_guard serial(slot.request);
    {
        std::lock_guard lock(slot.bodyMutex);
        slot.body.reset();
    }
    slot.event.reset();
    send(frame);
    if (!slot.event.wait(timeout)) return std::nullopt;
    std::lock_guard lock(slot.bodyMutex);
    return std::move(slot.body); // empty when close() woke us
}

void TNetwork::setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                        const std::string& userName, const std::string& /*password: no authentication*/) {
    platform::net::SocksProxy proxy;
    proxy.version = proxyType == 1 ? platform::net::SocksProxy::Version::Socks4
                                   : platform::net::SocksProxy::Version::Socks5;
    proxy.host = host;
    // A port no socket can have makes every connect fail, as it should.
    proxy.port = port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : 0;
    proxy.userName = userName;
    std::lock_guard lock(stateMutex_);
    proxy_ = proxy;
}

bool TNetwork::onReceiveThread() const {
    return tReceivingFor == this;
}

void TNetwork::confirmConnected() {
    std::lock_guard lock(stateMutex_);
    if (connection_) connected_ = true;
}

void TNetwork::DoStatus(TStatus status) {
    if (status == TStatus::Connected)
        connected_ = true;
    else if (status == TStatus::Disconnected)
        connected_ = false;
    receiver_.doConnectStatusChange(connected_);
}

void TNetwork::deliver(ServerFrame& frame) {
    void* found = nullptr;
    {
        std::lock_guard lock(replyMutex_);
        replySlots_.find(std::to_string(frame.commandId), found);
    }
    if (found) {
        auto* slot = static_cast<ReplySlot*>(found);
        {
            std::lock_guard lock(slot->bodyMutex);
            slot->body = std::move(frame.body);
        }
        slot->event.set();
        return;
    }
    receiver_.DoReceive(frame.commandId, frame.body);
}

void TNetwork::readerEnded(const std::shared_ptr<platform::net::TcpConnection>& connection) {
    bool lost = false;
    {
        std::lock_guard lock(stateMutex_);
        if (connection_ == connection) {
            connection_.reset();
            lost = true;
        }
    }
    if (lost) DoStatus(TStatus::Disconnected);
}

} // namespace api
