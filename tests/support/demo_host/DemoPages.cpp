/*
 * Keeps a fixed table of demo pages and reads it in two directions: from a request to the page it
 * asks for, and from a page to a link that asks for it. queryOf splits a request target into
 * ordered parameters, pageFor matches them against the loader, keys, path and number of the
 * entries, and pageHtml renders the result. pageUrl writes links from the same entries, so a
 * change to the table alters both what is answered and what is linked. The table is built on first
 * use and then only read, which keeps the pointers handed out valid.
 */
#include "tests/support/demo_host/DemoPages.h"

#include "client/core/UrlCoding.h"
#include "client/text/HtmlEscape.h"

#include <algorithm>

namespace fixture {

namespace {

// The order is part of the match: sameKeys compares position by position, and pageUrl writes the
// query in this order. "path" has to stay last, because queryOf lets it swallow whatever follows
// it.
std::vector<std::string_view> loaderKeys(Loader loader) {
    switch (loader) {
    case Loader::Sub:
        return {"eid", "uid", "sid", "path"};
    case Loader::SubBh:
        return {"bh", "eid", "uid", "sid", "path"};
    case Loader::Left:
        return {"lw", "eid", "uid", "sid", "path"};
    case Loader::None:
        break;
    }
    return {};
}

// The number is the value the "lw" or "bh" parameter must carry. For Loader::Sub it stays empty,
// which makes pageFor skip that comparison.
DemoPage loaderPage(std::string_view key, std::string_view title, Loader loader, std::string_view path,
                    std::vector<std::string_view> links) {
    const std::string_view number = loader == Loader::Left ? "400" : loader == Loader::SubBh ? "0" : "";
    return {key, title, loader, path, loaderKeys(loader), number, std::move(links)};
}

DemoPage plainPage(std::string_view key, std::string_view title, std::string_view path,
                   std::vector<std::string_view> keys, std::vector<std::string_view> links,
                   std::string_view subject = {}) {
    return {key, title, Loader::None, path, std::move(keys), "", std::move(links), subject};
}

// "call" and "hangUp" share one URL path and differ only in their keys: three parameters ask for
// the first, a fourth named "hangup" for the second.
std::vector<DemoPage> makePages() {
    constexpr Loader sub = Loader::Sub, bh = Loader::SubBh;
    return {
        loaderPage("leaveMsg", "查看留言", sub, "leaveMsgAction.do?action=list", {"chatList", "cardList"}),
        loaderPage("chatList", "聊天记录", Loader::Left, "visitorAction.do?action=chatList", {"leaveMsg"}),
        loaderPage("cardList", "名片管理", sub, "visitorCardList.jsp", {"leaveMsg"}),
        loaderPage("users", "客服管理", bh, "eprUserAction.do?action=list", {"groups", "points"}),
        loaderPage("groups", "客服分组管理", bh, "eprGroupList.jsp", {"users"}),
        loaderPage("links", "链接管理", bh, "eprLinkAction.do?action=list", {"style"}),
        loaderPage("style", "网站面板风格设置", bh, "eprStyleAction.do?action=show", {"links"}),
        loaderPage("userCfg", "个人设置", bh, "eprUserCfgAction.do?action=show", {"users"}),
        loaderPage("statPages", "网站页面访问量分析", bh, "urlStatAction.do?type=3", {"statIndex"}),
        loaderPage("statWords", "搜索关键字分析", bh, "urlStatAction.do?type=2", {"statIndex"}),
        loaderPage("statEngines", "搜索引擎分析", bh, "urlStatAction.do?type=1", {"statIndex"}),
        loaderPage("statAreas", "访客所在地区分析", bh, "urlStatAction.do?type=4", {"statIndex"}),
        loaderPage("statSites", "来源网站分析", bh, "urlStatAction.do?type=5", {"statIndex"}),
        loaderPage("statIndex", "网站统计分析", bh, "urlStatAction.do?action=index",
                   {"statPages", "statAreas"}),
        loaderPage("points", "客服评分", bh, "eprUserPointList.jsp", {"users"}),
        loaderPage("blackList", "黑名单管理", bh, "visitorAction.do?action=blackList", {"chatList"}),
        loaderPage("visitorChat", "访客聊天记录", bh,
                   "visitorMsgAction.do?action=list&visitorId=", {"chatList"}),
        loaderPage("visitorCard", "访客名片", bh, "visitorCard.jsp?visitorId=", {"cardList"}),
        plainPage("manual", "使用手册", "/manual/index.htm", {}, {"home", "contact"}),
        plainPage("home", "首页", "/index.html", {"eprId"}, {"manual", "contact"}),
        plainPage("contact", "联系我们", "/chat/contact.jsp", {"eprId"}, {"home"}),
        plainPage("sms", "短信平台登录", "/client/login.jsp", {}, {"home"}),
        plainPage("call", "语音聊天", "/chat/clientCall.htm", {"eId", "fUser", "tUser"}, {"hangUp"}, "tUser"),
        plainPage("hangUp", "通话已结束", "/chat/clientCall.htm", {"eId", "fUser", "tUser", "hangup"}, {},
                  "tUser"),
    };
}

// Both sub loaders answer under one URL path, so the name of the first parameter decides:
// "?bh=0&eid=..." is SubBh, "?eid=..." is Sub. A "bh" further back still gives Sub, whose keys
// then do not match.
Loader loaderOf(std::string_view urlPath, const Params& params) {
    if (urlPath == kLeftPageLoader) return Loader::Left;
    if (urlPath != kSubPageLoader) return Loader::None;
    return !params.empty() && params.front().first == "bh" ? Loader::SubBh : Loader::Sub;
}

// Strict on purpose of telling pages apart: an extra, repeated, missing or reordered parameter is
// a mismatch. Values are not looked at here.
bool sameKeys(const Params& params, const std::vector<std::string_view>& keys) {
    if (params.size() != keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (params[i].first != keys[i]) return false;
    return true;
}

// A path ending in "=" takes a value of its own, which opens no further parameter.
bool pathMatches(std::string_view wanted, std::string_view path) {
    // With "visitorCard.jsp?visitorId=" wanted, "visitorCard.jsp?visitorId=7" matches, while the
    // same path without a value, or with "7&x=1" after the "=", does not.
    if (!wanted.ends_with('=')) return path == wanted;
    return path.starts_with(wanted) && path.size() > wanted.size() &&
           path.find('&', wanted.size()) == std::string_view::npos;
}

} // namespace

const std::vector<DemoPage>& demoPages() {
    // A function-local static is initialised once even when several threads arrive together. The
    // entries' string views point at literals, so they outlive every caller.
    static const std::vector<DemoPage> pages = makePages();
    return pages;
}

// The pointer leads into the static table: the caller neither owns it nor has to worry about its
// lifetime.
const DemoPage* pageByKey(std::string_view key) {
    for (const DemoPage& page : demoPages())
        if (page.key == key) return &page;
    return nullptr;
}

std::vector<std::string_view> pagePaths() {
    // The loaders go in by hand, since the path of a loader's page is a query value and not a URL
    // path. The search below keeps "/chat/clientCall.htm" from being listed twice.
    std::vector<std::string_view> paths{kSubPageLoader, kLeftPageLoader};
    for (const DemoPage& page : demoPages())
        if (page.loader == Loader::None && std::find(paths.begin(), paths.end(), page.path) == paths.end())
            paths.push_back(page.path);
    return paths;
}

std::string picturePath(std::string_view key) {
    return "/demo/img/" + std::string(key) + ".gif";
}

// For "/x?bh=0&path=a.do?x=1&y=2" the result is bh with "0" and path with "a.do?x=1&y=2". Only the
// first "?" separates path and query, so later ones stay in the value.
Params queryOf(std::string_view target) {
    Params params;
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos) return params;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        // Tested on the raw text at the start of a piece, before decoding; once it holds, "&" no
        // longer ends the piece and the loop finishes with it.
        const bool isPath = query.starts_with("path=");
        const std::size_t end = isPath ? std::string_view::npos : query.find('&');
        const std::string_view piece = query.substr(0, end);
        // A piece without "=" becomes a key with an empty value. An empty piece, as in "a=1&&b=2",
        // still adds a parameter and so counts in sameKeys; a single trailing "&" adds none.
        const std::size_t equals = piece.find('=');
        const std::string key = client::URLDecode(piece.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : piece.substr(equals + 1);
        params.emplace_back(key, client::URLDecode(value));
        query = end == std::string_view::npos ? "" : query.substr(end + 1);
    }
    return params;
}

// The first of several equal names wins. An absent parameter and an empty one both give "", so
// callers cannot tell them apart.
std::string paramOf(const Params& params, std::string_view key) {
    for (const auto& [name, value] : params)
        if (name == key) return value;
    return {};
}

const DemoPage* pageFor(std::string_view urlPath, const Params& params) {
    const Loader loader = loaderOf(urlPath, params);
    for (const DemoPage& page : demoPages()) {
        // Beyond this test a loader's request has at least four parameters, so params.front()
        // below exists; for SubBh and Left it is the "bh" or "lw" that must equal the page's
        // number.
        if (page.loader != loader || !sameKeys(params, page.keys)) continue;
        if (loader == Loader::None) {
            if (page.path == urlPath) return &page;
        } else if (pathMatches(page.path, paramOf(params, "path")) &&
                   (page.number.empty() || params.front().second == page.number)) {
            return &page;
        }
    }
    return nullptr;
}

// Asks `value` only for keys the page does not fix itself, in the order of page.keys, so that the
// link passes sameKeys when it is requested.
std::string pageUrl(const DemoPage& page, const std::function<std::string(std::string_view key)>& value) {
    std::string url(page.loader == Loader::None   ? page.path
                    : page.loader == Loader::Left ? kLeftPageLoader
                                                  : kSubPageLoader);
    // Becomes "&" after the first key; a page without keys, such as "manual", keeps its bare path
    // with no "?".
    char separator = '?';
    for (const std::string_view key : page.keys) {
        // These names are the page's own only behind a loader. For "users" the query opens with
        // "bh=0", then eid, uid and sid from the caller, then the encoded path.
        const bool own = page.loader != Loader::None && (key == "path" || key == "bh" || key == "lw");
        const std::string v = !own            ? value(key)
                              : key == "path" ? std::string(page.path)
                                              : std::string(page.number);
        url += separator + std::string(key) + "=" + client::URLEncode(v, false);
        separator = '&';
    }
    return url;
}

std::string pageHtml(std::string_view title, std::string_view key, std::string_view subject,
                     const Params& params, const std::vector<PageLink>& links) {
    const std::string name = client::EscapeHtml(title);
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + name +
        "</title></head>\n<body style=\"font-family:sans-serif;font-size:14px\">\n<h3><img src=\"" +
        picturePath(key) + "\" width=\"32\" height=\"32\" alt=\"\"> " + name;
    // The subject goes into the heading but not into the title element: a call with tUser "li" is
    // headed "语音聊天：li" and still titled "语音聊天".
    if (!subject.empty()) html += "：" + client::EscapeHtml(subject);
    html += "</h3>\n";
    if (!links.empty()) {
        html += "<p>";
        for (const PageLink& link : links)
            html += "<a href=\"" + client::EscapeHtml(link.url) + "\">" + client::EscapeHtml(link.title) +
                    "</a> ";
        html += "</p>\n";
    }
    html += "<p>演示服务器上的页面。调用参数：</p>\n"
            "<table border=\"1\" cellpadding=\"3\" style=\"border-collapse:collapse\">\n";
    for (const auto& [k, v] : params)
        html += "<tr><td>" + client::EscapeHtml(k) + "</td><td>" + client::EscapeHtml(v) + "</td></tr>\n";
    return html + "</table>\n</body></html>\n";
}

} // namespace fixture
