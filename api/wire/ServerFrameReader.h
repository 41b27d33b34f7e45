#pragma once

// Reads server frames from any source that offers readExact(buffer, size)
// (the TCP connection, or memory in tests and the fuzzer), or in place from a
// buffered one.

#include "api/wire/ByteStream.h"
#include "api/wire/Commands.h"
#include "api/wire/WireReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// A frame's header, its total length checked and turned into the body's.
struct ServerFrameHeader {
    std::int32_t commandId = 0;
    std::int32_t seqId = 0;
    std::size_t bodySize = 0;
};

[[noreturn]] void throwLengthBelowHeader(std::int32_t total);

// EFrameError when the total length is below the header's own.
inline ServerFrameHeader parseServerHeader(const std::uint8_t* header) {
    std::int32_t total = bigEndianInt32(header);
    if (total < static_cast<std::int32_t>(kServerHeaderSize)) throwLengthBelowHeader(total);
    return {bigEndianInt32(header + 4), bigEndianInt32(header + 8),
            static_cast<std::size_t>(total) - kServerHeaderSize};
}

// Reads the next frame into `frame`, reusing the memory of its body: a stream
// of frames costs no allocation per frame.
template <class Source> void readServerFrame(Source& source, ServerFrame& frame) {
    std::array<std::uint8_t, kServerHeaderSize> header;
    source.readExact(header.data(), header.size());
    ServerFrameHeader parsed = parseServerHeader(header.data());
    frame.commandId = parsed.commandId;
    frame.seqId = parsed.seqId;
    frame.dropped = false;
    std::size_t bodySize = parsed.bodySize;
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

// A whole frame in place: its body a view into the bytes it was found in.
struct WholeFrame {
    std::int32_t commandId = 0;
    std::span<const std::uint8_t> body;
    std::size_t size = 0; // with the header
};

// The frame at the front of `bytes`, if it is all there. None before a length
// below the header's own either: that frame is the reader's to report, once
// every frame before it is handed on.
inline std::optional<WholeFrame> wholeFrameAt(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kServerHeaderSize) return std::nullopt;
    const std::int32_t total = bigEndianInt32(bytes.data());
    if (total < static_cast<std::int32_t>(kServerHeaderSize) ||
        static_cast<std::size_t>(total) > bytes.size())
        return std::nullopt;
    const auto size = static_cast<std::size_t>(total);
    return WholeFrame{bigEndianInt32(bytes.data() + 4),
                      bytes.subspan(kServerHeaderSize, size - kServerHeaderSize), size};
}

// Hands each whole frame at the front of `bytes` to `deliver(commandId, body)`
// until one for which `stopBefore(commandId)` holds; returns the size of the
// frames handed on.
template <class StopBefore, class Deliver>
std::size_t forEachWholeFrameUntil(std::span<const std::uint8_t> bytes, StopBefore&& stopBefore,
                                   Deliver&& deliver) {
    std::size_t taken = 0;
    while (const std::optional<WholeFrame> frame = wholeFrameAt(bytes.subspan(taken))) {
        if (stopBefore(frame->commandId)) break;
        deliver(frame->commandId, frame->body);
        taken += frame->size;
    }
    return taken;
}

// Hands every frame of the stream to `sink` until the stream ends or cannot be
// framed (an exception either way), parsed where it was read: no copy, no
// allocation. The whole frames read at a time go together to
// `sink.frames(bytes)`, which takes them all and returns their size; a frame
// larger than the source's buffer is assembled in `large`, as readServerFrame
// does, and goes alone to `sink.frame(commandId, body)`. Either sees views
// valid for the call only. The source keeps a buffer of at least a header and
// offers atHand() (the bytes read and not yet taken), consume(size), fill()
// (keeps those bytes and reads at least one more), capacity(), and
// readExact() for the large frame.
template <class Source, class Sink>
[[noreturn]] void receiveServerFrames(Source& source, ServerFrame& large, Sink& sink) {
    for (;;) {
        const std::span<const std::uint8_t> bytes = source.atHand();
        const std::size_t taken = sink.frames(bytes);
        source.consume(taken);
        const std::size_t left = bytes.size() - taken;
        if (left >= kServerHeaderSize &&
            parseServerHeader(bytes.data() + taken).bodySize > source.capacity() - kServerHeaderSize) {
            readServerFrame(source, large);
            if (!large.dropped)
                sink.frame(large.commandId, std::span<const std::uint8_t>(large.body.bytes()));
        } else {
            source.fill();
        }
    }
}

} // namespace api
