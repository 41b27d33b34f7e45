/*
 * Checks what the API's request methods put on the wire. A test opens an ApiSession, calls methods
 * on its api object and looks at the frames that the session's server collected, often against
 * bytes built by hand with BodyBuilder. Sequence numbers tie the calls together: the first request
 * after a connect carries 2, and each later one counts up. Tests that compare whole frames
 * therefore depend on the exact order and number of the calls before them.
 */
#include "api/hash/TMd5Digest.h"
#include "tests/api/core/ApiSession.h"

#include <functional>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using fixture::BodyBuilder;
using fixture::Bytes;

namespace {

// Password hashes travel as upper-case hex while MD5Hex returns lower case, so the expected value
// is converted here. The cast to unsigned char matters because toupper is undefined for negative
// char values.
std::string upperMd5(const std::string& text) {
    std::string hex = api::TMd5Digest().MD5Hex(text);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

// A client frame starts with four 32-bit numbers: the total length, the constant 1, the command
// and the sequence number. The length counts these 16 bytes too, so an empty body gives 16.
Bytes clientFrame(std::int32_t command, const Bytes& body, std::int32_t seq) {
    return BodyBuilder()
        .i32(static_cast<std::int32_t>(16 + body.size()))
        .i32(1)
        .i32(command)
        .i32(seq)
        .raw(body)
        .bytes();
}

} // namespace

TEST(Requests, EveryRequestWritesItsFrameByteForByte) {
    struct Case {
        const char* name;
        std::function<void(api::IVortaApi&)> call;
        std::int32_t command;
        Bytes body;
    };
    // The login row expects lower-cased ids, but a hash over the name as typed: "Op1" joined with
    // the password. The changePassword row hashes that same name with the old and the new
    // password, so it depends on the logins before it having used "Op1".
    const Case cases[] = {
        {"sendMsg", [](auto& a) { a.sendMsg("e", "u", "v", "hi", 1); }, 0x0005,
         BodyBuilder().str("e").str("u").str("v").str("hi").i32(1).bytes()},
        {"askForChat", [](auto& a) { a.askForChat("e", "s", "d", "\xC4\xE3", 2); }, 0x0003,
         BodyBuilder().str("e").str("s").str("d").str("\xC4\xE3").i32(2).bytes()},
        {"askForCall", [](auto& a) { a.askForCall("e", "s", "d"); }, 0x0021,
         BodyBuilder().str("e").str("s").str("d").bytes()},
        {"askForCallRep", [](auto& a) { a.askForCallRep("e", "s", "d", 1); }, 0x1021,
         BodyBuilder().str("e").str("s").str("d").i32(1).bytes()},
        {"sendTyping", [](auto& a) { a.sendTyping("e", "s", "d"); }, 0x0013,
         BodyBuilder().str("e").str("s").str("d").bytes()},
        {"changeVisitorInfo", [](auto& a) { a.changeVisitorInfo("e", "v", "n", "r"); }, 0x0018,
         BodyBuilder().str("e").str("v").str("n").str("r").bytes()},
        {"addBlackVisitor", [](auto& a) { a.addBlackVisitor("e", "v", "why"); }, 0x0019,
         BodyBuilder().str("e").str("v").str("why").bytes()},
        {"closeVisitorSession", [](auto& a) { a.closeVisitorSession("e", "u", "v", 1); }, 0x0020,
         BodyBuilder().str("e").str("u").str("v").i32(1).bytes()},
        {"switchChat", [](auto& a) { a.switchChat("e", "u", "nick", "t", "tn", "v"); }, 0x0022,
         BodyBuilder().str("e").str("u").str("nick").str("t").str("tn").str("v").bytes()},
        {"login", [](auto& a) { a.login("ABC", "Op1", "secret"); }, 0x0001,
         BodyBuilder().str("abc").str("op1").str(upperMd5("Op1secret")).bytes()},
        {"changePassword", [](auto& a) { a.changePassword("old", "new"); }, 0x0007,
         BodyBuilder().str(upperMd5("Op1old")).str(upperMd5("Op1new")).str("new").bytes()},
        {"activeTest", [](auto& a) { a.activeTest(); }, 0x0008, {}},
        {"request2001", [](auto& a) { a.request2001(); }, 0x2001, {}},
    };
    ApiSession s;
    s.connect();
    ASSERT_EQ(s.api->login("E1", "Op1", "pw"), api::kLoginAccepted); // seq 2; changePassword uses "Op1"
    // The login above took number 2, so the 13 rows run from 3 to 15. A row that sent an extra
    // numbered frame would make the comparisons after it fail.
    std::int32_t seq = 3;
    for (const auto& c : cases) {
        // Old frames are dropped first, or the login row could be satisfied by the login sent
        // before the loop.
        s.server.clearFrames();
        c.call(*s.api);
        auto frame = s.server.waitForFrame(c.command);
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->raw, clientFrame(c.command, c.body, seq)) << c.name;
        ++seq;
    }
}

TEST(Requests, AnActiveTestIsSixteenBytesAndAMessageFortyOne) {
    ApiSession s;
    s.connect();
    s.api->activeTest();
    s.api->sendMsg("e", "u", "v", "hi", 1);
    auto test = s.server.waitForFrame(0x0008);
    auto msg = s.server.waitForFrame(0x0005);
    ASSERT_TRUE(test && msg);
    EXPECT_EQ(test->raw, (Bytes{0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 2}));
    // The body is three one-letter strings of 4 + 1 bytes, "hi" with 4 + 2 and a 4-byte type: 15 +
    // 6 + 4 = 25. With the 16-byte header that makes 41.
    EXPECT_EQ(msg->length, 41);
    EXPECT_EQ(msg->body.size(), 25u);
}

TEST(Requests, IdsAreLowerCasedOnlyInTheirAsciiLetters) {
    ApiSession s;
    s.connect();
    // 0xC4 0x41 is one two-byte character whose trail byte is not a letter to fold.
    s.api->login("E\xC4\x41Z", "U", "p");
    auto frame = s.server.waitForFrame(0x0001);
    ASSERT_TRUE(frame);
    // Only the two id fields are compared, since the password hash follows them in the body. The Z
    // after the two-byte character must still be folded, which shows that scanning resumes
    // correctly behind it.
    Bytes expectedStart = BodyBuilder().str("e\xC4\x41z").str("u").bytes();
    EXPECT_EQ(Bytes(frame->body.begin(), frame->body.begin() + expectedStart.size()), expectedStart);
}

TEST(Requests, SendersWithoutAConnectionFailQuietly) {
    ApiSession s;
    // True means that the message did not go out; the test with concurrent senders expects false
    // from the same call on an open connection.
    EXPECT_TRUE(s.api->sendMsg("e", "u", "v", "hi", 1));
    EXPECT_NO_THROW(s.api->askForChat("e", "s", "d", "m", 1));
    EXPECT_NO_THROW(s.api->switchChat("e", "u", "n", "t", "tn", "v"));
    EXPECT_EQ(s.api->request2001(), 1);
    // Unlike the other senders here, activeTest reports a missing connection by throwing.
    EXPECT_THROW(s.api->activeTest(), std::exception);
    EXPECT_EQ(s.api->getBindStatus(), 1);
}

// Every connect starts the numbering over, also one on a connection that is
// open already; nothing else does.
TEST(Requests, SequenceNumbersRestartWithEveryConnect) {
    ApiSession s;
    s.connect();
    s.api->sendTyping("e", "s", "d");
    s.api->sendTyping("e", "s", "d");
    EXPECT_EQ(s.api->connect(), 0); // already open: the connection stays
    s.api->sendTyping("e", "s", "d");
    s.api->disconnect();
    ASSERT_EQ(s.api->connect(), 0);
    s.api->sendTyping("e", "s", "d");
    // The second argument is an index from zero, so 3 waits for the fourth typing frame.
    ASSERT_TRUE(s.server.waitForFrame(0x0013, 3));
    std::vector<std::int32_t> seqs;
    for (const auto& frame : s.server.framesOf(0x0013))
        seqs.push_back(frame.seq);
    // The first connection gives 2 and 3, the repeated connect restarts at 2, and so does the real
    // reconnect. The server counts two connections because the repeated connect opened none.
    EXPECT_EQ(seqs, (std::vector<std::int32_t>{2, 3, 2, 2}));
    EXPECT_EQ(s.server.connectionCount(), 2);
}

TEST(Requests, ConcurrentSendersWriteWholeFramesWithUniqueNumbers) {
    ApiSession s;
    s.connect();
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Texts grow from 100 to 299 characters, so frames of different sizes compete. If two
            // writes mixed, the server would read lengths and commands from the wrong places.
            for (int i = 0; i < kEach; ++i)
                EXPECT_FALSE(s.api->sendMsg("e", "t" + std::to_string(t), "v", std::string(100 + i, 'x'), i));
        });
    for (auto& th : threads)
        th.join();
    ASSERT_TRUE(s.server.waitForFrame(0x0005, kThreads * kEach - 1));
    std::set<std::int32_t> seqs;
    for (const auto& frame : s.server.frames()) {
        EXPECT_EQ(frame.command, 0x0005);
        EXPECT_EQ(frame.constant, 1);
        seqs.insert(frame.seq);
    }
    // A set keeps one copy of each number, so a size of 800 proves that no two of the 4 x 200
    // messages shared one.
    EXPECT_EQ(seqs.size(), static_cast<std::size_t>(kThreads * kEach));
}
