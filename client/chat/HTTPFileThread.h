#pragma once

// One upload of a file to the service's web host on a thread of its own,
// reported to the window that started it. The request is the service's
// multipart form, byte for byte; the reply's second and third lines name the
// stored file and its link.

#include "IHTTPFileReport.h"

#include "platform/http/HttpClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace client {

class WindowWorkers;

// Files larger than this are not uploaded (5120 KiB and the rest of a KiB).
inline constexpr std::int64_t kMaxUploadBytes = 5121 * 1024 - 1;
// The cap on the service's reply.
inline constexpr std::uint64_t kMaxUploadReplyBytes = 64 * 1024;

struct UploadRequest {
    std::string EprID;
    std::string UserID;
    std::string URL; // ServiceURL(ServiceHost::Web, endpoint::Upload)
    std::filesystem::path File;
    // The visitor the link goes to; empty for the colleague page.
    std::string VisitorID;
};

// What varies from one upload to the next; tests fix it.
struct UploadSettings {
    platform::http::Timeouts timeouts{.connect = std::chrono::seconds(15), .stall = std::chrono::seconds(30)};
    // A separator line of 40 characters for the form; asked again while it
    // occurs in the file.
    std::function<std::string()> boundary;
    // A number from 0 to 999 that the service checks against its code.
    std::function<int()> randomId;
};

// "---------------------------" and 13 random hexadecimal digits.
std::string RandomUploadBoundary();
// 0 to 999 from a clock-seeded generator.
int RandomUploadId();
// Those two, and the default time-outs.
UploadSettings DefaultUploadSettings();

// The form's fields around the file, as the service reads them.
struct UploadForm {
    std::string FilePath; // GBK, the local path as the file part names it
    std::string FileBytes;
    std::string EprID;
    std::string UserID;
    std::string FileName; // GBK, without folder
    std::string RandomId;
    std::string Code;
};

// The form as the request body, every part opened by `boundary` alone.
std::string BuildUploadBody(const UploadForm& form, std::string_view boundary);

// The service's reply: more than two lines and the mark "##SUCCESS##"
// somewhere, with the stored name on line 2 and an http or https link on
// line 3. `localName` names the file when the upload failed.
TUploadResult ParseUploadReply(std::string_view reply, const std::string& localName);

class THTTPFileThread {
public:
    // Starts the upload on a thread of the window's workers; `report` hears
    // of its end on the window thread, unless the window went first.
    static void Start(WindowWorkers& workers, IHTTPUploadReport& report, UploadRequest request,
                      UploadSettings settings = DefaultUploadSettings());

    // The upload on the calling thread: never throws, always gives a result.
    static TUploadResult Upload(const UploadRequest& request, const UploadSettings& settings,
                                std::stop_token stop = {});
};

} // namespace client
