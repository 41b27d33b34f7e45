#pragma once

// Turns every web or FTP address in a chat text into a link that opens in a
// new window.

#include <string>
#include <string_view>

namespace client {

// Parts of an address that make up the link text.
enum HyperLinkPart : unsigned {
    LinkScheme = 1,
    LinkHost = 2,
    LinkPort = 4,
    LinkPath = 8,
    LinkFragment = 16,
    LinkQuery = 32,
    LinkWhole = 63,
};

// Text outside the addresses stays as it is; a text without address comes
// back unchanged. `mask` is a set of HyperLinkPart bits.
std::string DecorateHyperLinks(std::string_view text, unsigned mask);

} // namespace client
