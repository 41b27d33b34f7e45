/*
 * Runs the HTTP client against a local server fixture that can answer normally, redirect, cut a
 * body short, stall or trickle. The tests check both sides: what the client returns, throws or
 * leaves on disk, and which requests the server recorded. Downloads to a file must end with the
 * whole body or with no file. Time limits are tested by pairing one short limit with a very long
 * one, so that the elapsed time shows which of them ended the transfer.
 */
#include "platform/http/HttpClient.h"
#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/http_fixture/TlsIdentity.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stop_token>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::http::HttpClient;
using platform::http::HttpError;
using testsupport::HttpFixture;

namespace {

class HttpClientTest : public TempDirTest {
protected:
    HttpFixture server_;
    // The short stall limit lets the stalling case fail after a fifth of a second.
    HttpClient client_{{.connect = 2000ms, .stall = 200ms}};
};

TEST_F(HttpClientTest, GetsBodyIntoStringAndFileWithHttp11) {
    // The explicit length carries the bytes past the embedded NUL, where construction from a plain
    // pointer would stop. It counts 15 written bytes and the literal's closing NUL.
    std::string binary("GBK \xC4\xE3\xBA\xC3\0\r\n end", 16);
    server_.serve("/a.bin", binary);

    EXPECT_EQ(client_.get(server_.url("/a.bin?x=1")), binary);
    fs::path file = dir_ / "a.bin";
    // The old content is longer than the new, so a download that overwrote without truncating
    // would leave a tail behind.
    std::ofstream(file) << "old and much longer content that must vanish";
    client_.getToFile(server_.url("/a.bin"), file);
    EXPECT_EQ(slurp(file), binary);

    auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/a.bin?x=1");
    EXPECT_EQ(requests[0].version, "HTTP/1.1");
}

TEST_F(HttpClientTest, EmptyBodyIsSuccessAndCreatesEmptyFile) {
    server_.serve("/empty", "");
    fs::path file = dir_ / "empty";
    client_.getToFile(server_.url("/empty"), file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

// Every failure throws and leaves no file, whatever was there before.
TEST_F(HttpClientTest, FailuresThrowAndLeaveNoFile) {
    server_.redirect("/moved", server_.url("/target"));
    server_.serve("/target", "the redirect target");
    server_.truncate("/cut", "only a part", 500);
    server_.stall("/stall", "a start");
    struct Case {
        const char* path;
        // Zero stands for a transfer that broke off, as opposed to a status the client refuses.
        // The 302 is an error in its own right because redirects are not followed.
        long status;
    } cases[] = {{"/missing", 404}, {"/moved", 302}, {"/cut", 0}, {"/stall", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::path file = dir_ / "out";
        std::ofstream(file) << "previous";
        try {
            client_.getToFile(server_.url(c.path), file);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), c.status) << e.what();
        }
        EXPECT_FALSE(fs::exists(file));
        EXPECT_THROW(client_.get(server_.url(c.path)), HttpError);
    }
    for (const auto& request : server_.requests())
        EXPECT_NE(request.target, "/target") << "redirect followed";
}

// A server that never ends its body, or sends it a byte at a time, is cut off
// by the size cap or the total deadline, well before the generous stall limit.
TEST_F(HttpClientTest, SizeCapAndTotalDeadlineEndEndlessAndTricklingBodies) {
    server_.endless("/endless");
    server_.trickle("/trickle", 20ms);
    server_.serve("/big", std::string(5000, 'b'));
    // At 20 ms a byte, about 15 bytes of /trickle arrive in 300 ms, far below its cap of 1000, so
    // there the total deadline has to act. For /big the cap of 4999 is one byte short of the body.
    HttpClient patient{{.connect = 2000ms, .stall = 60000ms, .total = 300ms}};
    struct Case {
        const char* path;
        std::uint64_t maxBytes;
    } cases[] = {{"/endless", 100000}, {"/trickle", 1000}, {"/big", 4999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::path file = dir_ / "out";
        auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(patient.getToFile(server_.url(c.path), file, c.maxBytes), HttpError);
        EXPECT_THROW(patient.get(server_.url(c.path), c.maxBytes), HttpError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_FALSE(fs::exists(file));
    }
    // The cap is inclusive: a body of exactly 5000 bytes passes.
    EXPECT_EQ(patient.get(server_.url("/big"), 5000), std::string(5000, 'b'));
}

// https:// is verified against the trusted authorities: the fixture's own
// certificate is accepted only when the client is told to trust it.
TEST_F(HttpClientTest, AStopRequestEndsATransferThatWouldWaitLong) {
    server_.stall("/stall", "a start");
    HttpClient patient{{.connect = 2000ms, .stall = 60000ms}};
    std::stop_source stop;
    patient.stopOn(stop.get_token());
    // The thread is declared after the stop source, so it is joined before the source goes away.
    // Its pause gives the transfer time to reach the stalled body.
    std::jthread stopper([&] {
        std::this_thread::sleep_for(200ms);
        stop.request_stop();
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(patient.get(server_.url("/stall")), HttpError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // A stop request cannot be withdrawn, so later calls on this client must fail as well.
    EXPECT_THROW(patient.postMultipart(server_.url("/stall"), "XyZ", "body"), HttpError)
        << "stopped for good";
}

TEST_F(HttpClientTest, HttpsIsFetchedOnlyFromATrustedServer) {
    // The server receives a pointer to this identity, so it is declared first and outlives the
    // server.
    testsupport::TlsIdentity identity(dir_ / "fixture.pem");
    HttpFixture tlsServer(&identity);
    tlsServer.serve("/secure.ini", "[Global]\r\nVersion=2\r\n");
    // A guard: over plain http the certificate checks below would prove nothing.
    ASSERT_EQ(tlsServer.url("/").rfind("https://", 0), 0u);
    const platform::http::Timeouts timeouts{.connect = 2000ms, .stall = 2000ms};

    HttpClient trusting(timeouts, {.caFile = identity.certificateFile()});
    EXPECT_EQ(trusting.get(tlsServer.url("/secure.ini")), "[Global]\r\nVersion=2\r\n");

    fs::path file = dir_ / "secure.ini";
    EXPECT_THROW(HttpClient(timeouts).getToFile(tlsServer.url("/secure.ini"), file), HttpError);
    EXPECT_FALSE(fs::exists(file));
    // The single recorded request is the trusting client's. The other one must give up before it
    // sends anything.
    EXPECT_EQ(tlsServer.requests().size(), 1u) << "the untrusted client sent its request";
}

TEST_F(HttpClientTest, RefusedConnectionAndOtherSchemesFail) {
    std::string closedPort;
    {
        // The fixture lives just long enough to name a port that nobody listens on afterwards.
        HttpFixture gone;
        closedPort = gone.url("/x");
    }
    EXPECT_THROW(client_.get(closedPort), HttpError);
    fs::path local = dir_ / "secret";
    // The file exists, so the error can only come from the refused scheme and not from a missing
    // file.
    std::ofstream(local) << "local file";
    EXPECT_THROW(client_.get("file://" + local.string()), HttpError);
}

TEST_F(HttpClientTest, PostsMultipartBodyByteForByteWithHttp10) {
    server_.serve("/upload", "stored");
    std::string body = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.jpg\"\r\n"
                       "Content-Type: image/jpeg\r\n\r\n";
    body += std::string("\xFF\xD8\0\x01 binary\r\n", 12);
    body += "\r\n--XyZ--\r\n";

    EXPECT_EQ(client_.postMultipart(server_.url("/upload"), "XyZ", body), "stored");

    auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].version, "HTTP/1.0");
    EXPECT_EQ(requests[0].header("content-type"), "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(requests[0].body, body);
    // Expect belongs to HTTP/1.1, so a 1.0 request must not carry it.
    EXPECT_EQ(requests[0].header("Expect"), "");
    EXPECT_THROW(client_.postMultipart(server_.url("/nowhere"), "XyZ", body), HttpError);
    server_.serve("/long-answer", std::string(100, 'a'));
    // The answer is 100 bytes long, one more than the cap allows.
    EXPECT_THROW(client_.postMultipart(server_.url("/long-answer"), "XyZ", body, 99), HttpError);
}

} // namespace
