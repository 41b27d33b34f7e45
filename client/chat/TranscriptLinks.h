#pragma once

// Where a navigation inside the transcript may go: "palumo:" command links
// are the panel's own, web and FTP links open in the desktop's browser, and
// nothing else goes anywhere. Addresses are GBK.

#include <string>
#include <string_view>
#include <vector>

namespace client {

enum class TranscriptLink {
    Command,     // a "palumo:" command for the panel
    OpenOutside, // http, https or ftp: the default browser
    Nothing,
};

TranscriptLink ClassifyTranscriptLink(std::string_view url);

// The command of a "palumo:" link, split at "&": "palumo://2&/" gives
// {"2", ""}, "palumo://1&V1" gives {"1", "V1"}. The first piece is trimmed.
std::vector<std::string> PalumoCommand(std::string_view url);

} // namespace client
