#pragma once

// The demo's web host on a loopback port: the service pages (signed with the
// session code of the demo account as it stands now), the manual, home,
// contact, SMS login and voice-call pages, the twenty face pictures, the
// file upload with the uploaded files, and the translation service. Uploads
// are kept in a temporary folder of its own, under names of its own, and
// removed with the host; the requests it records keep no bodies.

#include "tests/support/demo_host/DemoPages.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

class DemoWebHost {
public:
    // The account whose session code the pages take, asked at each request.
    using Account = std::function<std::optional<LoginCredentials>()>;
    // Told of each request ("GET /path?query"), on the connection's thread.
    using Log = std::function<void(const std::string& line)>;

    explicit DemoWebHost(Account account, Log log = {});
    DemoWebHost(const DemoWebHost&) = delete;
    DemoWebHost& operator=(const DemoWebHost&) = delete;

    // "127.0.0.1:PORT".
    std::string address() const;
    std::uint16_t port() const { return http_.port(); }
    const std::filesystem::path& folder() const { return folder_.path; }
    std::vector<testsupport::RecordedRequest> requests() const { return http_.requests(); }
    std::size_t servingConnections() { return http_.servingConnections(); }

private:
    struct Folder {
        Folder();
        ~Folder();
        std::filesystem::path path;
    };

    testsupport::Reply page(const testsupport::RecordedRequest& request) const;
    testsupport::Reply upload(const testsupport::RecordedRequest& request);

    Account account_;
    Folder folder_;
    std::mutex mutex_;
    int uploads_ = 0;
    testsupport::HttpFixture http_; // last: its threads use everything above
};

} // namespace fixture
