// The service pages window in a real browser view against a loopback web host.

#include "WebFixture.h"

#include "client/core/Session.h"
#include "client/core/UrlCoding.h"
#include "client/web/ServicePages.h"
#include "client/web/TBrowserHost.h"
#include "client/web/TfrmBrowser.h"

#include "platform/controls/Panel.h"
#include "platform/ui/WinControl_p.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <map>
#include <memory>
#include <stdexcept>

using client::TfrmBrowser;
using testsupport::kHtmlPage;

namespace {

// Splits the query of a request target into names and decoded values. The text is cut at `&` and
// `=` before decoding, so an encoded `&` inside a value does not split it: `eid=acme%26co` becomes
// `eid` with `acme&co`. A target without `?` gives an empty map, and of a repeated name the last
// value stays.
std::map<std::string, std::string> queryOf(const std::string& target) {
    std::map<std::string, std::string> values;
    const auto start = target.find('?');
    if (start == std::string::npos) return values;
    std::string query = target.substr(start + 1);
    // For `a=1&b=2`, 7 characters long, `at` is 0, then 4, then 8, which ends the loop.
    for (std::size_t at = 0; at <= query.size();) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        const auto equals = pair.find('=');
        values[pair.substr(0, equals)] = client::URLDecode(pair.substr(equals + 1));
        at = end + 1;
    }
    return values;
}

// Drives the service pages window and records what its browser reports. `navigations` and
// `tipsAtNavigation` grow together, so the same index in both means the same navigation; `loaded`
// holds one entry for each finished document, true for a main one. The blank page of a new window
// is the first entry in all three.
class ServicePagesWindowTest : public WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        // The account holds `&`, `#`, a blank and bytes outside ASCII, so a value put into an
        // address without encoding would come back changed or cut.
        client::SessionUser.EprID = "acme&co";
        client::SessionUser.UserID = "\xD5\xC5\xC8\xFD#";
        client::SessionUser.Password = "p w";
        for (const char* loader : {"/v2/kvAdmin/subPageLoader.jsp", "/v2/kvAdmin/leftPageLoader.jsp"})
            http.serve(loader, "<html><body>loader</body></html>", kHtmlPage);
        http.serve("/one", "<html><body>one</body></html>", kHtmlPage);
        http.serve("/two", "<html><body>two</body></html>", kHtmlPage);
        http.serve("/framed", "<html><body><iframe src='/one'></iframe></body></html>", kHtmlPage);
        http.stall("/never", "<html><body>never", kHtmlPage);
    }
    void closeForms() override {
        delete window;
        // Cleared so that a later call of browser() makes a new window instead of using the
        // deleted one.
        window = nullptr;
    }

    // Makes the window on first use and returns the same one afterwards. The recording handlers
    // wrap the window's own, which are copied into `inner` before they are replaced; without
    // calling those, the notice would no longer follow the pages.
    TfrmBrowser& browser() {
        if (!window) {
            window = new TfrmBrowser(app, context(), opener);
            window->WB->view().onBeforeNavigate =
                [this, inner = window->WB->view().onBeforeNavigate](platform::web::Navigation& navigation) {
                    // The window's handler runs first, so the visibility recorded below is the one
                    // it leaves behind for this navigation.
                    inner(navigation);
                    navigations.push_back(navigation.url);
                    tipsAtNavigation.push_back(window->pnTips->visible());
                };
            window->WB->view().onLoaded = [this, inner = window->WB->view().onLoaded](bool mainFrame) {
                inner(mainFrame);
                loaded.push_back(mainFrame);
            };
            window->show();
            // Waiting here keeps the blank page's report from being taken for that of the first
            // page a test opens. It is an EXPECT because an ASSERT cannot be used in a function
            // that returns a value.
            EXPECT_TRUE(waitFor([&] { return loaded.size() == 1; })); // the blank page
        }
        return *window;
    }

    // Runs `open` and waits for the main document it loads.
    void openAndWait(const std::function<void()>& open) {
        // Makes the window, if needed, before the count is taken; otherwise the blank page would
        // end the wait below.
        browser();
        const std::size_t before = loaded.size();
        open();
        // A frame's report is false and does not end the wait; the newest report has to be a main
        // document's.
        ASSERT_TRUE(waitFor([&] { return loaded.size() > before && loaded.back(); }));
    }

    // Searches from the newest request back and skips those for other pages. An empty request
    // comes back when no loader was asked for, so the comparisons in the test fail.
    testsupport::RecordedRequest lastLoaderRequest() const {
        // One copy of the list serves both ends of the loop, so the iterators belong to the same
        // container.
        const auto requests = http.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->target.starts_with("/v2/kvAdmin/")) return *it;
        return {};
    }

    TfrmBrowser* window = nullptr;
    std::vector<std::string> navigations;
    std::vector<bool> tipsAtNavigation;
    std::vector<bool> loaded;
};

TEST_F(ServicePagesWindowTest, EachLoaderOpensItsPageSigned) {
    const std::string sid = client::SessionCode(client::SessionUser);
    const struct {
        const char* path;
        client::PageLoader loader;
        int number;
        const char* title;
    } pages[] = {
        {"leaveMsgAction.do?action=list", client::PageLoader::SubPage, 0, "\xB2\xE9\xBF\xB4\xC1\xF4\xD1\xD4"},
        {"eprUserAction.do?action=list", client::PageLoader::SubPageBh, 0,
         "\xBF\xCD\xB7\xFE\xB9\xDC\xC0\xED"},
        {"visitorAction.do?action=chatList", client::PageLoader::LeftPage, 400,
         "\xC1\xC4\xCC\xEC\xBC\xC7\xC2\xBC"},
    };
    // All pages open in the same window one after the other, so each must also replace the caption
    // and notice left by the one before.
    for (const auto& page : pages) {
        SCOPED_TRACE(std::string(page.path));
        openAndWait([&] {
            switch (page.loader) {
            case client::PageLoader::SubPage:
                browser().OpenSubPage(page.path, page.title);
                break;
            case client::PageLoader::SubPageBh:
                browser().OpenSubPageBh(page.path, page.number, page.title);
                break;
            case client::PageLoader::LeftPage:
                browser().OpenLeftPage(page.path, page.number, page.title);
                break;
            }
        });
        EXPECT_EQ(browser().caption(), page.title);
        EXPECT_FALSE(browser().pnTips->visible());
        // Together with the line above: the notice was up when the navigation began and is gone
        // once the document has loaded.
        EXPECT_TRUE(tipsAtNavigation.back());
        const auto request = lastLoaderRequest();
        const bool left = page.loader == client::PageLoader::LeftPage;
        EXPECT_EQ(request.target.substr(0, request.target.find('?')),
                  left ? "/v2/kvAdmin/leftPageLoader.jsp" : "/v2/kvAdmin/subPageLoader.jsp");
        std::map<std::string, std::string> values{
            {"eid", "acme&co"}, {"uid", "\xD5\xC5\xC8\xFD#"}, {"sid", sid}, {"path", std::string(page.path)}};
        // The maps are compared whole, so a `bh` or `lw` sent by the wrong loader fails the test
        // as much as a missing one.
        if (page.loader == client::PageLoader::SubPageBh) values["bh"] = "0";
        if (left) values["lw"] = "400";
        EXPECT_EQ(queryOf(request.target), values);
    }
}

TEST_F(ServicePagesWindowTest, FramesRaiseBeforeNavigateAndTheNoticeFollowsEveryDocument) {
    openAndWait([&] { browser().OpenURL(http.url("/framed")); });
    // The wait above may end with the page's own report, before the frame's has come, so the third
    // is awaited separately.
    ASSERT_TRUE(waitFor([&] { return loaded.size() == 3; })); // blank, page, frame
    ASSERT_EQ(navigations.size(), 3u);
    EXPECT_EQ(navigations[2], http.url("/one"));
    // The third entry belongs to the frame: the notice comes up for it as well, not only for main
    // documents.
    EXPECT_EQ(tipsAtNavigation, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(browser().pnTips->visible());
}

TEST_F(ServicePagesWindowTest, ACommandLinkRaisesBeforeNavigateButNoNotice) {
    http.serve("/links",
               "<html><body><a id='l' href='palumo://1&abc'>history</a>"
               "<script>function follow() { document.getElementById('l').click(); }</script></body></html>",
               kHtmlPage);
    openAndWait([&] { browser().OpenURL(http.url("/links")); });
    browser().WB->view().runScript("follow", {});
    // A command link loads no document, so there is no load report to wait for. The navigation
    // itself is the sign: the blank page, the links page and then the link.
    ASSERT_TRUE(waitFor([&] { return navigations.size() == 3; }));
    EXPECT_EQ(navigations[2], "palumo://1&abc");
    EXPECT_FALSE(tipsAtNavigation[2]);
    // Gives a notice that came up late the time to show before it is ruled out.
    settle(200);
    EXPECT_FALSE(browser().pnTips->visible());
}

TEST_F(ServicePagesWindowTest, BackForwardRefreshAndStop) {
    browser().ToolbtnBackClick(); // nothing before the blank page
    settle(300);
    // Still only the blank page's navigation: going back with no history starts nothing.
    EXPECT_EQ(navigations.size(), 1u);
    openAndWait([&] { browser().OpenURL(http.url("/one")); });
    openAndWait([&] { browser().OpenURL(http.url("/two")); });
    openAndWait([&] { browser().ToolbtnBackClick(); });
    EXPECT_EQ(navigations.back(), http.url("/one"));
    openAndWait([&] { browser().ToolBtnForwardClick(); });
    EXPECT_EQ(navigations.back(), http.url("/two"));
    // Going forward may or may not have asked the web host for the page again, so the refresh is
    // measured against the count at this point.
    const std::size_t before = requestsFor("/two");
    openAndWait([&] { browser().ToolBtnRefreshClick(); });
    EXPECT_EQ(requestsFor("/two"), before + 1);

    // A page that never finishes is stopped before going back (to the page
    // before it, or before the last finished one when it never showed).
    browser().OpenURL(http.url("/never"));
    // Once the request has arrived the load is really under way, and the click on Back has
    // something to stop.
    ASSERT_TRUE(waitFor([&] { return requestsFor("/never") == 1; }));
    settle(300); // as long as an operator takes to click
    EXPECT_TRUE(browser().pnTips->visible());
    EXPECT_TRUE(browser().WB->view().busy());
    // The engine may give the page back from its cache without a new load
    // report, so the test waits for the window to settle instead.
    browser().ToolbtnBackClick();
    EXPECT_TRUE(waitFor([&] {
        // All three must hold at once: a navigation to another page came after the stalled one,
        // the engine is idle and the notice is gone.
        return navigations.back() != http.url("/never") && !browser().WB->view().busy() &&
               !browser().pnTips->visible();
    })) << "went back to "
        << navigations.back();
}

TEST_F(ServicePagesWindowTest, ANeverFinishingPageTimesOutAndStoppingHidesTheNotice) {
    // Shortened so that the wait for a document that never completes ends soon.
    browser().WB->DocumentTimeout = std::chrono::milliseconds(400);
    browser().OpenURL(http.url("/never"));
    // GetDocument waits for the page to finish and throws when the time is up. The timeout alone
    // does not end the load, so the notice stays until StopIfBusy.
    EXPECT_THROW(browser().WB->GetDocument(), std::runtime_error);
    EXPECT_TRUE(browser().pnTips->visible());
    browser().StopIfBusy();
    // The notice may go only when the engine reports the stop, which needs events to be handled.
    ASSERT_TRUE(waitFor([&] { return !browser().pnTips->visible(); }));
    EXPECT_FALSE(browser().WB->view().busy());
}

TEST_F(ServicePagesWindowTest, AnUnreachableAddressShowsTheEnginesErrorPageInChinese) {
    // Nothing is expected to listen on this port, so the connection fails and the engine shows its
    // own page.
    browser().OpenURL("http://127.0.0.1:1/");
    auto* engine = platform::ui::widgetOf(*browser().WB)->findChild<QWebEngineView*>();
    ASSERT_NE(engine, nullptr);
    // The page's text arrives later; the test may have ended by then.
    auto shown = std::make_shared<QString>();
    EXPECT_TRUE(waitFor([&] {
        // The text is delivered through a callback, so each round asks again and the check below
        // may see the answer to an earlier round. The callback holds its own share of the string,
        // which keeps it alive for an answer that comes late.
        engine->page()->toPlainText([shown](const QString& text) { *shown = text; });
        return shown->contains(QString::fromUtf8("无法访问此网站"));
    })) << shown->toStdString();
}

} // namespace
