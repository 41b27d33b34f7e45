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

inline std::int32_t bigEndianInt32(const std::uint8_t* b) {
    return static_cast<std::int32_t>(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 |
                                     std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]));
}

// Reads the next frame into `frame`, reusing the memory of its body: a stream
// of frames costs no allocation per frame.
template <class Source> void readServerFrame(Source& source, ServerFrame& frame) {
    std::array<std::uint8_t, kServerHeaderSize> header;
    source.readExact(header.data(), header.size());
    std::int32_t total = bigEndianInt32(header.data());
    frame.commandId = bigEndianInt32(header.data() + 4);
    frame.seqId = bigEndianInt32(header.data() + 8);
    frame.dropped = false;
    if (total < static_cast<std::int32_t>(kServerHeaderSize))
        throw EFrameError("server frame length " + std::to_string(total) + " below its header");
    std::size_t bodySize = static_cast<std::size_t>(total) - kServerHeaderSize;
    // Memory grows with the bytes that actually arrive, never with the claimed
    // length alone; a body that fits the memory at hand is one read.
    constexpr std::size_t kChunk = 64 * 1024;
    if (frame.body.capacity() > kChunk) frame.body = ByteStream(); // what a large frame left
    if (bodySize > kMaxServerBody) {
        std::uint8_t* scratch = frame.body.assign(kChunk);
        for (std::size_t left = bodySize; left > 0;) {
            std::size_t n = std::min(left, kChunk);
            source.readExact(scratch, n);
            left -= n;
        }
        frame.body.clear();
        frame.dropped = true;
        return;
    }
    if (bodySize <= kChunk) {
        source.readExact(frame.body.assign(bodySize), bodySize);
        return;
    }
    frame.body.clear();
    while (frame.body.size() < bodySize) {
        std::size_t at = frame.body.size();
        std::size_t n = std::min(bodySize - at, std::max(kChunk, at));
        source.readExact(frame.body.extend(n), n);
    }
}

template <class Source> ServerFrame readServerFrame(Source& source) {
    ServerFrame frame;
    readServerFrame(source, frame);
    return frame;
}

} // namespace api
