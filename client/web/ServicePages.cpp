#include "ServicePages.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/TDM.h"
#include "client/core/UrlCoding.h"
#include "client/text/Scramble.h"

#include "platform/text/Gbk.h"

namespace client {

std::string SessionCode(const TUserInfo& user) {
    return MakeSessionCode(platform::text::asciiUpper(TDM::MD5String(user.UserID + user.Password)));
}

std::string LoaderPathAndQuery(PageLoader loader, const TUserInfo& user, std::string_view path, int number) {
    const auto encoded = [](std::string_view value) { return URLEncode(value, false); };
    std::string url(loader == PageLoader::LeftPage ? endpoint::LeftPageLoader : endpoint::SubPageLoader);
    url += '?';
    if (loader == PageLoader::SubPageBh) url += "bh=" + std::to_string(number) + '&';
    if (loader == PageLoader::LeftPage) url += "lw=" + std::to_string(number) + '&';
    url += "eid=" + encoded(user.EprID) + "&uid=" + encoded(user.UserID) +
           "&sid=" + encoded(SessionCode(user)) + "&path=" + encoded(path);
    return url;
}

// Titles in GBK.
const std::array<ServicePage, 16> kServicePages{{
    // 查看留言
    {"leaveMsgAction.do?action=list", PageLoader::SubPage, 0, "\xB2\xE9\xBF\xB4\xC1\xF4\xD1\xD4"},
    // 聊天记录
    {"visitorAction.do?action=chatList", PageLoader::LeftPage, 400, "\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC"},
    // 名片管理
    {"visitorCardList.jsp", PageLoader::SubPage, 0, "\xC3\xFB\xC6\xAC\xB9\xDC\xC0\xED"},
    // 客服管理
    {"eprUserAction.do?action=list", PageLoader::SubPageBh, 0, "\xBF\xCD\xB7\xFE\xB9\xDC\xC0\xED"},
    // 客服分组管理
    {"eprGroupList.jsp", PageLoader::SubPageBh, 0, "\xBF\xCD\xB7\xFE\xB7\xD6\xD7\xE9\xB9\xDC\xC0\xED"},
    // 链接管理
    {"eprLinkAction.do?action=list", PageLoader::SubPageBh, 0, "\xC1\xB4\xBD\xD3\xB9\xDC\xC0\xED"},
    // 网站面板风格设置
    {"eprStyleAction.do?action=show", PageLoader::SubPageBh, 0,
     "\xCD\xF8\xD5\xBE\xC3\xE6\xB0\xE5\xB7\xE7\xB8\xF1\xC9\xE8\xD6\xC3"},
    // 个人设置
    {"eprUserCfgAction.do?action=show", PageLoader::SubPageBh, 0, "\xB8\xF6\xC8\xCB\xC9\xE8\xD6\xC3"},
    // 网站页面访问量分析
    {"urlStatAction.do?type=3", PageLoader::SubPageBh, 0,
     "\xCD\xF8\xD5\xBE\xD2\xB3\xC3\xE6\xB7\xC3\xCE\xCA\xC1\xBF\xB7\xD6\xCE\xF6"},
    // 搜索关键字分析
    {"urlStatAction.do?type=2", PageLoader::SubPageBh, 0,
     "\xCB\xD1\xCB\xF7\xB9\xD8\xBC\xFC\xD7\xD6\xB7\xD6\xCE\xF6"},
    // 搜索引擎分析
    {"urlStatAction.do?type=1", PageLoader::SubPageBh, 0, "\xCB\xD1\xCB\xF7\xD2\xFD\xC7\xE6\xB7\xD6\xCE\xF6"},
    // 访客所在地区分析
    {"urlStatAction.do?type=4", PageLoader::SubPageBh, 0,
     "\xB7\xC3\xBF\xCD\xCB\xF9\xD4\xDA\xB5\xD8\xC7\xF8\xB7\xD6\xCE\xF6"},
    // 来源网站分析
    {"urlStatAction.do?type=5", PageLoader::SubPageBh, 0, "\xC0\xB4\xD4\xB4\xCD\xF8\xD5\xBE\xB7\xD6\xCE\xF6"},
    // 网站统计分析
    {"urlStatAction.do?action=index", PageLoader::SubPageBh, 0,
     "\xCD\xF8\xD5\xBE\xCD\xB3\xBC\xC6\xB7\xD6\xCE\xF6"},
    // 客服评分
    {"eprUserPointList.jsp", PageLoader::SubPageBh, 0, "\xBF\xCD\xB7\xFE\xC6\xC0\xB7\xD6"},
    // 黑名单管理
    {"visitorAction.do?action=blackList", PageLoader::SubPageBh, 0,
     "\xBA\xDA\xC3\xFB\xB5\xA5\xB9\xDC\xC0\xED"},
}};

} // namespace client
