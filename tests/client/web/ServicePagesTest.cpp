/*
 * Checks the session code made from a user's name and password, and the loader addresses that
 * carry it to the web host. The expected texts are written out in full, so a change in the order
 * of parameters, the letter case of the code or the encoding shows up.
 */
#include "client/web/ServicePages.h"

#include "client/core/UrlCoding.h"

#include <gtest/gtest.h>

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
    // This is the code of the third case above, where the EprID was another one: the EprID takes
    // no part in it.
    const std::string sid = "6255F1BA41D70F41EA4850F02FA3C562BD0598434DA7029B15A869F55B5BF4C1";
    // The path already holds an encoded plus, %2B. Its percent sign is encoded again, giving
    // %252B, so that decoding once returns the path exactly as it was passed.
    const std::string path = "visitorMsgAction.do?action=list&visitorId=v%2B1";
    const std::string query = "eid=acme%26co&uid=%D5%C5%C8%FD%23&sid=" + sid +
                              "&path=visitorMsgAction.do%3Faction%3Dlist%26visitorId%3Dv%252B1";
    // A plain sub page has no number; the other two put theirs, `bh` or `lw`, in front of the
    // common parameters.
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::SubPage, user, path), "/v2/kvAdmin/subPageLoader.jsp?" + query);
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::SubPageBh, user, path, 0),
              "/v2/kvAdmin/subPageLoader.jsp?bh=0&" + query);
    EXPECT_EQ(LoaderPathAndQuery(PageLoader::LeftPage, user, path, 400),
              "/v2/kvAdmin/leftPageLoader.jsp?lw=400&" + query);
}

} // namespace
