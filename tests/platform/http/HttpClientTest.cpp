#include "platform/http/HttpClient.h"
#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::http::HttpClient;
using platform::http::HttpError;
using testsupport::HttpFixture;

namespace {

class HttpClientTest : public TempDirTest {
protected:
    HttpFixture server_;
    HttpClient client_{{.connect = 2000ms, .stall = 200ms}};
};

TEST_F(HttpClientTest, GetsBodyIntoStringAndFileWithHttp11) {
    std::string binary("GBK \xC4\xE3\xBA\xC3\0\r\n end", 16);
    server_.serve("/a.bin", binary);

    EXPECT_EQ(client_.get(server_.url("/a.bin?x=1")), binary);
    fs::path file = dir_ / "a.bin";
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
        long status;
    } cases[] = {{"/missing", 404}, {"/moved", 302}, {"/cut", 0}, {"/stall", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::path file = dir_ / "out";
        std::ofstream(file) << "previous";
        try {
            client_.getToFile(server_.url(c.path), file);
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

TEST_F(HttpClientTest, RefusedConnectionAndOtherSchemesFail) {
    std::string closedPort;
    {
        HttpFixture gone;
        closedPort = gone.url("/x");
    }
    EXPECT_THROW(client_.get(closedPort), HttpError);
    fs::path local = dir_ / "secret";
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
    EXPECT_THROW(client_.postMultipart(server_.url("/nowhere"), "XyZ", body), HttpError);
}

} // namespace
