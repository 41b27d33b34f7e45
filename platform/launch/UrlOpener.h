#pragma once

// Opens a web address in the desktop's default browser. Addresses come from
// visitors and pages, so only http, https and ftp are ever handed on.

#include "ProgramLauncher.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::launch {

// "http://", "https://" or "ftp://" (any case) followed by something, and no control characters.
bool isOpenableUrl(std::string_view url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // GBK text. False when refused or when the browser could not be started.
    bool open(std::string_view url);

protected:
    virtual bool launch(std::string_view url) = 0;
};

// Hands the address to the desktop's opener program. An address the opener
// cannot start for, or that it ends without opening (no browser on the
// desktop), goes to `failed`: on the calling thread, or on a thread of its
// own when the opener ends; never once the opener object is gone.
class DesktopUrlOpener : public UrlOpener {
public:
    using FailureReport = std::function<void(const std::string& url)>;

    explicit DesktopUrlOpener(ProgramLauncher& launcher, FailureReport failed = {},
                              std::filesystem::path opener = "xdg-open");
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

protected:
    bool launch(std::string_view url) override;

private:
    struct Reporter; // shared with the threads that wait for the openers
    ProgramLauncher& launcher_;
    std::shared_ptr<Reporter> reporter_;
    std::filesystem::path opener_;
};

} // namespace platform::launch
