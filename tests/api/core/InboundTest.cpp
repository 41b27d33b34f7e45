/*
 * Pushes frames from the fake server into a connected API object and compares what the recording
 * receiver logs with the expected texts. Frames are handled in the order they come, so many tests
 * end with a marker frame: once it is logged, whatever is absent before it was dropped and is not
 * merely late. Bad input, replies among other frames, a missing receiver and a throwing one are
 * tried as well, and several tests also check whether the connection survived.
 */
#include "tests/api/core/ApiSession.h"

#include <future>

using namespace std::chrono_literals;
using api::ApiFlavour;
using fixture::BodyBuilder;
using fixture::Bytes;
using fixture::Delivery;
using fixture::serverFrame;

namespace {

// A row pairs one pushed frame with the text the receiver logs for it, which may differ between
// the flavours.
struct Inbound {
    const char* name;
    std::int32_t command;
    Bytes body;
    std::string clientEvent;
    std::string libraryEvent; // empty: as in the client flavour
};

// The ten strings in the order they are sent, then the count if wanted. "Home" is sent last of the
// strings but logged between "to" and "remark", so the expected texts do not follow the order of
// the body.
Bytes visitorBody(bool withCount) {
    BodyBuilder b;
    b.str("v1")
        .str("Guest")
        .str("1.2.3.4")
        .str("\xB1\xB1\xBE\xA9")
        .str("from")
        .str("to")
        .str("remark")
        .str("10:00")
        .str("extra")
        .str("Home");
    if (withCount) b.i32(3);
    return b.bytes();
}

// The flavours differ in two rows: for a visitor login the library logs the count as 0 although 3
// was sent, and for typing it leaves the last text empty. In both flavours the first typing string
// ("w") is not passed on, nor is the body of a kick-off.
const Inbound kInbound[] = {
    {"begin chat", 0x0002, BodyBuilder().str("v1").str("op").bytes(), "VisitorChatting v1|op", ""},
    {"ask for chat", 0x0003, BodyBuilder().str("op").str("v1").bytes(), "ChatRequested op|v1", ""},
    {"message", 0x0005, BodyBuilder().str("e").str("u").str("v").str("\xC4\xE3\xBA\xC3").i32(1).bytes(),
     "RecvMessage e|u|v|\xC4\xE3\xBA\xC3|1", ""},
    {"visitor login", 0x0009, visitorBody(true),
     "NewVisitor v1|Guest|1.2.3.4|\xB1\xB1\xBE\xA9|from|to|Home|remark|10:00|extra|3",
     "NewVisitor v1|Guest|1.2.3.4|\xB1\xB1\xBE\xA9|from|to|Home|remark|10:00|extra|0"},
    {"kicked off", 0x0010, BodyBuilder().str("ignored").bytes(), "KickedOff", ""},
    {"visitor closed chat", 0x0011, BodyBuilder().str("v1").bytes(), "VisitorClosedChat v1", ""},
    {"visitor left", 0x0012, BodyBuilder().str("v1").bytes(), "VisitorLeft v1", ""},
    {"typing", 0x0013, BodyBuilder().str("w").str("x").str("y").str("z").bytes(), "VisitorTyping x|y|z",
     "VisitorTyping x|y|"},
    {"last chat", 0x0014, BodyBuilder().str("v1").str("op").str("2024-01-01").str("bye").bytes(),
     "LastChat v1|op|2024-01-01|bye", ""},
    {"user list", 0x0015, BodyBuilder().i32(2).str("a").str("A").i32(1).str("b").str("B").i32(0).bytes(),
     "UserList 2;a,A,1;b,B,0", ""},
    {"empty user list", 0x0015, BodyBuilder().i32(0).bytes(), "UserList 0", ""},
    {"user login", 0x0016, BodyBuilder().str("a").str("A").bytes(), "UserOnline a|A", ""},
    {"user logout", 0x0017, BodyBuilder().str("a").str("A").bytes(), "UserOffline a|A", ""},
    {"voice request", 0x0021, BodyBuilder().str("f").str("v1").str("op").bytes(), "VoiceRequest f|v1|op", ""},
    {"chat answer", 0x1003, BodyBuilder().str("v1").i32(1).bytes(), "AskForChatReply v1|1", ""},
    {"voice answer", 0x1021, BodyBuilder().str("f").str("v1").str("op").i32(1).bytes(),
     "VoiceAnswer f|v1|op|1", ""},
};

// A frame the tests push after a bad one, to see that reading goes on.
const Bytes kMarker = BodyBuilder().str("marker").bytes();

// The id "marker" is used by no other frame, so waiting for it cannot be satisfied by the table's
// own 0x0012 row, which logs "VisitorLeft v1".
void pushMarker(fixture::FakeMessageServer& server) {
    server.push(0x0012, kMarker);
}

} // namespace

TEST(Inbound, EveryCommandReachesItsCallbackWithItsArguments) {
    for (auto flavour : {ApiFlavour::Client, ApiFlavour::Library}) {
        ApiSession s(flavour);
        s.connect();
        std::vector<std::string> expected;
        for (const auto& c : kInbound) {
            s.server.push(c.command, c.body);
            expected.push_back(flavour == ApiFlavour::Library && !c.libraryEvent.empty() ? c.libraryEvent
                                                                                         : c.clientEvent);
        }
        pushMarker(s.server);
        ASSERT_TRUE(s.receiver->waitFor("VisitorLeft marker"));
        auto events = s.receiver->frameEvents();
        // The marker was pushed last and so stands last; without it the log must match the table
        // row for row.
        events.pop_back();
        EXPECT_EQ(events, expected) << (flavour == ApiFlavour::Client ? "client" : "library");
    }
}

TEST(Inbound, TheLibraryFlavourReadsTheShortVisitorReport) {
    ApiSession s(ApiFlavour::Library);
    s.connect();
    // The body stops after its tenth string. The library logs 0 for the count here, just as it
    // does when a count is sent.
    s.server.push(0x0009, visitorBody(false));
    EXPECT_TRUE(s.receiver->waitFor(
        "NewVisitor v1|Guest|1.2.3.4|\xB1\xB1\xBE\xA9|from|to|Home|remark|10:00|extra|0"));
}

TEST(Inbound, MalformedBodiesEndInNoCallbackAndTheNextFrameIsHandled) {
    // The bodies end too early or claim counts they cannot hold: one announces 1000000 users and
    // carries a single one, another message lacks its closing integer. The visitor report without
    // a count belongs here because the session below has the default client flavour, which needs
    // the count.
    const std::pair<const char*, fixture::Bytes> bad[] = {
        {"negative string count", serverFrame(0x0005, BodyBuilder().i32(-1).bytes())},
        {"string count past the body", serverFrame(0x0011, BodyBuilder().i32(0x7FFFFFFF).str("v").bytes())},
        {"missing int", serverFrame(0x0005, BodyBuilder().str("e").str("u").str("v").str("m").bytes())},
        {"user count past the body",
         serverFrame(0x0015, BodyBuilder().i32(1000000).str("a").str("A").i32(1).bytes())},
        {"negative user count", serverFrame(0x0015, BodyBuilder().i32(-3).bytes())},
        {"client visitor without count", serverFrame(0x0009, visitorBody(false))},
        {"empty body", serverFrame(0x0016, {})},
        {"unknown command", serverFrame(0x7777, BodyBuilder().str("whatever").bytes())},
    };
    ApiSession s;
    s.connect();
    for (const auto& [name, frame] : bad)
        s.server.pushRaw(frame);
    pushMarker(s.server);
    ASSERT_TRUE(s.receiver->waitFor("VisitorLeft marker"));
    EXPECT_EQ(s.receiver->frameEvents(), std::vector<std::string>{"VisitorLeft marker"});
    // Status 0 means still connected: a body that cannot be read costs its own frame, not the
    // connection.
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Inbound, FramesSplitAcrossWritesOrCoalescedInOneAreAllRead) {
    ApiSession s;
    s.connect();
    Bytes three;
    for (const char* id : {"a", "b", "c"}) {
        Bytes f = serverFrame(0x0011, BodyBuilder().str(id).bytes());
        three.insert(three.end(), f.begin(), f.end());
    }
    // The same bytes go out twice, first split over several writes and then in one piece, so six
    // events are due.
    s.server.pushRaw(three, Delivery{0ms, 3});
    s.server.pushRaw(three);
    ASSERT_TRUE(s.receiver->waitFor("VisitorClosedChat c"));
    // The wait above may already be met by the "c" of the first delivery, so this polls for all
    // six events, for about a second at most (100 times 10 ms). If some are still missing, the
    // comparison below shows which.
    for (int i = 0; i < 100 && s.receiver->frameEvents().size() < 6; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(
        s.receiver->frameEvents(),
        (std::vector<std::string>{"VisitorClosedChat a", "VisitorClosedChat b", "VisitorClosedChat c",
                                  "VisitorClosedChat a", "VisitorClosedChat b", "VisitorClosedChat c"}));
}

TEST(Inbound, AnOversizedFrameIsSkippedAndReadingGoesOn) {
    ApiSession s;
    s.connect();
    // One byte more than 16 MiB, 16777217 in all. The whole body has to be read past, or the
    // marker's header would be looked for in the middle of it; the longer wait below allows for
    // the transfer.
    Bytes big(16 * 1024 * 1024 + 1, 'x');
    s.server.push(0x0005, big);
    pushMarker(s.server);
    ASSERT_TRUE(s.receiver->waitFor("VisitorLeft marker", 0, 10s));
    EXPECT_EQ(s.receiver->frameEvents(), std::vector<std::string>{"VisitorLeft marker"});
}

// The frames read before the bad length, in the same read, still arrive.
TEST(Inbound, ALengthBelowTheHeaderClosesTheConnectionAfterTheFramesBeforeIt) {
    ApiSession s;
    s.connect();
    // Connecting reports "ConnectState 0" itself before it succeeds, so only events after this
    // mark can tell of the closing.
    auto mark = s.receiver->mark();
    Bytes stream = serverFrame(0x0012, BodyBuilder().str("a").bytes());
    // The last piece is a bare header with length 8. Its three integers alone take 12 bytes, so no
    // valid frame can have that length and the start of the next one cannot be found.
    for (const Bytes& next : {serverFrame(0x0012, BodyBuilder().str("b").bytes()),
                              BodyBuilder().i32(8).i32(0x0005).i32(0).bytes()})
        stream.insert(stream.end(), next.begin(), next.end());
    s.server.pushRaw(stream);
    ASSERT_TRUE(s.receiver->waitFor("ConnectState 0", mark));
    EXPECT_EQ(s.api->getBindStatus(), 1);
    EXPECT_EQ(s.receiver->frameEvents(), (std::vector<std::string>{"VisitorLeft a", "VisitorLeft b"}));
}

// A reply among other frames of one read goes to its request; the frames
// around it reach the receiver in their order.
TEST(Inbound, AReplyAmongOtherFramesOfOneReadReachesItsRequest) {
    ApiSession s;
    // The server's own answer is switched off, so the 7 pushed below is the only reply the request
    // can get.
    s.server.setActiveTestReply(std::nullopt);
    s.connect();
    auto answer = std::async(std::launch::async, [&] { return s.api->activeTest(); });
    // The request must be on its way before the reply is pushed, or the reply could come while
    // nobody waits for it.
    ASSERT_TRUE(s.server.waitForFrame(0x0008));
    Bytes stream;
    for (const Bytes& next : {serverFrame(0x0012, BodyBuilder().str("a").bytes()),
                              serverFrame(0x1008, BodyBuilder().i32(7).bytes()),
                              serverFrame(0x0012, BodyBuilder().str("b").bytes())})
        stream.insert(stream.end(), next.begin(), next.end());
    s.server.pushRaw(stream);
    if (answer.wait_for(10s) != std::future_status::ready) {
        // A future from std::async waits in its destructor for the task to end, so leaving the
        // test without this would hang on the unanswered request.
        s.api->disconnect(); // the request gives up, so that the test ends
        FAIL() << "the reply did not reach its request";
    }
    EXPECT_EQ(answer.get(), 7);
    ASSERT_TRUE(s.receiver->waitFor("VisitorLeft b"));
    EXPECT_EQ(s.receiver->frameEvents(), (std::vector<std::string>{"VisitorLeft a", "VisitorLeft b"}));
}

TEST(Inbound, WithoutAReceiverFramesAreReadAndDropped) {
    ApiSession s;
    // The session's constructor has set the receiver, so it is taken away before connecting; the
    // log then stays empty even of connection events.
    s.api->setClientReceive(nullptr);
    s.connect();
    for (const auto& c : kInbound)
        s.server.push(c.command, c.body);
    // Still reading: a login reply behind all of them arrives.
    EXPECT_EQ(s.api->login("e", "u", "p"), api::kLoginAccepted);
    EXPECT_TRUE(s.receiver->events().empty());
}

TEST(Inbound, AThrowingReceiverLosesOnlyItsFrame) {
    ApiSession s;
    // Throws for two of the three frames, one without arguments and one with texts. The marker
    // matches neither prefix and must still be logged, with the connection kept.
    s.receiver->setOnEvent([](const std::string& e) {
        if (e.rfind("KickedOff", 0) == 0 || e.rfind("RecvMessage", 0) == 0)
            throw std::runtime_error("receiver failed");
    });
    s.connect();
    s.server.push(0x0010, {});
    s.server.push(0x0005, BodyBuilder().str("e").str("u").str("v").str("m").i32(1).bytes());
    pushMarker(s.server);
    EXPECT_TRUE(s.receiver->waitFor("VisitorLeft marker"));
    EXPECT_EQ(s.api->getBindStatus(), 0);
}

TEST(Inbound, EachMessageCarriesOnlyItsOwnTexts) {
    // A long message, then shorter and empty texts: nothing of an earlier frame may remain.
    const std::string longText(300, 'x');
    ApiSession s;
    s.connect();
    s.server.push(0x0005, BodyBuilder().str("e1").str("visitor-one").str("op").str(longText).i32(1).bytes());
    s.server.push(0x0005, BodyBuilder().str("e").str("v2").str("").str("hi").i32(2).bytes());
    s.server.push(0x0005, BodyBuilder().str("").str("").str("").str("").i32(0).bytes());
    // Only the third message logs nothing but separators and a 0, so once it is there the two
    // before it have been logged too.
    ASSERT_TRUE(s.receiver->waitFor("RecvMessage ||||0"));
    EXPECT_EQ(s.receiver->frameEvents(),
              (std::vector<std::string>{"RecvMessage e1|visitor-one|op|" + longText + "|1",
                                        "RecvMessage e|v2||hi|2", "RecvMessage ||||0"}));
}
