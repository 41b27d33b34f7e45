#include "api/core/TReceiveThread.h"

#include "api/core/TNetwork.h"
#include "api/wire/ServerFrameReader.h"
#include "platform/net/BufferedReader.h"

namespace api {

namespace {

constexpr std::size_t kReadBuffer = 64 * 1024;

} // namespace

TReceiveThread::TReceiveThread(TNetwork& owner, std::shared_ptr<platform::net::TcpConnection> connection)
    : owner_(owner), connection_(std::move(connection)), thread_([this] { run(); }) {}

TReceiveThread::~TReceiveThread() {
    thread_.join();
}

void TReceiveThread::run() {
    TNetwork::ReceivingScope scope(owner_);
    try {
        platform::net::BufferedReader reader(*connection_, kReadBuffer);
        ServerFrame large; // one body buffer for every frame larger than the read buffer
        struct Sink {
            TNetwork& network;
            std::size_t frames(std::span<const std::uint8_t> bytes) { return network.deliverFrames(bytes); }
            void frame(std::int32_t commandId, std::span<const std::uint8_t> body) {
                network.deliver(commandId, body);
            }
        } sink{owner_};
        receiveServerFrames(reader, large, sink);
    } catch (const std::exception&) {
        // Closed, reset, shut down or unframeable: this connection is over.
    }
    owner_.readerEnded(connection_);
    // Our share of the connection goes first: the socket closes once nobody reads it.
    connection_.reset();
    ended_ = true;
}

} // namespace api
