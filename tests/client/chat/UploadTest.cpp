// One upload against a loopback HTTP server: the exact request, and what
// every kind of reply or failure makes of it.

#include "client/chat/HTTPFileThread.h"
#include "client/chat/UploadTexts.h"
#include "client/text/Scramble.h"

#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <chrono>
#include <fstream>

using namespace std::chrono_literals;
using client::THTTPFileThread;
using client::TUploadResult;
namespace texts = client::texts;

namespace {

// Stands in for the random boundary so that a whole request body can be compared with a fixed
// text.
const std::string kBoundary = "---------------------------7d4882c370382";

// Upload is called directly on the test's thread and returns its result, so the tests need no
// waiting or signalling between threads.
class UploadTest : public TempDirTest {
protected:
    // Binary mode keeps line ends and zero bytes as given. The stream is a temporary, closed at
    // the end of its statement, so the file is complete when the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    // The path selects which of the server's prepared replies the upload meets; the other values
    // stay the same throughout.
    client::UploadRequest request(const std::filesystem::path& file,
                                  const std::string& path = "/v2/uploadFile.jsp") {
        return {"acme", "alice", server.url(path), file, "visitor-1"};
    }
    // A short stall only where a test waits one out: a busy machine may pause a transfer.
    client::UploadSettings settings(std::chrono::milliseconds stall = 5000ms) {
        // Boundary and random id are passed in as functions, which makes them predictable here.
        // The id 417 also fixes the code field, which is computed from it.
        return {.timeouts = {.connect = 2000ms, .stall = stall},
                .boundary = [] { return kBoundary; },
                .randomId = [] { return 417; }};
    }

    testsupport::HttpFixture server;
};

TEST_F(UploadTest, SendsTheServiceFormByteForByte) {
    // The length is given because the text holds a zero byte, at which a plain C string would
    // stop. It is 22 bytes: 9 before the zero, the zero itself and 12 after it.
    const std::string bytes("\xFF\xD8 binary\0\r\nline two\r\n", 22);
    const auto file = write("shot \"1\".jpg", bytes);
    server.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nshot.jpg\r\nhttp://files.example/u/shot.jpg\r\n");

    const TUploadResult result = THTTPFileThread::Upload(request(file), settings());

    ASSERT_EQ(server.requests().size(), 1u);
    const auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/v2/uploadFile.jsp");
    EXPECT_EQ(sent.version, "HTTP/1.0");
    EXPECT_EQ(sent.header("Content-Type"), "multipart/form-data; boundary=" + kBoundary);
    // With an Expect header the client would hold the body back for an interim reply, which
    // HTTP/1.0 does not have.
    EXPECT_EQ(sent.header("Expect"), "");
    // Each part starts with the boundary exactly as the header names it, without the two extra
    // dashes of standard multipart, and the body ends with the same plain line.
    const std::string B = kBoundary + "\r\n";
    const std::string field = "Content-Disposition: form-data; name=\"";
    // The path's quotes would end the header; they go percent-encoded.
    const std::string path = dir_.string() + "/shot %221%22.jpg";
    // The odd spaces before some line ends are part of the compared form. Quotes are encoded in
    // the filename header only; the fileName field carries them raw, since a field's value is not
    // inside quotes.
    const std::string golden =
        B + field + "MAX_FILE_SIZE\" \r\n\r\n1000000\r\n" + B + field + "MyImgFile\" ; filename=\"" + path +
        "\"\r\nContent-Type: text/plain\r\n\r\n" + bytes + "\r\n" + B + field + "eprId\" \r\n\r\nacme\r\n" +
        B + field + "userId\" \r\n\r\nalice\r\n" + B + field + "fileName\" \r\n\r\nshot \"1\".jpg\r\n" + B +
        field + "randomId\" \r\n\r\n417\r\n" + B + field + "code\" \r\n\r\n" +
        client::MakeSessionCode("417") + "\r\n" + B + field + "submit\" \r\n\r\nUPLOAD\r\n" + B;
    EXPECT_EQ(sent.body, golden);

    // After the mark, the reply's second line is the stored name and its third the link. The
    // visitor id is not in the reply; it is carried over from the request.
    EXPECT_TRUE(result.OK);
    EXPECT_EQ(result.FileName, "shot.jpg");
    EXPECT_EQ(result.URL, "http://files.example/u/shot.jpg");
    EXPECT_EQ(result.VisitorID, "visitor-1");
    EXPECT_EQ(result.Error, "");
}

// On failure FileName is the local file's name and URL stays empty, whatever the reply contained.
// /ok shows that bare newlines and a missing final line end are accepted, and /script-link that a
// third line is not enough: a javascript address is refused as a link.
TEST_F(UploadTest, EveryReplyAndFailureGivesItsResult) {
    const auto file = write("report.txt", "content");
    server.serve("/ok", "##SUCCESS##\nstored.txt\nhttps://files.example/stored.txt");
    server.serve("/blank-first", "\r\n##SUCCESS##\r\nstored.txt\r\nhttp://f/x\r\n");
    // The mark is there but a line is missing, which counts as a failed upload, not as a stored
    // file without a link.
    server.serve("/two-lines", "##SUCCESS##\r\nhttp://files.example/stored.txt\r\n");
    server.serve("/no-mark", "stored\r\nstored.txt\r\nhttp://files.example/stored.txt\r\n");
    server.serve("/script-link", "##SUCCESS##\r\nstored.txt\r\njavascript:alert(1)\r\n");
    server.refuse("/error", 500);
    server.truncate("/dropped", "##SUCCESS##\r\n", 400);
    server.stall("/stall", "##SUCCESS##\r\n");
    server.endless("/endless");
    struct Case {
        const char* path;
        bool ok;
        std::string fileName;
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"/ok", true, "stored.txt", "https://files.example/stored.txt", ""},
        // Line 2 is the mark and line 3 the name: no link, so not stored.
        {"/blank-first", false, "report.txt", "", texts::upload::kUploadNoLink},
        {"/two-lines", false, "report.txt", "", texts::upload::kUploadFailed},
        {"/no-mark", false, "report.txt", "", texts::upload::kUploadFailed},
        {"/script-link", false, "report.txt", "", texts::upload::kUploadNoLink},
        {"/error", false, "report.txt", "", std::string(texts::upload::kUploadHttpError) + "500"},
        {"/dropped", false, "report.txt", "", texts::upload::kUploadBroken},
        {"/stall", false, "report.txt", "", texts::upload::kUploadBroken},
        {"/endless", false, "report.txt", "", texts::upload::kUploadBroken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto start = std::chrono::steady_clock::now();
        // A one-second stall keeps the /stall case short while leaving the other tests their
        // longer allowance.
        const TUploadResult result = THTTPFileThread::Upload(request(file, c.path), settings(1000ms));
        // /endless never finishes by itself, so the time limit is what proves that Upload gives up
        // on it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_EQ(result.OK, c.ok);
        EXPECT_EQ(result.FileName, c.fileName);
        EXPECT_EQ(result.URL, c.url);
        EXPECT_EQ(result.Error, c.error);
    }
}

// The checks happen before anything is sent. A folder is treated like a missing file, and a file
// of exactly kMaxUploadBytes still passes while one byte more does not.
TEST_F(UploadTest, MissingOrOversizedFilesAreNotSent) {
    server.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nx\r\nhttp://f/x\r\n");
    const auto big = dir_ / "big.bin";
    // resize_file sets the length directly, so the test need not write that many bytes.
    std::filesystem::resize_file(write("big.bin", ""), client::kMaxUploadBytes + 1);
    const auto limit = dir_ / "limit.bin";
    std::filesystem::resize_file(write("limit.bin", ""), client::kMaxUploadBytes);
    struct Case {
        std::filesystem::path file;
        bool ok;
        const char* error;
    } cases[] = {
        {dir_ / "deleted after it was chosen.txt", false, texts::upload::kFileMissing},
        {dir_, false, texts::upload::kFileMissing},
        {big, false, texts::upload::kFileTooLarge},
        {limit, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TUploadResult result = THTTPFileThread::Upload(request(c.file), settings());
        EXPECT_EQ(result.OK, c.ok);
        EXPECT_EQ(result.Error, c.error);
        // Only the refusals keep the local name; the accepted upload gets "x" from the server's
        // reply.
        if (!c.ok) {
            EXPECT_EQ(result.FileName, c.file.filename().string());
        }
    }
    EXPECT_EQ(server.requests().size(), 1u) << "only the file within the limit went out";
}

// If the boundary also occurred in the file, the receiver would end the file's part there, so a
// clashing one must be replaced before sending.
TEST_F(UploadTest, ABoundaryFoundInTheFileIsDrawnAgain) {
    const auto file = write("holds-boundary.txt", "text " + kBoundary + " text");
    server.serve("/v2/uploadFile.jsp", "##SUCCESS##\r\nx\r\nhttp://f/x\r\n");
    int drawn = 0;
    auto s = settings();
    // The first draw returns the text contained in the file and any later draw a different one of
    // the same length, so the header shows which draw was used.
    s.boundary = [&] { return ++drawn == 1 ? kBoundary : std::string(27, '-') + "0000000000002"; };
    EXPECT_TRUE(THTTPFileThread::Upload(request(file), s).OK);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("Content-Type"),
              "multipart/form-data; boundary=" + std::string(27, '-') + "0000000000002");
}

// The form is 27 dashes followed by 13 lowercase hex digits, 27 + 13 = 40.
TEST(UploadBoundary, IsFortyCharactersOfTheServicesForm) {
    const std::string boundary = client::RandomUploadBoundary();
    ASSERT_EQ(boundary.size(), 40u);
    EXPECT_EQ(boundary.substr(0, 27), std::string(27, '-'));
    EXPECT_EQ(boundary.find_first_not_of("0123456789abcdef", 27), std::string::npos);
    // The ids are random, so the range 0 to 999 is sampled 200 times and not proved.
    for (int i = 0; i < 200; ++i) {
        const int id = client::RandomUploadId();
        ASSERT_GE(id, 0);
        ASSERT_LE(id, 999);
    }
}

} // namespace
