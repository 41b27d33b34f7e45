#pragma once

// The entries of a visitor's transcript and the info line of a page visit,
// as chat HTML. Text is GBK.

#include "client/core/Records.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace client {

enum ChatKind : int {
    ckRaw = 0,     // HTML the client made, as it is
    ckVisitor = 1, // a visitor's message: passes the message sanitiser
    ckInfo = 2,    // an info line the client made
    ckWarning = 3, // a warning line the client made
    ckOwn = 4,     // the operator's own message, already cleaned
};

// The pictures of the program folder's "img" folder as file URLs.
struct ChatPictures {
    std::string visitor, own, info;
    static ChatPictures in(const std::filesystem::path& programFolder);
};

// A warning the client made, in the warning colour.
std::string WarningHtml(std::string_view text);

// One transcript entry; `time` is "yy-mm-dd hh:mm:ss". Kinds out of range are raw.
std::string ChatEntry(const ChatPictures& pictures, int kind, std::string_view text, std::string_view time);

// Where the visitor came from and which page it is on, with the page's title;
// empty when both addresses are blank. Every piece taken from the record is
// HTML-escaped.
std::string PageLine(const TVisitor& visitor);

} // namespace client
