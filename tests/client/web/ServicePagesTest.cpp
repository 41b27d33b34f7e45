#include "client/web/ServicePages.h"

#include "client/core/UrlCoding.h"
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

#include <map>

using namespace client;

namespace {

TUserInfo userOf(std::string eprId, std::string userId, std::string password) {
    TUserInfo user;
    user.EprID = std::move(eprId);
    user.UserID = std::move(userId);
    user.Password = std::move(password);
    return user;
}

TEST(ServicePages, SessionCodeOfUserAndPassword) {
    const struct {
        const char* userId;
        const char* password;
        const char* sid;
    } cases[] = {
        {"alice", "s3cret", "6A51F3B940A50C449C4E5E875DA0B315CA05EC474AD6079311A76BF4592985C6"},
        {"alice", "s3cret!", "6E2183BB47D60D44E94C50825FD5C866C801E8334FD8009C16AD19815D2981C5"},
        {"\xD5\xC5\xC8\xFD#", "p w", "6255F1BA41D70F41EA4850F02FA3C562BD0598434DA7029B15A869F55B5BF4C1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionCode(userOf("any", c.userId, c.password)), c.sid) << c.userId;
}

TEST(ServicePages, LoaderURLsCarryEveryValuePercentEncoded) {
    const TUserInfo user = userOf("acme&co", "\xD5\xC5\xC8\xFD#", "p w");
    const std::string sid = "6255F1BA41D70F41EA4850F02FA3C562BD0598434DA7029B15A869F55B5BF4C1";
    const std::string path = "visitorMsgAction.do?action=list&visitorId=v%2B1";
    const std::string query = "eid=acme%26co&uid=%D5%C5%C8%FD%23&sid=" + sid +
                              "&path=visitorMsgAction.do%3Faction%3Dlist%26visitorId%3Dv%252B1";
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::SubPage, user, path), "/v2/kvAdmin/subPageLoader.jsp?" + query);
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::SubPageBh, user, path, 0),
              "/v2/kvAdmin/subPageLoader.jsp?bh=0&" + query);
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::LeftPage, user, path, 400),
              "/v2/kvAdmin/leftPageLoader.jsp?lw=400&" + query);
}

TEST(ServicePages, TheTableOfPages) {
    using enum PageLoader;
    const struct {
        const char* path;
        PageLoader loader;
        int number;
        const char* title; // UTF-8
    } expected[] = {
        {"leaveMsgAction.do?action=list", SubPage, 0, "查看留言"},
        {"visitorAction.do?action=chatList", LeftPage, 400, "聊天记录"},
        {"visitorCardList.jsp", SubPage, 0, "名片管理"},
        {"eprUserAction.do?action=list", SubPageBh, 0, "客服管理"},
        {"eprGroupList.jsp", SubPageBh, 0, "客服分组管理"},
        {"eprLinkAction.do?action=list", SubPageBh, 0, "链接管理"},
        {"eprStyleAction.do?action=show", SubPageBh, 0, "网站面板风格设置"},
        {"eprUserCfgAction.do?action=show", SubPageBh, 0, "个人设置"},
        {"urlStatAction.do?type=3", SubPageBh, 0, "网站页面访问量分析"},
        {"urlStatAction.do?type=2", SubPageBh, 0, "搜索关键字分析"},
        {"urlStatAction.do?type=1", SubPageBh, 0, "搜索引擎分析"},
        {"urlStatAction.do?type=4", SubPageBh, 0, "访客所在地区分析"},
        {"urlStatAction.do?type=5", SubPageBh, 0, "来源网站分析"},
        {"urlStatAction.do?action=index", SubPageBh, 0, "网站统计分析"},
        {"eprUserPointList.jsp", SubPageBh, 0, "客服评分"},
        {"visitorAction.do?action=blackList", SubPageBh, 0, "黑名单管理"},
    };
    ASSERT_EQ(std::size(expected), kServicePages.size());
    for (std::size_t i = 0; i < kServicePages.size(); ++i) {
        const ServicePage& page = kServicePages[i];
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(page.path, expected[i].path);
        EXPECT_EQ(page.loader, expected[i].loader);
        EXPECT_EQ(page.number, expected[i].number);
        EXPECT_EQ(platform::text::gbkToUtf8(page.title), expected[i].title);
    }
}

} // namespace
