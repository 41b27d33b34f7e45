/*
 * Tells the panel's own transcript commands from addresses that may open outside, and splits a
 * command into its pieces. One prefix test, blind to letter case, serves both functions, so they
 * agree on what a command is.
 */
#include "TranscriptLinks.h"

#include "client/text/TextCut.h"
#include "platform/launch/UrlOpener.h"
#include "platform/text/Gbk.h"

namespace client {

namespace {

constexpr std::string_view kCommandPrefix = "palumo:";

bool IsCommand(std::string_view url) {
    return url.size() >= kCommandPrefix.size() &&
           platform::text::equalsNoCase(url.substr(0, kCommandPrefix.size()), kCommandPrefix);
}

} // namespace

TranscriptLink ClassifyTranscriptLink(std::string_view url) {
    if (IsCommand(url)) return TranscriptLink::Command;
    if (platform::launch::isOpenableUrl(url)) return TranscriptLink::OpenOutside;
    return TranscriptLink::Nothing;
}

std::vector<std::string> PalumoCommand(std::string_view url) {
    if (!IsCommand(url)) return {};
    std::string_view command = url.substr(kCommandPrefix.size());
    while (!command.empty() && command.front() == '/')
        command.remove_prefix(1);
    // The trailing slash of "palumo://2&/".
    if (!command.empty() && command.back() == '/') command.remove_suffix(1);
    std::vector<std::string> pieces = SplitString(command, "&");
    if (!pieces.empty()) pieces.front() = Trim(pieces.front());
    return pieces;
}

} // namespace client
