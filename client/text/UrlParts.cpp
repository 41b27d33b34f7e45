/*
 * Takes page addresses apart by plain searches for a prefix, the first "/" or the first "?",
 * without checking that they are well formed.
 */
#include "UrlParts.h"

#include "platform/text/Gbk.h"

namespace client {

namespace {

constexpr std::string_view kHttp = "http://";

// The lower-cased address without a leading "http://".
std::string withoutScheme(std::string_view url) {
    std::string lower = platform::text::asciiLower(url);
    return lower.starts_with(kHttp) ? lower.substr(kHttp.size()) : lower;
}

} // namespace

std::string GetURLHost(std::string_view url) {
    std::string rest = withoutScheme(url);
    std::size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : std::string(kHttp) + rest.substr(0, slash);
}

std::string GetURLPath(std::string_view url) {
    std::string rest = withoutScheme(url);
    std::size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(slash);
}

std::string StripURLPrefix(std::string_view prefix, std::string_view url) {
    std::string lowerUrl = platform::text::asciiLower(url);
    std::string lowerPrefix = platform::text::asciiLower(prefix);
    if (!lowerPrefix.empty() && lowerUrl.starts_with(lowerPrefix)) lowerUrl.erase(0, lowerPrefix.size());
    return lowerUrl;
}

std::string StripURLQuery(std::string_view url) {
    // Without a "?" find returns npos, and substr then takes the whole address.
    return std::string(url.substr(0, url.find('?')));
}

} // namespace client
