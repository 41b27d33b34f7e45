/*
 * Passes a web address to the opener program after a check of its scheme and characters. open()
 * checks, then launch() hands the address over as one UTF-8 argument. A failed start and an
 * unsuccessful end both go to one Reporter, which the end callback shares, so it outlives the
 * opener object if a program ends late.
 */
#include "UrlOpener.h"

#include "platform/text/Gbk.h"

#include <algorithm>
#include <mutex>

namespace platform::launch {

bool isOpenableUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
        if (url.size() > scheme.size() && text::equalsNoCase(url.substr(0, scheme.size()), scheme))
            return true;
    }
    return false;
}

bool UrlOpener::open(std::string_view url) {
    return isOpenableUrl(url) && launch(url);
}

struct DesktopUrlOpener::Reporter {
    std::mutex mutex;
    FailureReport failed;

    void report(const std::string& url) {
        std::lock_guard lock(mutex);
        if (failed) failed(url);
    }
};

DesktopUrlOpener::DesktopUrlOpener(ProgramLauncher& launcher, FailureReport failed,
                                   std::filesystem::path opener)
    : launcher_(launcher), reporter_(std::make_shared<Reporter>()), opener_(std::move(opener)) {
    reporter_->failed = std::move(failed);
}

DesktopUrlOpener::~DesktopUrlOpener() {
    // Waits out a report that is under way; later ones find no callback and do nothing.
    std::lock_guard lock(reporter_->mutex);
    reporter_->failed = nullptr;
}

bool DesktopUrlOpener::launch(std::string_view url) {
    const std::string address(url);
    const bool started = launcher_.startDetached(opener_, {text::gbkToUtf8(url)},
                                                 [reporter = reporter_, address](bool succeeded) {
                                                     if (!succeeded) reporter->report(address);
                                                 });
    if (!started) reporter_->report(address);
    return started;
}

} // namespace platform::launch
