// The demo's servers through a long session: request after request, each on
// a connection of its own, and upload after upload, without holding on to
// what they are done with.

#include "tests/support/demo_host/DemoWebHost.h"

#include "client/chat/HTTPFileThread.h"
#include "client/text/Scramble.h"
#include "platform/http/HttpClient.h"
#include "platform/net/TcpConnect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the heap in use; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using namespace std::chrono_literals;

constexpr int kRequests = 50'000, kCheckEvery = 1'000;
// A thread left unjoined keeps its stack mapped: a thousand of them would add
// a thousand mappings or more, far above what the process's own allocations add.
constexpr std::size_t kMappingsAllowed = 200;

// The process's memory mappings, thread stacks among them.
std::size_t mappings() {
    std::ifstream maps("/proc/self/maps");
    std::size_t count = 0;
    for (std::string line; std::getline(maps, line);)
        ++count;
    return count;
}

// Bytes of the heap in use (not those freed and held back by the sanitizer).
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::unique_ptr<platform::net::TcpConnection> connectTo(std::uint16_t port) {
    return platform::net::connectTcp("127.0.0.1", port, std::nullopt, 5s);
}

// One face picture, on a connection of its own; the host closes it.
bool askForAFace(std::uint16_t port) {
    const auto connection = connectTo(port);
    const std::string request = "GET /chat/face/1.gif HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    connection->writeAll(request.data(), request.size());
    std::string reply;
    char buffer[4096];
    while (const std::size_t n = connection->readSome(buffer, sizeof buffer))
        reply.append(buffer, n);
    return reply.starts_with("HTTP/1.1 200 ");
}

// One active test and its answer, on a connection of its own, which ends in
// a reset: closed in order, fifty thousand would use up the local ports.
bool askForAnActiveTest(std::uint16_t port) {
    const auto connection = connectTo(port);
    const fixture::Bytes frame = fixture::BodyBuilder().i32(16).i32(1).i32(0x0008).i32(1).bytes();
    connection->writeAll(frame.data(), frame.size());
    fixture::Bytes reply(16);
    connection->readExact(reply.data(), reply.size(), std::chrono::steady_clock::now() + 5s);
    connection->abort();
    return fixture::int32At(reply, 4) == 0x1008;
}

TEST(LongSession, BothServersAnswerFiftyThousandRequestsInARow) {
    fixture::FakeMessageServer server;
    fixture::DemoWebHost host{[&server] { return server.acceptedLogin(); }};
    struct Case {
        const char* name;
        std::function<bool()> request;
    };
    const Case cases[] = {
        {"the web host", [&] { return askForAFace(host.port()); }},
        {"the message server", [&] { return askForAnActiveTest(server.port()); }},
    };
    for (const Case& c : cases) {
        const std::size_t before = mappings();
        for (int n = 1; n <= kRequests; ++n) {
            ASSERT_TRUE(c.request()) << c.name << ", request " << n;
            if (n % kCheckEvery == 0) {
                ASSERT_LE(mappings(), before + kMappingsAllowed)
                    << c.name << " holds on to the threads of ended connections, after request " << n;
            }
        }
    }
}

TEST(LongSession, TheWebHostsMemoryAfterTwentyLargeUploadsIsThatAfterOne) {
    constexpr std::size_t kFileBytes = 4 << 20;
    fixture::FakeMessageServer server;
    fixture::DemoWebHost host{[&server] { return server.acceptedLogin(); }};
    const std::string uploadUrl = "http://" + host.address() + "/v2/uploadFile.jsp";
    const auto upload = [&](int number) {
        const client::UploadForm form{"C:/x",
                                      std::string(kFileBytes, static_cast<char>('a' + number % 26)),
                                      "demo",
                                      "operator",
                                      "big.bin",
                                      "7",
                                      client::MakeSessionCode("7")};
        const std::string boundary = client::RandomUploadBoundary();
        const std::string reply = platform::http::HttpClient().postMultipart(
            uploadUrl, boundary, client::BuildUploadBody(form, boundary));
        ASSERT_TRUE(reply.starts_with("##SUCCESS##")) << "upload " << number;
    };
    // The heap is read once the host has let go of the last request: the
    // client may have its answer before the connection's thread is done.
    const auto settled = [&] {
        while (host.servingConnections() != 0)
            std::this_thread::yield();
        return heapInUse();
    };
    upload(1);
    const std::size_t afterOne = settled();
    for (int number = 2; number <= 20; ++number)
        upload(number);
    const std::size_t afterTwenty = settled();
    EXPECT_LT(afterTwenty, afterOne + kFileBytes)
        << "the host holds on to uploads: " << afterTwenty - afterOne << " bytes more than after one";
}

} // namespace
