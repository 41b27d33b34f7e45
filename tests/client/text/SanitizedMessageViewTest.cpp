// Hostile messages, sanitised, shown in a real browser view with page
// scripts on: a loopback server records every request the page makes, so a
// script that ran or a resource that loaded shows up there.

#include "client/text/MessageSanitizer.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserControl.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/ui_test/UiTest.h"
#include "tests/support/ui_test/WebClick.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>
#include <memory>

using platform::ui::testing::UiTest;
using platform::ui::testing::waitUntil;

namespace {

// "{s}" stands for the loopback server. Each message would reach the server
// at a path of its own, or change the title, if anything in it ran or loaded;
// only the picture at /kept.png is allowed to load.
const char* const kMessages[] = {
    "<script>(new Image).src='{s}/script'</script>",
    "<ScRiPt>document.title='ran'</sCrIpT>",
    "<scr<script>x</script>ipt>(new Image).src='{s}/split'</script>",
    "<img src=x onerror=\"(new Image).src='{s}/onerror';document.title='ran'\">",
    "<img src=\"{s}/kept.png\" srcset=\"{s}/srcset.png 1x\" onload=\"(new Image).src='{s}/onload'\">",
    "<svg onload=\"(new Image).src='{s}/svg-onload'\"><image href=\"{s}/svg-image\"/></svg>",
    "<svg><script>(new Image).src='{s}/svg-script'</script></svg>",
    "<a href=\"&#106;avascript:(new Image).src='{s}/entity-js'\">a</a>",
    "<a href=\" JaVa&#x09;ScRiPt:(new Image).src='{s}/mixed-js'\">b</a>",
    "<a href=\"palumo://3&/\">c</a>",
    "<a href=\"data:text/html,<script>(new Image).src='{s}/data'</script>\">d</a>",
    "<a href=\"{s}/link\" onclick=\"(new Image).src='{s}/onclick'\">e</a>",
    "<span style=\"background:url({s}/css-url)\">f</span>",
    "<div style=\"background-image:url({s}/div-url)\">g</div>",
    "<style>@import '{s}/import';</style>",
    "<link rel=stylesheet href=\"{s}/link.css\">",
    "<iframe src=\"{s}/iframe\"></iframe><object data=\"{s}/object\"></object><embed src=\"{s}/embed\">",
    "<table background=\"{s}/table-bg\"><tr><td>t</td></tr></table>",
    "<video poster=\"{s}/poster\"></video><audio src=\"{s}/audio\" autoplay></audio>",
    "<input type=image src=\"{s}/input\">",
    "<meta http-equiv=refresh content=\"0;url={s}/refresh\">",
    "<base href=\"{s}/base/\"><img src=relative>",
    "<!--><img src=x onerror=\"(new Image).src='{s}/comment'\">-->",
    "&lt;img src=x onerror=\"(new Image).src='{s}/entities'\"&gt;",
    "<img src=\"javascript:(new Image).src='{s}/img-js'\">",
    "<font face='a\" onmouseover=\"x' color=\"red\">\xD6\xD0\xCE\xC4</font>",
};

std::string withServer(std::string text, const std::string& server) {
    for (std::size_t at; (at = text.find("{s}")) != std::string::npos;)
        text.replace(at, 3, server);
    return text;
}

class SanitizedMessageViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<platform::ui::Form>(nullptr);
        form->setBounds(0, 0, 400, 300);
        browser = new platform::web::BrowserControl(form.get(), "/tmp", opener);
        browser->setParent(form.get());
        browser->setAlign(platform::ui::Align::Client);
        browser->view().setPageScriptsEnabled(true);
        browser->view().onBeforeNavigate = [this](platform::web::Navigation& navigation) {
            navigations.push_back(navigation.url);
            navigation.cancel = navigation.url != "about:blank";
        };
        bool loaded = false;
        browser->view().onLoaded = [&loaded](bool mainFrame) { loaded = loaded || mainFrame; };
        form->show();
        browser->view().navigate("about:blank");
        ASSERT_TRUE(waitUntil([&] { return loaded; }, 15000));
        browser->view().onLoaded = nullptr;
        server.serve("/kept.png", "");
    }

    void showMessages(const std::function<std::string(const std::string&)>& prepare) {
        for (const char* message : kMessages)
            browser->view().appendHtml(prepare(withServer(message, server.url(""))));
    }

    QWebEngineView* webView() const { return clientWidgetOf(*browser)->findChild<QWebEngineView*>(); }

    // Runs in the test's own script world, after every operation called before it.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        webView()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                         [&](const QVariant& value) {
                                             result = value;
                                             done = true;
                                         });
        EXPECT_TRUE(waitUntil([&] { return done; }, 15000)) << script.toStdString();
        return result;
    }

    std::vector<std::string> requested() const {
        std::vector<std::string> targets;
        for (const auto& request : server.requests())
            targets.push_back(request.target);
        return targets;
    }

    bool wasRequested(const std::string& target) const {
        const auto targets = requested();
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    }

    // Long enough for anything the page started to reach the server.
    static void settle() {
        QDeadlineTimer deadline(1500);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    testsupport::HttpFixture server;
    platform::launch::RecordingUrlOpener opener;
    std::unique_ptr<platform::ui::Form> form;
    platform::web::BrowserControl* browser = nullptr;
    std::vector<std::string> navigations;
};

TEST_F(SanitizedMessageViewTest, OnlyTheKeptPictureLoadsAndNothingRuns) {
    showMessages([](const std::string& html) { return client::SanitizeMessageHtml(html); });
    // The links have nothing left to follow, and a script's click opens nothing.
    evaluate("document.querySelectorAll('a').forEach(function (a) { a.click(); })");
    ASSERT_TRUE(waitUntil([&] { return wasRequested("/kept.png"); }, 15000));
    settle();
    EXPECT_EQ(opener.opened, std::vector<std::string>{});
    // The user's click on a link the allow-list keeps opens it outside.
    ASSERT_TRUE(platform::ui::testing::clickElement(*webView(), "a[href$=\"/link\"]"));
    ASSERT_TRUE(waitUntil([&] { return !opener.opened.empty(); }, 15000));
    settle();

    EXPECT_EQ(requested(), std::vector<std::string>{"/kept.png"});
    EXPECT_EQ(evaluate("document.title").toString(), "");
    EXPECT_EQ(navigations, std::vector<std::string>{"about:blank"});
    EXPECT_EQ(opener.opened, std::vector<std::string>{server.url("/link")});
    EXPECT_EQ(evaluate("document.querySelector('font').textContent").toString(),
              QString::fromStdString(platform::text::gbkToUtf8("\xD6\xD0\xCE\xC4")));
}

// The same page without the sanitiser: the server and the title do see what
// runs, so the test above would see it too.
TEST_F(SanitizedMessageViewTest, UnsanitisedTheMessagesDoRun) {
    showMessages([](const std::string& html) { return html; });
    ASSERT_TRUE(waitUntil([&] { return wasRequested("/onerror"); }, 15000));
    EXPECT_EQ(evaluate("document.title").toString(), "ran");
}

} // namespace
