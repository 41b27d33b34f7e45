#pragma once

// The pages of the demo web host: the service pages behind the two loaders,
// the manual, the home, contact and SMS login pages and the voice call, each
// a short page that names itself, shows the parameters it was called with
// and a picture of its own, and links to one or two others.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fixture {

using Params = std::vector<std::pair<std::string, std::string>>;

enum class Loader { None, Sub, SubBh, Left };

struct DemoPage {
    std::string_view key; // names its picture
    std::string_view title;
    Loader loader;
    // A loader's page: the value of "path", which takes a value of its own
    // where it ends in "="; any other page: the URL path.
    std::string_view path;
    // The query's keys in order; a loader's page takes those of its loader.
    std::vector<std::string_view> keys;
    // The value of "bh" or "lw".
    std::string_view number;
    std::vector<std::string_view> links; // keys of related pages
    // The parameter that names whom or what the page is about, shown with its title.
    std::string_view subject = {};
};

inline constexpr std::string_view kSubPageLoader = "/v2/kvAdmin/subPageLoader.jsp";
inline constexpr std::string_view kLeftPageLoader = "/v2/kvAdmin/leftPageLoader.jsp";

const std::vector<DemoPage>& demoPages();
const DemoPage* pageByKey(std::string_view key);
// The URL paths the pages are served under, each once.
std::vector<std::string_view> pagePaths();
// "/demo/img/KEY.gif".
std::string picturePath(std::string_view key);

// The decoded query of `target`; "path" takes the rest of the query, which
// holds the page's own query when it comes unencoded.
Params queryOf(std::string_view target);
std::string paramOf(const Params& params, std::string_view key);

// The page that a request of `urlPath` with `params` asks for; null for none.
const DemoPage* pageFor(std::string_view urlPath, const Params& params);

// The path and query of `page`, each key's value given by `value` (a loader
// page's own path and number aside), percent-encoded.
std::string pageUrl(const DemoPage& page, const std::function<std::string(std::string_view key)>& value);

struct PageLink {
    std::string url;
    std::string_view title;
};

// A UTF-8 page titled `title` with the picture of `key`, `subject` beside
// the title, `links`, and `params` as a table; every text HTML-escaped.
std::string pageHtml(std::string_view title, std::string_view key, std::string_view subject,
                     const Params& params, const std::vector<PageLink>& links);

} // namespace fixture
