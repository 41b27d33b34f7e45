// Uploads and translations started from a window: their outcomes reach the
// window thread, go where they were meant to, and die with the window.

#include "ChatPanelStandIn.h"

#include "client/chat/HTTPFileThread.h"
#include "client/chat/UploadTexts.h"
#include "client/core/ServiceEndpoints.h"
#include "client/visitors/ChatHtml.h"

#include "tests/client/forms/ClientFixture.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <fstream>

using namespace std::chrono_literals;
namespace texts = client::texts;
using platform::ui::testing::waitUntil;

namespace {

constexpr std::int32_t kMessage = 5;

class ChatThreadsTest : public ClientFixture {
protected:
    // The base fixture comes first, as the application and the server port used here are its own.
    // The connection must stand before a test begins, since links go out over it; a failed ASSERT
    // here keeps the test's body from running.
    void SetUp() override {
        ClientFixture::SetUp();
        client::SessionUser.EprID = "acme";
        client::SessionUser.UserID = "alice";
        context().dm.Api().setServer("127.0.0.1", server.port());
        ASSERT_EQ(context().dm.Api().connect(), 0);
        panel = std::make_unique<ChatPanelStandIn>(*app, context().dm.Api());
    }
    // The panel refers to the Api and its workers to the application, so it has to go before
    // either of them.
    void closeForms() override { panel.reset(); }

    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned to an upload.
    std::filesystem::path file(const std::string& name, const std::string& bytes = "bytes") {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    // Returns while the upload is still running. The visitor is part of the request from here on,
    // and an empty one means the colleague page.
    void upload(const std::string& path, const std::filesystem::path& local, const std::string& visitor) {
        auto settings = client::DefaultUploadSettings();
        settings.timeouts = {.connect = 2000ms, .stall = 5000ms};
        client::THTTPFileThread::Start(panel->workers, *panel,
                                       {"acme", "alice", http.url(path), local, visitor}, settings);
    }
    // Waits up to ten seconds for the workers to finish. The tests read the panel's notes straight
    // afterwards, so they rely on a worker counting as running until its result has been
    // delivered.
    bool allDone() {
        return waitUntil([&] { return panel->workers.Running() == 0; }, 10000);
    }

    // Members are destroyed in reverse order, so this server outlives the panel whose uploads talk
    // to it.
    testsupport::HttpFixture http;
    std::unique_ptr<ChatPanelStandIn> panel;
};

// Two uploads overlap while the visitor shown moves on to a third. The first answer has HTML signs
// in both name and address, which must be escaped in the link sent and, for the name, in the note.
TEST_F(ChatThreadsTest, EachUploadsLinkGoesToTheVisitorItWasStartedFor) {
    http.serve("/a", "##SUCCESS##\r\na<1>.txt\r\nhttp://files.example/a?x=1&y=\"2\"\r\n");
    http.serve("/b", "##SUCCESS##\r\nb.txt\r\nhttp://files.example/b\r\n");
    panel->shownVisitor = "visitor-A";
    upload("/a", file("a.txt"), "visitor-A");
    panel->shownVisitor = "visitor-B";
    upload("/b", file("b.txt"), "visitor-B");
    panel->shownVisitor = "visitor-C";
    ASSERT_TRUE(allDone());

    // Notes and messages in the order the uploads ended, each for its own visitor.
    ASSERT_EQ(panel->transcript.size(), 2u);
    // Either upload may end first, so the frames are taken in order of arrival and told apart
    // below by their receiver.
    std::vector<SentMessage> sent;
    for (std::size_t i = 0; i < 2; ++i) {
        auto frame = server.waitForFrame(kMessage, i);
        ASSERT_TRUE(frame);
        sent.push_back(ReadMessageFrame(*frame));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const bool isA = sent[i].destId == "visitor-A";
        SCOPED_TRACE(sent[i].destId);
        EXPECT_EQ(sent[i].eprId, "acme");
        EXPECT_EQ(sent[i].srcId, "alice");
        EXPECT_EQ(sent[i].type, 2);
        EXPECT_EQ(sent[i].msg,
                  isA ? std::string(texts::upload::kLinkPrefix) +
                            "<a href=\"http://files.example/a?x=1&amp;y=&quot;2&quot;\" target=_blank> "
                            "a&lt;1&gt;.txt </a>" +
                            texts::upload::kLinkSuffix
                      : std::string(texts::upload::kLinkPrefix) +
                            "<a href=\"http://files.example/b\" target=_blank> b.txt </a>" +
                            texts::upload::kLinkSuffix);
        const auto note = std::find_if(panel->transcript.begin(), panel->transcript.end(),
                                       [&](const auto& n) { return n.first == sent[i].destId; });
        ASSERT_NE(note, panel->transcript.end());
        EXPECT_EQ(note->second, std::string(texts::upload::kFileSentPrefix) + (isA ? "a&lt;1&gt;.txt" : "b.txt") +
                                    texts::upload::kFileSentSuffix);
    }
    EXPECT_EQ(panel->kinds, (std::vector<std::int32_t>{2, 2}));
    // The loop would also pass with two frames for the same visitor; this makes sure that each got
    // one.
    EXPECT_NE(sent[0].destId, sent[1].destId);
}

// Two ways to fail and two places to say so. The server's refusal is noted in the visitor's
// transcript with the status 500, and the missing file, uploaded for no visitor, among the
// colleague notes. No link goes out for either.
TEST_F(ChatThreadsTest, AFailedUploadIsNotedForItsVisitorWithTheReason) {
    http.refuse("/v2/uploadFile.jsp", 500);
    upload("/v2/uploadFile.jsp", file("x<b>.txt"), "visitor-A");
    upload("/v2/uploadFile.jsp", dir / "gone.txt", "");
    ASSERT_TRUE(allDone());
    ASSERT_EQ(panel->transcript.size(), 1u);
    EXPECT_EQ(panel->transcript[0].first, "visitor-A");
    EXPECT_EQ(panel->transcript[0].second, std::string(texts::upload::kFileFailedPrefix) + "x&lt;b&gt;.txt" +
                                               texts::upload::kFileFailedSuffix + " " + texts::upload::kUploadHttpError +
                                               "500");
    ASSERT_EQ(panel->colleagueNotes.size(), 1u);
    EXPECT_EQ(panel->colleagueNotes[0], std::string(texts::upload::kColleagueFileFailed) + " " + texts::upload::kFileMissing);
    EXPECT_TRUE(server.framesOf(kMessage).empty());
}

// The file is sent only once its link went out: a link that did not is a
// failure, said in red.
TEST_F(ChatThreadsTest, AnUploadWhoseLinkCouldNotBeSentIsShownAsFailed) {
    context().dm.Api().disconnect();
    // The results are handed over directly, without a worker: the upload itself succeeded and only
    // sending its link fails. The second one has no visitor and so belongs to the colleague notes.
    panel->WMUploadDone(
        {.OK = true, .URL = "http://files.example/a", .FileName = "a<1>.txt", .VisitorID = "visitor-A"});
    panel->WMUploadDone({.OK = true, .URL = "http://files.example/c", .FileName = "c.txt"});
    ASSERT_EQ(panel->transcript.size(), 1u);
    EXPECT_EQ(panel->transcript[0].second, std::string(texts::upload::kFileFailedPrefix) + "a&lt;1&gt;.txt" +
                                               texts::upload::kFileFailedSuffix);
    EXPECT_EQ(panel->kinds, std::vector<std::int32_t>{client::ckWarning});
    EXPECT_EQ(panel->colleagueNotes,
              std::vector<std::string>{client::WarningHtml(texts::upload::kColleagueFileFailed)});
}

// An empty receiver stands for the colleagues together, and the type is 2002 where a visitor's
// file has 2. The note goes to the colleague page and the transcripts stay untouched.
TEST_F(ChatThreadsTest, AColleaguePageUploadGoesToAllColleagues) {
    http.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nc.txt\r\nhttp://files.example/c\r\n");
    upload("/v2/uploadFile.jsp", file("c.txt"), "");
    ASSERT_TRUE(allDone());
    auto frame = server.waitForFrame(kMessage);
    ASSERT_TRUE(frame);
    const SentMessage sent = ReadMessageFrame(*frame);
    EXPECT_EQ(sent.destId, "");
    EXPECT_EQ(sent.type, 2002);
    EXPECT_EQ(panel->colleagueNotes, std::vector<std::string>{texts::upload::kColleagueFileSent});
    EXPECT_TRUE(panel->transcript.empty());
}

TEST_F(ChatThreadsTest, TranslationsReachTheSendBoxAndFailuresLeaveIt) {
    set(client::cfg::TranslateHost, "127.0.0.1:" + std::to_string(http.port()));
    // The blanks around the translation are dropped, so " Hello " arrives as "Hello", and the
    // comma after the closing brace does no harm.
    http.serve(std::string(client::endpoint::Translate), R"({"translatedText":" Hello "},)");
    client::TTranslationThread::Start(panel->workers, *panel, "zh-CN|en", "\xC4\xE3\xBA\xC3");
    ASSERT_TRUE(allDone());
    EXPECT_EQ(panel->sendBox, "Hello");

    set(client::cfg::TranslateHost, "127.0.0.1:1");
    // The second translation has no service to reach on port 1. The box must keep the first
    // result, and the failure is reported on its own.
    client::TTranslationThread::Start(panel->workers, *panel, "zh-CN|en", "\xC4\xE3\xBA\xC3");
    ASSERT_TRUE(allDone());
    EXPECT_EQ(panel->sendBox, "Hello");
    ASSERT_EQ(panel->failures.size(), 1u);
}

TEST_F(ChatThreadsTest, AWindowThatGoesStopsItsThreadsAndHearsNothingMore) {
    http.stall("/v2/uploadFile.jsp");
    auto settings = client::DefaultUploadSettings();
    // The stall limit of 60 seconds is far above the 5 allowed below, so a quick end can only come
    // from the window stopping the thread and not from the timeout.
    settings.timeouts = {.connect = 2000ms, .stall = 60000ms};
    client::THTTPFileThread::Start(
        panel->workers, *panel,
        {"acme", "alice", http.url("/v2/uploadFile.jsp"), file("slow.txt"), "visitor-A"}, settings);
    // Waits until the request has reached the server, so that the window goes in the middle of an
    // upload and not before it began.
    ASSERT_TRUE(waitUntil([&] { return http.requests().size() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    panel.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s)
        << "the stalled upload was stopped, not waited out";
    app->processMessages(); // the stopped upload's report finds no window
}

} // namespace
