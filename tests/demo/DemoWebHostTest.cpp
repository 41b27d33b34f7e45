// The demo web host as the client meets it: every page under the path and
// parameters the client asks for, the session code of the account as the
// message server holds it, uploads through the client's own upload, the
// faces and the translation service, all on loopback only.

#include "tests/support/demo_host/DemoWebHost.h"

#include "api/core/IVortaApi.h"
#include "client/chat/HTTPFileThread.h"
#include "client/chat/TranslationThread.h"
#include "client/core/TDM.h"
#include "client/core/UrlCoding.h"
#include "client/text/HtmlEscape.h"
#include "client/text/Scramble.h"
#include "platform/http/HttpClient.h"
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using fixture::DemoWebHost;
using fixture::LoginCredentials;
using platform::text::utf8ToGbk;

const std::string kDigest = "84687D2A039A674FEF95454AA8CBD5C2"; // "operator" + "demo123"

// Returns what stands between the first open and the next close after it, or an empty string when
// open is not found. Without a close it returns the rest of the text, as substr cuts the oversized
// count to what is there.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t start = text.find(open);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// Goes on searching behind the inserted text, so a replacement is not itself replaced again:
// "&amp;amp;" becomes "&amp;" and not "&". The from text must not be empty, since that would match
// at every position.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class DemoWebHostTest : public ::testing::Test {
protected:
    DemoWebHostTest() { server.setAcceptedLogin(LoginCredentials{"demo", "operator", kDigest}); }

    std::string url(const std::string& target) const { return "http://" + host.address() + target; }
    std::string get(const std::string& target) const { return platform::http::HttpClient().get(url(target)); }
    // The client throws HttpError for a failed status, so a get that returns counts as 200. Other
    // exceptions, such as a failed connection, pass through and fail the test.
    long status(const std::string& target) const {
        try {
            get(target);
            return 200;
        } catch (const platform::http::HttpError& e) {
            return e.status();
        }
    }
    // A loader request of the page at `path`, signed with `sid`.
    static std::string subPage(const std::string& path, const std::string& sid) {
        return "/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=demo&uid=operator&sid=" + sid + "&path=" + path;
    }
    // The same boundary has to go into the request and the body, or the host could not find the
    // parts.
    std::string upload(const client::UploadForm& form) const {
        const std::string boundary = client::RandomUploadBoundary();
        return platform::http::HttpClient().postMultipart(url("/v2/uploadFile.jsp"), boundary,
                                                          client::BuildUploadBody(form, boundary));
    }

    fixture::FakeMessageServer server;
    // The host gets a function and not a copy of the login, so it can ask again after a password
    // change. The function uses server, which is therefore declared first and outlives the host.
    DemoWebHost host{[this] { return server.acceptedLogin(); }};
    // The code belonging to the login set in the constructor. After a password change it is the
    // outdated one.
    const std::string sid = client::MakeSessionCode(kDigest);
};

TEST_F(DemoWebHostTest, EachPageNamesItselfShowsAPictureOfItsOwnAndLinksToOthers) {
    struct Case {
        std::string target; // "{sid}" stands for the session code
        std::string title;
    };
    // The three prefixes differ in their loader and leading parameter: none, bh=0 or lw=400. Each
    // page answers only under its own, as the next test shows.
    const std::string sub = "/v2/kvAdmin/subPageLoader.jsp?eid=demo&uid=operator&sid={sid}&path=";
    const std::string bh = "/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=demo&uid=operator&sid={sid}&path=";
    const std::string left = "/v2/kvAdmin/leftPageLoader.jsp?lw=400&eid=demo&uid=operator&sid={sid}&path=";
    const Case cases[] = {
        {sub + "leaveMsgAction.do?action=list", "查看留言"},
        {left + "visitorAction.do?action=chatList", "聊天记录"},
        {sub + "visitorCardList.jsp", "名片管理"},
        {bh + "eprUserAction.do?action=list", "客服管理"},
        {bh + "eprGroupList.jsp", "客服分组管理"},
        {bh + "eprLinkAction.do?action=list", "链接管理"},
        {bh + "eprStyleAction.do?action=show", "网站面板风格设置"},
        {bh + "eprUserCfgAction.do?action=show", "个人设置"},
        {bh + "urlStatAction.do?type=3", "网站页面访问量分析"},
        {bh + "urlStatAction.do?type=2", "搜索关键字分析"},
        {bh + "urlStatAction.do?type=1", "搜索引擎分析"},
        {bh + "urlStatAction.do?type=4", "访客所在地区分析"},
        {bh + "urlStatAction.do?type=5", "来源网站分析"},
        {bh + "urlStatAction.do?action=index", "网站统计分析"},
        {bh + "eprUserPointList.jsp", "客服评分"},
        {bh + "visitorAction.do?action=blackList", "黑名单管理"},
        {bh + "visitorMsgAction.do?action=list&visitorId=100002", "访客聊天记录"},
        {bh + "visitorCard.jsp?visitorId=100002", "访客名片"},
        {"/manual/index.htm", "使用手册"},
        {"/index.html?eprId=demo", "首页"},
        {"/chat/contact.jsp?eprId=demo", "联系我们"},
        {"/client/login.jsp", "短信平台登录"},
        {"/chat/clientCall.htm?eId=demo&fUser=operator&tUser=100002", "语音聊天"},
    };
    // A set drops duplicates, so its size reaches the number of cases only if no two pages share a
    // picture.
    std::set<std::string> pictures;
    for (const Case& c : cases) {
        const std::string target = replaced(c.target, "{sid}", sid);
        const std::string page = get(target);
        EXPECT_EQ(between(page, "<title>", "</title>"), c.title) << target;
        const std::string picture = between(page, "<img src=\"", "\"");
        // get puts the host's address in front, so the page has to give its picture as a path from
        // the root. The first six bytes show that a GIF came back.
        EXPECT_EQ(get(picture).substr(0, 6), "GIF89a") << target;
        pictures.insert(picture);
        // The parameters it came with, the page's path among them as it came.
        if (const std::size_t equals = target.rfind('='); equals != std::string::npos) {
            // Everything after "&path=" (six characters) is one value, even with a ? or & of its
            // own: "visitorMsgAction.do?action=list&visitorId=100002" is shown whole. Other
            // targets are checked by what follows their last equals sign, such as 100002 for the
            // voice chat page. The manual has no parameter and skips this.
            const std::size_t path = target.find("&path=");
            const std::string last =
                path != std::string::npos ? target.substr(path + 6) : target.substr(equals + 1);
            // The page is HTML, so the value has to appear escaped, with & written as &amp;.
            EXPECT_NE(page.find("<td>" + client::EscapeHtml(last) + "</td>"), std::string::npos) << target;
        }
        const std::string link = between(page, "<a href=\"", "\"");
        ASSERT_FALSE(link.empty()) << target;
        // Inside the attribute & is written &amp;, which is turned back here as a browser would
        // before asking for the link.
        EXPECT_EQ(status(replaced(link, "&amp;", "&")), 200) << target << " links to " << link;
    }
    EXPECT_EQ(pictures.size(), std::size(cases)) << "a picture of its own for each page";
}

TEST_F(DemoWebHostTest, AskedOtherwiseThanTheClientAsksThereIsNoPage) {
    // Each address departs from a valid one: the wrong loader, another lw or bh, a missing or
    // reordered parameter, an empty visitorId, a path to no page, a face number outside 1 to 20.
    // The session code is the right one, so the 404 comes from the address and not from the
    // session.
    const std::string targets[] = {
        "/v2/kvAdmin/"
        "leftPageLoader.jsp?lw=400&eid=demo&uid=operator&sid={sid}&path=leaveMsgAction.do?action=list",
        "/v2/kvAdmin/"
        "leftPageLoader.jsp?lw=300&eid=demo&uid=operator&sid={sid}&path=visitorAction.do?action=chatList",
        "/v2/kvAdmin/subPageLoader.jsp?bh=1&eid=demo&uid=operator&sid={sid}&path=eprGroupList.jsp",
        "/v2/kvAdmin/subPageLoader.jsp?eid=demo&uid=operator&sid={sid}&path=eprGroupList.jsp",
        "/v2/kvAdmin/subPageLoader.jsp?eid=demo&sid={sid}&uid=operator&path=visitorCardList.jsp",
        "/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=demo&uid=operator&sid={sid}&path=visitorCard.jsp?visitorId=",
        "/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=demo&uid=operator&sid={sid}&path=../../etc/passwd",
        "/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=demo&uid=operator&sid={sid}",
        "/index.html",
        "/chat/clientCall.htm?eId=demo&tUser=100002",
        "/chat/face/0.gif",
        "/chat/face/21.gif",
        "/upload/1/anything.txt",
        "/etc/passwd",
    };
    for (const std::string& target : targets)
        EXPECT_EQ(status(replaced(target, "{sid}", sid)), 404) << target;
}

TEST_F(DemoWebHostTest, APathComesAsItStandsOrEncoded) {
    // The second form writes ?, = and & as %3F, %3D and %26. In the first, the bare & before
    // visitorId must not end the path, or the page would lose its visitor.
    for (const std::string path : {"visitorMsgAction.do?action=list&visitorId=100002",
                                   "visitorMsgAction.do%3Faction%3Dlist%26visitorId%3D100002"})
        EXPECT_EQ(between(get(subPage(path, sid)), "<title>", "</title>"), "访客聊天记录") << path;
}

TEST_F(DemoWebHostTest, ParametersAreShownAsText) {
    const std::string page =
        get("/chat/clientCall.htm?eId=demo&fUser=operator&tUser=%3Cscript%3Ealert(1)%3C/script%3E");
    // The name came in percent-encoded, so the host has decoded it by the time it writes the page.
    // Only escaping at that point keeps it from becoming a tag.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"), std::string::npos);
    // The hang-up link carries it too, encoded.
    EXPECT_NE(page.find("tUser=%3Cscript%3Ealert%281%29%3C%2Fscript%3E&amp;hangup=1"), std::string::npos);
}

TEST_F(DemoWebHostTest, OnlyTheAccountsSessionCodeOpensTheServicePages) {
    struct Case {
        const char* name;
        std::string eid, uid, sid;
        bool opens;
    };
    // Each refused row changes one thing against the first, so a failure points at the check
    // concerned. The second shows that the enterprise is compared without regard to case.
    const Case cases[] = {
        {"the account's", "demo", "operator", sid, true},
        {"the enterprise in upper case, as typed", "DEMO", "operator", sid, true},
        {"a code of another password", "demo", "operator", client::MakeSessionCode(kDigest + "0"), false},
        {"the digest itself", "demo", "operator", kDigest, false},
        {"no code", "demo", "operator", "", false},
        {"another enterprise", "other", "operator", sid, false},
        {"another user", "demo", "wangfang", sid, false},
    };
    for (const Case& c : cases) {
        const std::string page = get("/v2/kvAdmin/subPageLoader.jsp?bh=0&eid=" + c.eid + "&uid=" + c.uid +
                                     "&sid=" + c.sid + "&path=eprUserAction.do?action=list");
        // A refused session gets a page saying so, with a successful status; with an error status
        // get would throw before the title could be read.
        EXPECT_EQ(between(page, "<title>", "</title>"), c.opens ? "客服管理" : "会话无效") << c.name;
    }
}

TEST_F(DemoWebHostTest, APasswordChangedThroughTheMessageServerChangesTheSessionCode) {
    api::ApiTimings quiet;
    quiet.heartbeat = std::chrono::hours(1);
    const api::RefPtr<api::IVortaApi> client = api::NewVortaApi({api::ApiFlavour::Client, quiet});
    client->setServer("127.0.0.1", server.port());
    ASSERT_EQ(client->connect(), 0);
    ASSERT_EQ(client->login("demo", "operator", "demo123"), api::kLoginAccepted);
    // Signed with the code of the old password and asked for again after each change below.
    const std::string page = subPage("eprUserAction.do?action=list", sid);

    // 2 is the answer to a wrong old password, and 0 below the answer to a change that went
    // through.
    EXPECT_EQ(client->changePassword("wrong", "new456"), 2);
    EXPECT_EQ(between(get(page), "<title>", "</title>"), "客服管理") << "a refused change keeps the code";

    ASSERT_EQ(client->changePassword("demo123", "new456"), 0);
    EXPECT_EQ(between(get(page), "<title>", "</title>"), "会话无效");
    // The message server's digest is the upper-case MD5 of user name and password run together,
    // here "operatornew456". The session code is made from that digest, not from the password.
    const std::string newSid =
        client::MakeSessionCode(platform::text::asciiUpper(client::TDM::MD5String("operatornew456")));
    EXPECT_EQ(between(get(subPage("eprUserAction.do?action=list", newSid)), "<title>", "</title>"),
              "客服管理");

    // A second connection, so the logins do not rest on the state of the session that made the
    // change.
    const api::RefPtr<api::IVortaApi> again = api::NewVortaApi({api::ApiFlavour::Client, quiet});
    again->setServer("127.0.0.1", server.port());
    ASSERT_EQ(again->connect(), 0);
    // The refusal leaves the connection usable: the next line logs in on it with the new password.
    EXPECT_EQ(again->login("demo", "operator", "demo123"), 0);
    EXPECT_EQ(again->login("demo", "operator", "new456"), api::kLoginAccepted);
}

TEST_F(DemoWebHostTest, AFileUploadedByTheClientComesBackFromItsLink) {
    // The process id keeps test runs at the same time from sharing the file, and the Chinese
    // characters make the name differ between UTF-8 and GBK.
    const std::filesystem::path file =
        host.folder().parent_path() / ("报价单-" + std::to_string(::getpid()) + ".txt");
    // Line breaks, a separator line of the form's kind and a NUL inside the file.
    static constexpr char kBytes[] = "first\r\n-----------------------------7d4882c370382\r\n\0\xFF\r\n";
    // The explicit length carries the NUL along, where a string built from the pointer alone would
    // stop at it. One is taken off for the terminator the compiler adds.
    const std::string bytes(kBytes, sizeof kBytes - 1);
    std::ofstream(file, std::ios::binary) << bytes;
    client::UploadSettings settings = client::DefaultUploadSettings();
    const client::TUploadResult result = client::THTTPFileThread::Upload(
        {"demo", "operator", url("/v2/uploadFile.jsp"), file, "100002"}, settings);
    // Removed before the first check, so a failing one does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(result.OK) << result.Error;
    // The client reports the name in GBK, while the path here holds UTF-8.
    EXPECT_EQ(result.FileName, utf8ToGbk(file.filename().string()));
    // rfind with position 0 tries only the start of the string, so this asks whether the link
    // begins with the host's upload path.
    ASSERT_EQ(result.URL.rfind(url("/upload/"), 0), 0u) << result.URL;
    EXPECT_EQ(platform::http::HttpClient().get(result.URL), bytes);
}

TEST_F(DemoWebHostTest, HostileFileNamesAreStoredUnderNamesOfItsOwn) {
    struct Case {
        std::string sent, shown;
    };
    // A name that cannot stand is replaced by "file" and the number of the upload, so the rows
    // depend on their order and a new one in between shifts those after it. A plain extension is
    // kept, as in file6.gif, but one with a control character is dropped, as in file8. The last
    // name is harmless and comes back as sent, in GBK.
    const Case cases[] = {
        {"../../quorvo-escape.txt", "file1.txt"},
        {"folder/inside.txt", "file2.txt"},
        {"/etc/passwd", "file3"},
        {"line\r\nbreak.txt", "file4.txt"},
        {"tab\there", "file5"},
        {"<img src=x onerror=alert(1)>.gif", "file6.gif"},
        {".profile", "file7.profile"},
        {"name.tar.gz\x01", "file8"},
        {"", "file9"},
        {utf8ToGbk("屏幕截图.jpg"), utf8ToGbk("屏幕截图.jpg")},
    };
    int number = 0;
    for (const Case& c : cases) {
        ++number;
        // The content carries the number too, so a link leading to another upload's file would
        // show.
        client::UploadForm form{"C:/x", "bytes " + std::to_string(number), "demo", "operator", c.sent,
                                "7",    client::MakeSessionCode("7")};
        const std::string reply = upload(form);
        // The reply has three lines: the mark, the name shown and the link. They end in CRLF and
        // getline takes off only the LF, which is why the checks expect a trailing \r and the link
        // loses its last character before use.
        std::istringstream lines(reply);
        std::string mark, name, link;
        std::getline(lines, mark);
        std::getline(lines, name);
        std::getline(lines, link);
        EXPECT_EQ(mark, "##SUCCESS##\r") << c.shown;
        EXPECT_EQ(name, c.shown + "\r");
        link.pop_back();
        EXPECT_EQ(platform::http::HttpClient().get(link), form.FileBytes) << link;
    }
    // On disk the files bear only their upload numbers, whatever name was sent. Comparing the
    // whole set also shows that nothing else was written into the folder. "10" follows "1" because
    // the names sort as text.
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(host.folder()))
        stored.insert(entry.path().filename().string());
    EXPECT_EQ(stored, (std::set<std::string>{"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Two levels above the upload folder is where the first name would have led had it been used
    // as a path.
    EXPECT_FALSE(std::filesystem::exists(host.folder().parent_path().parent_path() / "quorvo-escape.txt"));
}

TEST_F(DemoWebHostTest, AnUploadWithoutAFileFails) {
    // A form with a fileName field but no part holding a file. Its separator lines are the
    // boundary passed below with two more dashes in front, as multipart requires.
    const std::string body =
        "-----------------------------7d4882c370382\r\nContent-Disposition: form-data; "
        "name=\"fileName\" \r\n\r\na.txt\r\n-----------------------------7d4882c370382\r\n";
    const std::string reply = platform::http::HttpClient().postMultipart(
        url("/v2/uploadFile.jsp"), "---------------------------7d4882c370382", body);
    // The failure is told in the reply's text, in GBK and without the success mark of a stored
    // upload.
    EXPECT_EQ(reply, utf8ToGbk("上传失败"));
}

TEST_F(DemoWebHostTest, TwentyFacesOfTheirOwn) {
    std::set<std::string> faces;
    for (int n = 1; n <= 20; ++n) {
        const std::string gif = get("/chat/face/" + std::to_string(n) + ".gif");
        // After the six bytes of signature a GIF holds width and height as two bytes each, low
        // byte first, so \x13\0 is 19. The length 10 is given because the literal contains NULs.
        ASSERT_EQ(gif.substr(0, 10), std::string("GIF89a\x13\0\x13\0", 10)) << n << ": 19 by 19 pixels";
        faces.insert(gif);
    }
    EXPECT_EQ(faces.size(), 20u);
}

TEST_F(DemoWebHostTest, TranslatesTheDemosLinesAndGivesOtherTextsBack) {
    struct Case {
        std::string pair, text, translated; // UTF-8
    };
    // Besides whole lines of the demo, the rows cover a short phrase, a text the host does not
    // know, a language pair it does not translate, and quotes with a backslash, which must survive
    // the reply's encoding and the client's parsing. Whatever has no translation comes back
    // unchanged.
    const Case cases[] = {
        {"zh-CN|en", "你好，我想了解一下你们的产品价格。",
         "Hello, I would like to know the prices of your products."},
        {"en|zh-CN", "OK, thank you!", "好的，谢谢！"},
        {"en|zh-CN", "thank you", "谢谢"},
        {"zh-CN|en", "您好,请问有什么可以帮到您?", "Hello, how can I help you?"},
        {"en|zh-CN", "Something else", "Something else"},
        {"zh-CN|zh-TW", "你好", "你好"},
        {"zh-CN|en", "他说 \"好\" \\ 然后", "他说 \"好\" \\ 然后"},
    };
    for (const Case& c : cases) {
        const std::string target =
            "/ajax/services/language/translate?v=1.0&q=" + client::URLEncode(c.text, false) +
            "&langpair=" + c.pair + "&callback=1&context=1";
        // Goes through the client's own translation code, so the reply also has to have the form
        // that code can read.
        const client::TranslationOutcome outcome =
            client::TTranslationThread::Translate(url(target), client::TTranslationThread::DefaultTimeouts());
        ASSERT_TRUE(outcome.ok) << c.text << ": " << outcome.error;
        // The cases are UTF-8 but the client hands its result on in GBK.
        EXPECT_EQ(outcome.text, utf8ToGbk(c.translated)) << c.text;
    }
}

TEST_F(DemoWebHostTest, ListensOnTheLoopbackAddressOnly) {
    // Linux lists its IPv4 TCP sockets here, one to a line, with addresses and ports in
    // hexadecimal.
    std::ifstream table("/proc/net/tcp");
    std::string line, local;
    char port[8];
    // Gives the port as the table writes it: 8123 would be ":1FBB". With the colon in front, the
    // match below cannot begin in the middle of the address.
    std::snprintf(port, sizeof port, ":%04X", host.port());
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, address, remote, state;
        fields >> slot >> address >> remote >> state;
        // State 0A is a listening socket, which leaves out the connections made to the same port.
        // The table's heading line does not match either.
        if (address.ends_with(port) && state == "0A") local = address;
    }
    EXPECT_EQ(local, std::string("0100007F") + port);
}

} // namespace
