/*
 * Serves the demo site through an HTTP fixture: the constructor registers handlers for the pages,
 * pictures, upload and translation, and requests drive the rest. A page request is matched by
 * pageFor, checked against the current account if the page lies behind a loader, and rendered with
 * links to related pages. An upload is written to the temporary folder under a running number and
 * then registered as a new path, so it can be fetched from the address in the reply. The mutex
 * guards the counter that hands out these numbers.
 */
#include "tests/support/demo_host/DemoWebHost.h"

#include "tests/support/demo_host/DemoTranslation.h"
#include "tests/support/demo_host/GifPicture.h"
#include "tests/support/demo_host/Multipart.h"

#include "client/core/UrlCoding.h"
#include "client/text/Scramble.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fixture {

namespace {

using testsupport::RecordedRequest;
using testsupport::Reply;

constexpr int kFaces = 20, kFaceSize = 19, kPictureSize = 32;
constexpr std::string_view kInvalidSession = "会话无效", kNoSuchPage = "页面不存在";
const std::string kGbkText = "text/plain; charset=GBK";
const std::string kGif = "image/gif";

// A colour of its own for each of `count` pictures, round the colour circle.
std::uint32_t colourOf(int index, int count) {
    // Integer steps: index 5 of 20 gives hue 90, sector 1, rise 127 and fall 128, hence 0x80FF00.
    // `count` must not be zero.
    const int hue = index * 360 / count, sector = hue / 60, rise = (hue % 60) * 255 / 60;
    const std::uint32_t fall = 255 - rise;
    const std::uint32_t rgb[6][3] = {{255, static_cast<std::uint32_t>(rise), 0}, {fall, 255, 0},
                                     {0, 255, static_cast<std::uint32_t>(rise)}, {0, fall, 255},
                                     {static_cast<std::uint32_t>(rise), 0, 255}, {255, 0, fall}};
    const auto& c = rgb[sector % 6];
    return c[0] << 16 | c[1] << 8 | c[2];
}

// A name from a visitor's or colleague's computer is shown as it is only
// when it cannot leave a folder, hide, or break a line or a page.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        // Bytes from 0x80 up pass, so a UTF-8 name keeps its characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/\\<>\"'&%").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

// A refused name is replaced by the upload's number but keeps a short alphanumeric extension:
// "a/b.PDF" as upload 3 is shown as "file3.PDF", and "a/b.p-f" as "file3".
std::string shownName(std::string_view sent, int number) {
    if (plainName(sent)) return std::string(sent);
    std::string name = "file" + std::to_string(number);
    const std::size_t dot = sent.rfind('.');
    if (dot == std::string_view::npos) return name;
    const std::string_view extension = sent.substr(dot + 1);
    const bool tidy = !extension.empty() && extension.size() <= 8 &&
                      std::all_of(extension.begin(), extension.end(),
                                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    return tidy ? name + "." + std::string(extension) : name;
}

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool signedIn(const Params& params, const LoginCredentials& account) {
    using platform::text::asciiLower;
    // Only the request's ids are lowered, so the account's must be in lower case to match. The
    // session code is compared exactly.
    return asciiLower(paramOf(params, "eid")) == account.eprId &&
           asciiLower(paramOf(params, "uid")) == account.userId &&
           paramOf(params, "sid") == client::MakeSessionCode(account.digest);
}

} // namespace

DemoWebHost::Folder::Folder() {
    // mkdtemp overwrites the X's in place, so the string has to be writable and afterwards holds
    // the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvo-demo-host-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("demo web host: no temporary folder");
    path = pattern;
}

DemoWebHost::Folder::~Folder() {
    // The overload with an error code reports a failed removal instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

DemoWebHost::DemoWebHost(Account account, Log log) : account_(std::move(account)) {
    // An upload is kept on disk only, whatever the length of the session.
    http_.recordBodies(false);
    // Without a log no hook is set, as calling an empty std::function would throw.
    if (log)
        http_.onRequest(
            [log](const RecordedRequest& request) { log(request.method + " " + request.target); });
    for (const std::string_view path : pagePaths())
        http_.respond(std::string(path), [this](const RecordedRequest& request) { return page(request); });
    const auto& pages = demoPages();
    // Pictures for the two error pages, which have no entry in the table; page() asks for them by
    // these keys.
    std::vector<std::string_view> pictures{"invalid", "missing"};
    for (const DemoPage& page : pages)
        pictures.push_back(page.key);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        http_.serve(picturePath(pictures[i]),
                    smileyGif(colourOf(static_cast<int>(i), static_cast<int>(pictures.size())), kPictureSize),
                    kGif);
    // Face addresses count from 1, colourOf from 0.
    for (int face = 1; face <= kFaces; ++face)
        http_.serve("/chat/face/" + std::to_string(face) + ".gif",
                    smileyGif(colourOf(face - 1, kFaces), kFaceSize), kGif);
    http_.respond("/v2/uploadFile.jsp", [this](const RecordedRequest& request) { return upload(request); });
    http_.respond("/ajax/services/language/translate", [](const RecordedRequest& request) {
        const Params params = queryOf(request.target);
        return Reply{200, translationReply(paramOf(params, "langpair"), paramOf(params, "q")),
                     "text/javascript; charset=utf-8"};
    });
}

std::string DemoWebHost::address() const {
    return "127.0.0.1:" + std::to_string(http_.port());
}

Reply DemoWebHost::page(const RecordedRequest& request) const {
    const std::string_view target = request.target;
    const Params params = queryOf(target);
    const DemoPage* page = pageFor(target.substr(0, target.find('?')), params);
    if (!page) return {404, pageHtml(kNoSuchPage, "missing", {}, params, {})};
    // Asked once per request, so the check and the links below use the same account. Having none
    // is treated like one with default credentials, and an empty digest opens no loader's page.
    const LoginCredentials account = account_().value_or(LoginCredentials{});
    // Unlike an unknown page, which gets 404, a failed session check is answered with status 200
    // and a page that says so.
    if (page->loader != Loader::None && (account.digest.empty() || !signedIn(params, account)))
        return {200, pageHtml(kInvalidSession, "invalid", {}, params, {})};
    // A related page takes the values this one came with, or the account's.
    const auto value = [&](std::string_view key) {
        // An empty value counts as not given. From "call" to "hangUp" the ids eId, fUser and tUser
        // carry over, while "hangup", absent from the request, becomes "1".
        if (std::string given = paramOf(params, key); !given.empty()) return given;
        if (key == "eid" || key == "eId" || key == "eprId") return account.eprId;
        if (key == "uid" || key == "fUser") return account.userId;
        if (key == "sid") return client::MakeSessionCode(account.digest);
        return std::string(key == "hangup" ? "1" : "");
    };
    std::vector<PageLink> links;
    for (const std::string_view key : page->links)
        if (const DemoPage* other = pageByKey(key)) links.push_back({pageUrl(*other, value), other->title});
    const std::string subject = page->subject.empty() ? "" : paramOf(params, page->subject);
    return {200, pageHtml(page->title, page->key, subject, params, links)};
}

Reply DemoWebHost::upload(const RecordedRequest& request) {
    // Failures also carry status 200, so a client has to read the body to tell them from success.
    const Reply failed{200, platform::text::utf8ToGbk("上传失败"), kGbkText};
    const std::optional<std::string> boundary = boundaryOf(request.header("Content-Type"));
    if (request.method != "POST" || !boundary) return failed;
    const std::vector<FormPart> parts = readMultipart(request.body, *boundary);
    const std::optional<std::string> file = partData(parts, "MyImgFile");
    if (!file) return failed;
    int number = 0;
    {
        // The lock covers the counter alone: each upload then has a number, and thus a file, to
        // itself, and writes it without holding others up.
        std::lock_guard lock(mutex_);
        number = ++uploads_;
    }
    // On disk under a number, whatever the name it came with.
    const std::filesystem::path stored = folder_.path / std::to_string(number);
    {
        // The block closes the file before its path is registered and can be read.
        std::ofstream out(stored, std::ios::binary);
        out.write(file->data(), static_cast<std::streamsize>(file->size()));
        if (!out) return failed;
    }
    const std::string name = shownName(partData(parts, "fileName").value_or(""), number);
    // The number in the path keeps uploads of the same name apart: "a.txt" sent twice in a row
    // becomes /upload/1/a.txt and /upload/2/a.txt.
    const std::string path = "/upload/" + std::to_string(number) + "/" + client::URLEncode(name, false);
    // Captures the disk path by value, since the handler outlives this call, and reads the file
    // anew at each request.
    http_.respond(path, [stored](const RecordedRequest&) {
        return Reply{200, slurp(stored), testsupport::kOctetStream};
    });
    return {200, "##SUCCESS##\r\n" + name + "\r\n" + "http://" + address() + path + "\r\n", kGbkText};
}

} // namespace fixture
