#pragma once

// Opens a web address in the desktop's default browser. Addresses come from
// visitors and pages, so only http, https and ftp are ever handed on.

#include "ProgramLauncher.h"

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

// Hands the address to the desktop's opener program.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(ProgramLauncher& launcher, std::filesystem::path opener = "xdg-open");

protected:
    bool launch(std::string_view url) override;

private:
    ProgramLauncher& launcher_;
    std::filesystem::path opener_;
};

} // namespace platform::launch
