#pragma once

// One connected TCP socket. Reads block until the bytes are there (or until an
// optional deadline passes); writes send everything or fail; shutdown() wakes
// a reader blocked on another thread. The descriptor is closed only by the
// destructor, so a reader that shares ownership never reads a reused descriptor.

#include "platform/net/NetError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::net {

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

class TcpConnection {
public:
    // Takes over a connected descriptor and makes it non-blocking (reads and
    // writes wait with poll, so that a deadline can apply).
    explicit TcpConnection(int fd);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Exactly `size` bytes; ConnectionClosed when the stream ends first,
    // NetError on an error or when the deadline passes.
    void readExact(void* buffer, std::size_t size, Deadline deadline = std::nullopt);
    // Whatever is there, at least one byte; 0 when the stream has ended.
    std::size_t readSome(void* buffer, std::size_t size);
    // All bytes or NetError; never raises SIGPIPE.
    void writeAll(const void* data, std::size_t size, Deadline deadline = std::nullopt);

    // Ends both directions; a blocked reader returns at once.
    void shutdown() noexcept;
    // Ends reading at once and makes the destructor reset the connection
    // (the peer sees a reset, not an orderly close).
    void abort() noexcept;

    // Probes an idle connection so that a peer that vanished is found.
    void setKeepAlive(std::chrono::seconds idle, std::chrono::seconds interval, int probes);
    // Sends small writes at once (the fixtures use it to split frames).
    void setNoDelay();

private:
    friend int descriptorOf(const TcpConnection& connection);
    void waitFor(short events, Deadline deadline);

    int fd_;
};

} // namespace platform::net
