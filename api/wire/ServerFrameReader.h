#pragma once

// Reads one server frame from any source that offers readExact(buffer, size)
// (the TCP connection, or memory in tests and the fuzzer).

#include "api/wire/ByteStream.h"
#include "api/wire/Commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace api {

// The stream cannot be framed any further: the connection must close.
class EFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerFrame {
    std::int32_t commandId = 0;
    std::int32_t seqId = 0;
    ByteStream body;
    // The body was over kMaxServerBody: read away, not kept.
    bool dropped = false;
};

template <class Source> std::int32_t readBigEndianInt32(Source& source) {
    std::array<std::uint8_t, 4> b;
    source.readExact(b.data(), b.size());
    return static_cast<std::int32_t>(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 |
                                     std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]));
}

template <class Source> ServerFrame readServerFrame(Source& source) {
    ServerFrame frame;
    std::int32_t total = readBigEndianInt32(source);
    frame.commandId = readBigEndianInt32(source);
    frame.seqId = readBigEndianInt32(source);
    if (total < static_cast<std::int32_t>(kServerHeaderSize))
        throw EFrameError("server frame length " + std::to_string(total) + " below its header");
    std::size_t bodySize = static_cast<std::size_t>(total) - kServerHeaderSize;
    // Memory grows with the bytes that actually arrive, never with the claimed
    // length alone; a small body is still one read.
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    if (bodySize > kMaxServerBody) {
        bytes.resize(kChunk);
        for (std::size_t left = bodySize; left > 0;) {
            std::size_t n = std::min(left, kChunk);
            source.readExact(bytes.data(), n);
            left -= n;
        }
        frame.dropped = true;
        return frame;
    }
    while (bytes.size() < bodySize) {
        std::size_t at = bytes.size();
        bytes.resize(at + std::min(bodySize - at, std::max(kChunk, at)));
        source.readExact(bytes.data() + at, bytes.size() - at);
    }
    frame.body = ByteStream(std::move(bytes));
    return frame;
}

} // namespace api
