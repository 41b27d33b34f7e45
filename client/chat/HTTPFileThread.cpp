/*
 * Sends one local file to a web host as a multipart form and turns the outcome into a
 * TUploadResult. Start moves the request and settings into a worker task; the task runs Upload and
 * returns a closure that passes the result to the report. Upload reads the file under the size
 * cap, finds a boundary that its bytes do not contain, builds the body, posts it and parses the
 * reply. A failed read, post or reply comes back as a result with a text in Error, so the window
 * hears of success and failure the same way.
 */
#include "HTTPFileThread.h"

#include "UploadTexts.h"
#include "WindowWorkers.h"

#include "client/text/Scramble.h"
#include "platform/text/Gbk.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

namespace client {

namespace {

constexpr std::string_view kCRLF = "\r\n";
constexpr std::string_view kSuccessMark = "##SUCCESS##";
constexpr int kBoundaryTries = 8;

std::string GbkOf(const std::filesystem::path& path) {
    return platform::text::utf8ToGbk(path.native());
}

// A quote or a line break in a path would end the part's header early.
std::string HeaderSafe(std::string_view text) {
    std::string out;
    // Testing single bytes works for GBK text, because the second byte of a pair is 0x40 or higher
    // and can't be mistaken for a quote (0x22), CR or LF.
    for (char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

// Lines as a text list splits them: at CR LF, LF or CR; a break at the end opens no line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into text, so they must not outlive it.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF is skipped as one break, so "a\r\n\r\nb" gives "a", an empty line and "b" rather
        // than three empty lines between them.
        start = end + (text.compare(end, 2, kCRLF) == 0 ? 2 : 1);
    }
    return lines;
}

bool IsWebLink(std::string_view url) {
    // Eight characters cover the longer prefix; substr also accepts a shorter or empty url, which
    // then matches neither.
    const std::string lower = platform::text::asciiLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

TUploadResult Failed(std::string localName, std::string error) {
    TUploadResult result;
    result.FileName = std::move(localName);
    result.Error = std::move(error);
    return result;
}

std::mt19937& ClockSeeded() {
    // Each thread seeds its own generator at its first call, so workers draw numbers without a
    // lock.
    thread_local std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

// Reads the whole file unless it is missing or over the limit, which the
// size tells before a byte is read.
std::optional<std::string> ReadUploadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code failure;
    // The error_code overloads report trouble in failure instead of throwing, and size means
    // nothing until failure has been tested.
    const auto size = std::filesystem::file_size(file, failure);
    if (failure || !std::filesystem::is_regular_file(file, failure)) {
        error = texts::upload::kFileMissing;
        return std::nullopt;
    }
    // A file of exactly 5243903 bytes passes; one of 5243904 is refused.
    if (size > static_cast<std::uintmax_t>(kMaxUploadBytes)) {
        error = texts::upload::kFileTooLarge;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = texts::upload::kFileMissing;
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(kMaxUploadBytes) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reading into a buffer longer than the file sets the end and fail bits in the normal case, so
    // only bad() counts as an error.
    if (in.bad()) {
        error = texts::upload::kFileMissing;
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > static_cast<std::size_t>(kMaxUploadBytes)) {
        error = texts::upload::kFileTooLarge;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string RandomUploadBoundary() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    std::string boundary(27, '-');
    for (int i = 0; i < 13; ++i)
        boundary += kDigits[digit(ClockSeeded())];
    return boundary;
}

int RandomUploadId() {
    return std::uniform_int_distribution<int>(0, 999)(ClockSeeded());
}

UploadSettings DefaultUploadSettings() {
    UploadSettings settings;
    // Upload calls both functions without testing them, so settings filled by hand need both set.
    settings.boundary = RandomUploadBoundary;
    settings.randomId = RandomUploadId;
    return settings;
}

std::string BuildUploadBody(const UploadForm& form, std::string_view boundary) {
    const std::string b(boundary);
    std::string body;
    body.reserve(form.FileBytes.size() + 1024);
    // The boundary is written as it stands with nothing put before it, and the spaces before the
    // line breaks are part of the fixed form, so neither may be tidied.
    body += b + "\r\nContent-Disposition: form-data; name=\"MAX_FILE_SIZE\" \r\n\r\n1000000\r\n";
    body += b + "\r\nContent-Disposition: form-data; name=\"MyImgFile\" ; filename=\"" +
            HeaderSafe(form.FilePath) + "\"\r\nContent-Type: text/plain\r\n\r\n";
    body += form.FileBytes;
    body += "\r\n" + b + "\r\n";
    const std::pair<const char*, const std::string*> fields[] = {
        {"eprId", &form.EprID},       {"userId", &form.UserID}, {"fileName", &form.FileName},
        {"randomId", &form.RandomId}, {"code", &form.Code},
    };
    const std::string submit = "UPLOAD";
    // Each field ends with the boundary that opens the next part; the one that opens eprId was
    // written after the file's bytes.
    const auto field = [&](const char* name, const std::string& value) {
        body += std::string("Content-Disposition: form-data; name=\"") + name + "\" \r\n\r\n" + value +
                "\r\n" + b + "\r\n";
    };
    for (const auto& [name, value] : fields)
        field(name, *value);
    field("submit", submit);
    return body;
}

TUploadResult ParseUploadReply(std::string_view reply, const std::string& localName) {
    const std::vector<std::string_view> lines = SplitLines(reply);
    if (lines.size() <= 2 || reply.find(kSuccessMark) == std::string_view::npos)
        return Failed(localName, texts::upload::kUploadFailed);
    if (!IsWebLink(lines[2])) return Failed(localName, texts::upload::kUploadNoLink);
    TUploadResult result;
    result.OK = true;
    result.FileName = lines[1];
    result.URL = lines[2];
    return result;
}

TUploadResult THTTPFileThread::Upload(const UploadRequest& request, const UploadSettings& settings,
                                      std::stop_token stop) {
    const std::string localName = GbkOf(request.File.filename());
    // The inner function lets every early return pass through the one place below that adds the
    // visitor.
    TUploadResult result = [&] {
        std::string error;
        std::optional<std::string> bytes = ReadUploadFile(request.File, error);
        if (!bytes) return Failed(localName, error);
        std::string boundary = settings.boundary();
        // Eight boundaries are tried at most: the one above and up to seven here. This also ends
        // the loop when settings.boundary keeps returning the same string.
        for (int tries = 1; bytes->find(boundary) != std::string::npos; ++tries) {
            if (tries == kBoundaryTries) return Failed(localName, texts::upload::kUploadFailed);
            boundary = settings.boundary();
        }
        // One drawn number serves both the form's field and the code made from it, so the two
        // agree.
        const std::string randomId = std::to_string(settings.randomId());
        const UploadForm form{GbkOf(request.File),      std::move(*bytes), request.EprID,
                              request.UserID,           localName,         randomId,
                              MakeSessionCode(randomId)};
        try {
            platform::http::HttpClient http(settings.timeouts);
            http.stopOn(std::move(stop));
            const std::string reply = http.postMultipart(
                request.URL, boundary, BuildUploadBody(form, boundary), kMaxUploadReplyBytes);
            return ParseUploadReply(reply, localName);
        } catch (const platform::http::HttpError& e) {
            // A status of 404 is appended to the text as "404"; an error without a status gets the
            // plain text.
            return Failed(localName, e.status() > 0 ? texts::upload::kUploadHttpError + std::to_string(e.status())
                                                    : std::string(texts::upload::kUploadBroken));
        } catch (const std::exception&) {
            return Failed(localName, texts::upload::kUploadFailed);
        }
    }();
    result.VisitorID = request.VisitorID;
    return result;
}

void THTTPFileThread::Start(WindowWorkers& workers, IHTTPUploadReport& report, UploadRequest request,
                            UploadSettings settings) {
    // The task outlives this call, so it owns the request and settings, while report is only
    // referenced and must still exist when the closure runs.
    workers.Start(
        [&report, request = std::move(request), settings = std::move(settings)](std::stop_token stop) {
            auto result = std::make_shared<TUploadResult>(Upload(request, settings, stop));
            return [&report, result] { report.WMUploadDone(*result); };
        });
}

} // namespace client
