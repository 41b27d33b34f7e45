/*
 * Tests how server bytes are cut into frames. The helpers lay frames into a MemorySource, and
 * readServerFrame takes them off one after another through readExact. After a good or an oversized
 * frame the source must stand exactly at the next header, or later frames would be misread. Bad
 * lengths and missing bytes end in exceptions.
 */
#include "api/wire/ServerFrameReader.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace api;

namespace {

// Server bytes in memory; running out is a closed connection.
struct MemorySource {
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
    void readExact(void* out, std::size_t n) {
        // The position stays within the data, so the subtraction cannot wrap, whereas adding n to
        // it could.
        if (n > bytes.size() - at) throw std::runtime_error("closed");
        // An empty body comes with a null target; copy_n copies nothing from it.
        std::copy_n(bytes.data() + at, n, static_cast<std::uint8_t*>(out));
        at += n;
    }
};

void put(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
}

// Server frames have a 12-byte header of length, command and sequence number, without the constant
// that client frames carry. The length includes the header, so a body of three bytes gives 15.
void putFrame(std::vector<std::uint8_t>& out, std::int32_t command, std::vector<std::uint8_t> body) {
    put(out, static_cast<std::int32_t>(12 + body.size()));
    put(out, command);
    put(out, 77);
    out.insert(out.end(), body.begin(), body.end());
}

} // namespace

TEST(ServerFrameReader, ReadsHeaderAndExactBodyFrameAfterFrame) {
    MemorySource source;
    putFrame(source.bytes, 0x0005, {1, 2, 3});
    putFrame(source.bytes, 0x0010, {});
    ServerFrame first = readServerFrame(source);
    EXPECT_EQ(first.commandId, 0x0005);
    EXPECT_EQ(first.seqId, 77);
    EXPECT_EQ(first.body.bytes(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(first.body.position(), 0u);
    ServerFrame empty = readServerFrame(source);
    EXPECT_EQ(empty.commandId, 0x0010);
    EXPECT_EQ(empty.body.size(), 0u);
    EXPECT_FALSE(empty.dropped);
}

TEST(ServerFrameReader, ALengthBelowTheHeaderCannotBeFramed) {
    // 11 is one short of the header. For INT32_MIN, taking off the 12 header bytes before checking
    // would overflow.
    for (std::int32_t total : {11, 0, -1, INT32_MIN}) {
        MemorySource source;
        put(source.bytes, total);
        // The rest of the header is supplied so that the length itself is rejected, not a source
        // that ran dry.
        put(source.bytes, 5);
        put(source.bytes, 0);
        EXPECT_THROW(readServerFrame(source), EFrameError) << total;
    }
}

TEST(ServerFrameReader, AnOversizedBodyIsReadAwayAndTheNextFrameFollows) {
    MemorySource source;
    // One byte over the limit is enough to have the body discarded.
    putFrame(source.bytes, 0x0005, std::vector<std::uint8_t>(kMaxServerBody + 1, 0xAB));
    putFrame(source.bytes, 0x0012, {9});
    ServerFrame big = readServerFrame(source);
    EXPECT_TRUE(big.dropped);
    EXPECT_EQ(big.body.size(), 0u);
    ServerFrame next = readServerFrame(source);
    EXPECT_EQ(next.commandId, 0x0012);
    EXPECT_EQ(next.body.bytes(), std::vector<std::uint8_t>{9});
}

TEST(ServerFrameReader, ATruncatedBodyFails) {
    MemorySource source;
    putFrame(source.bytes, 0x0005, {1, 2, 3});
    source.bytes.pop_back();
    EXPECT_THROW(readServerFrame(source), std::runtime_error);
}

TEST(ServerFrameReader, AReusedFrameHoldsExactlyEachBodyInTurn) {
    MemorySource source;
    // The sizes rise and fall, 5, 1, 0, 70000 and 2, so bytes left from a longer body would show
    // up in a shorter one.
    const std::vector<std::vector<std::uint8_t>> bodies = {
        {1, 2, 3, 4, 5}, {6}, {}, std::vector<std::uint8_t>(70000, 7), {8, 9}};
    for (const auto& body : bodies)
        putFrame(source.bytes, 0x0005, body);
    ServerFrame frame;
    for (const auto& body : bodies) {
        readServerFrame(source, frame);
        EXPECT_EQ(frame.body.bytes(), body);
        EXPECT_EQ(frame.body.position(), 0u);
        EXPECT_FALSE(frame.dropped);
    }
}
