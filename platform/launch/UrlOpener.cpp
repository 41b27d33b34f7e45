#include "UrlOpener.h"

#include "platform/text/Gbk.h"

#include <algorithm>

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

DesktopUrlOpener::DesktopUrlOpener(ProgramLauncher& launcher, std::filesystem::path opener)
    : launcher_(launcher), opener_(std::move(opener)) {}

bool DesktopUrlOpener::launch(std::string_view url) {
    return launcher_.startDetached(opener_, {text::gbkToUtf8(url)});
}

} // namespace platform::launch
