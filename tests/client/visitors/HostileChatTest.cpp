// Network text that tries to run script, load a page or fetch anything,
// through every road into a visitor's transcript, shown in a real browser
// view with the page's own scripts on. A loopback server records what a
// script or the page could ask for: nothing arrives but the picture the
// message rules may keep.

#include "VisitorFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserControl.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

using platform::ui::testing::waitUntil;

// The chat panel's transcript view, the way the panel writes it.
struct BrowserChatPanel : RecordingChatPanel {
    client::TVisitorManager* manager = nullptr;
    platform::web::BrowserView* view = nullptr;
    void RefreshChat() override {
        view->setBodyHtml(manager->FindVisitor(current)->ChatHTML);
        view->scrollToEnd();
    }
};

class HostileChatTest : public VisitorFixture {
protected:
    void SetUp() override {
        VisitorFixture::SetUp();
        form = new platform::ui::Form(nullptr);
        form->setBounds(0, 0, 500, 400);
        browser = new platform::web::BrowserControl(form, "/tmp", opener);
        browser->setParent(form);
        browser->setAlign(platform::ui::Align::Client);
        browser->view().onLoaded = [this](bool mainFrame) { loaded = loaded || mainFrame; };
        form->show();
        browser->view().navigate("about:blank");
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        chat.view = &browser->view();
        // The manager under test talks to the browser panel.
        manager =
            std::make_unique<client::TVisitorManager>(*visitorTree, chat, *chatingTree, names, fixedTime);
        chat.manager = manager.get();
    }
    void TearDown() override {
        manager.reset();
        delete form;
        VisitorFixture::TearDown();
    }
    std::string url(const std::string& what) { return server.url("/" + what); }

    QWebEngineView* webView() { return platform::ui::clientWidgetOf(*browser)->findChild<QWebEngineView*>(); }
    // Runs a script of the test in the page and waits for its answer.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        webView()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return result;
    }

    testsupport::HttpFixture server;
    platform::launch::RecordingUrlOpener opener;
    BrowserChatPanel chat;
    platform::ui::Form* form = nullptr;
    platform::web::BrowserControl* browser = nullptr;
    bool loaded = false;
};

TEST_F(HostileChatTest, NothingInTheTranscriptRunsOrFetches) {
    const std::string fetch = "fetch('" + url("");
    const std::vector<std::string> messages = {
        "<script>" + fetch + "script')</script>",
        "<img src=x onerror=\"" + fetch + "onerror')\">",
        "<IMG SRC=x OnError=" + fetch + "upper')>",
        "<svg onload=\"" + fetch + "svg')\"></svg>",
        "<iframe src=\"" + url("iframe") + "\"></iframe>",
        "<object data=\"" + url("object") + "\"></object>",
        "<embed src=\"" + url("embed") + "\">",
        "<scr<script>ipt>" + fetch + "nested')</script>",
        "<b><i>unclosed <img src=x onerror=" + fetch + "broken') <a",
        "<!-- --><img src=x onerror=" + fetch + "comment')><!-- -->",
        "&lt;img src=x onerror=" + fetch + "entity')&gt;",
        "&#60;script&#62;" + fetch + "numeric')&#60;/script&#62;",
        "<style>@import '" + url("import") + "';</style>",
        "<div style=\"background:url(" + url("css") + ")\">x</div>",
        "<span style=\"width:expression(" + fetch + "expression'))\">x</span>",
        "<meta http-equiv=\"refresh\" content=\"0;url=" + url("meta") + "\">",
        "<link rel=\"stylesheet\" href=\"" + url("link") + "\">",
        "<form action=\"" + url("form") + "\"><input autofocus onfocus=\"" + fetch + "focus')\"></form>",
        "<video><source onerror=\"" + fetch + "video')\"></video>",
        "<a href=\"javascript:" + fetch + "js')\">js</a> <a href=\"palumo://1&x\">history</a>",
        "<a href=\"data:text/html,<script>" + fetch + "data')</script>\">data</a>",
        "<img src=\"" + url("kept.png") + "\">",
    };
    auto v = record("v1");
    // Addresses and a page title with quotes and markup.
    v->FromURL = "http://x.org/\"><img src=x onerror=" + fetch + "from')>";
    v->ToURL = "http://a.com/'><svg onload=" + fetch + "to')>";
    v->PageTitle = "\"><script>" + fetch + "title')</script><img src=x onerror=" + fetch + "title2')>";
    chat.current = "v1";
    ASSERT_TRUE(manager->AddVisitor(v));
    manager->SetVisitorStatus("v1", "<img src=x onerror=" + fetch + "user')>", {}, client::vsChatting);
    for (const auto& m : messages)
        manager->AppendChat("v1", m, client::ckVisitor);
    waitUntil([] { return false; }, 1500); // what the page would do, it does by then

    for (const auto& request : server.requests())
        EXPECT_EQ(request.target, "/kept.png") << "fetched: " << request.target;
    EXPECT_EQ(
        evaluate(
            "document.body.querySelectorAll('script, iframe, object, embed, svg, style, meta, link, form, "
            "input, video, [onerror], [onload], [onfocus], [style*=url], [href^=javascript], "
            "[href^=data], [href^=palumo]').length")
            .toInt(),
        0);
    // A picture the page asks for does arrive: the check above would see one.
    evaluate(QString::fromStdString("new Image().src = '" + url("control") + "'; 1"));
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& request : server.requests())
            if (request.target == "/control") return true;
        return false;
    }));
}

} // namespace
