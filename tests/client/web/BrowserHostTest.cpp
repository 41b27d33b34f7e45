// The browser host on a form, in a real browser view against a loopback web host.

#include "WebFixture.h"

#include "client/web/TBrowserHost.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/LocaleVariables.h"

#include <QAction>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using client::TBrowserHost;
using client::TDownloadControlOption;
using testsupport::kHtmlPage;

namespace {

// Each test gets a 400 by 300 form filled by one browser host, which is made with the form as its
// first argument and never deleted here. `loads` counts finished main documents only and grows for
// the whole test, so waits compare it with a value taken earlier and not with a fixed number.
class BrowserHostTest : public WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        form = std::make_unique<platform::ui::Form>(nullptr);
        form->setBounds(0, 0, 400, 300);
        host = new TBrowserHost(form.get(), dir, opener);
        host->setParent(form.get());
        host->setAlign(platform::ui::Align::Client);
        // The flag adds 1 for the main document and 0 for a frame, so a page with frames still
        // counts as one load.
        host->view().onLoaded = [this](bool mainFrame) { loads += mainFrame; };
        form->show();
    }
    void TearDown() override {
        // The form goes before the base fixture is torn down, because the host in it was made with
        // `dir` and `opener` and its callback writes to `loads`.
        form.reset();
        WebFixture::TearDown();
    }

    // Opens `path` on the loopback web host and returns once its main document has been reported.
    // The count is read before `Go`, so a quick report cannot be missed. A failed wait only ends
    // this function: the calling test goes on with its next line.
    void go(const std::string& path) {
        const int before = loads;
        host->Go(http.url(path));
        ASSERT_TRUE(waitFor([&] { return loads > before; })) << path;
    }

    std::unique_ptr<platform::ui::Form> form;
    TBrowserHost* host = nullptr;
    int loads = 0;
};

TEST_F(BrowserHostTest, TheDefaultsShowEverythingAndAnswerTheDefaultFlags) {
    EXPECT_EQ(host->HostInfo(), 0u);
    // 0x70 is what images, videos and background sounds add up to, the same default set that the
    // flag tests use.
    EXPECT_EQ(host->DownloadControl(), 0x70u);
    EXPECT_EQ(host->view().hostOptions(), platform::web::HostOptions{});
}

TEST_F(BrowserHostTest, PropertiesReachTheEngine) {
    app->setTitle("Quorvo");
    // The set is replaced, not added to. With only DLCTL_NO_SCRIPTS left the value is 0x80, and
    // the images of the default are gone, which is why `.images = false` is expected below
    // although no line here turns images off by name.
    host->SetDownloadOptions({TDownloadControlOption::DLCTL_NO_SCRIPTS});
    host->SetHideBorders(true);
    host->SetHideScrollBars(true);
    host->SetDisableRightClickMenu(true);
    host->SetReplaceCaption(true);
    host->SetUserAgent("QuorvoHost/2");
    // The hidden borders give 0x200004 and the hidden scroll bars 0x8, together 0x20000C.
    EXPECT_EQ(host->HostInfo(), 0x20000Cu);
    EXPECT_EQ(host->DownloadControl(), 0x80u);
    EXPECT_EQ(host->view().hostOptions(), (platform::web::HostOptions{.scrollBars = false,
                                                                      .contextMenu = false,
                                                                      .images = false,
                                                                      .dialogCaption = "Quorvo",
                                                                      .userAgentToken = "QuorvoHost/2"}));
    // Scripts are off: the page's own script never reports.
    http.serve("/page", "<html><body><script>location.href = '/ran';</script></body></html>", kHtmlPage);
    go("/page");
    // A request that must not come cannot be waited for, so the events run for a while before the
    // count is taken.
    settle(300);
    EXPECT_EQ(requestsFor("/ran"), 0u);
    EXPECT_NE(http.requests().back().header("User-Agent").find("QuorvoHost/2"), std::string::npos);
}

TEST_F(BrowserHostTest, PrintMarginsAreInTheUnitOfTheUsersLocale) {
    using platform::ui::MeasurementUnit;
    const std::pair<const char*, MeasurementUnit> cases[] = {{"en_US.UTF-8", MeasurementUnit::Inches},
                                                             {"de_DE.UTF-8", MeasurementUnit::Millimetres}};
    for (const auto& [lang, unit] : cases) {
        const platform::ui::testing::LocaleVariables locale(nullptr, nullptr, lang);
        // The host has to be made while the locale variables are in place, since its print unit is
        // expected to follow them from construction. Each round destroys the host first and then
        // the locale object.
        const TBrowserHost made(nullptr, dir, opener);
        EXPECT_EQ(made.PrintOptions.Unit, unit) << lang;
    }
}

TEST_F(BrowserHostTest, TheHostInformationEventHasTheLastWord) {
    // The handler gets the finished flags by reference and may change them. Hidden borders alone
    // give 0x200004; with the handler's 0x8 the host answers 0x20000C. The engine's scroll bars go
    // too, although SetHideScrollBars was never called, so the options are derived from the flags
    // after the event.
    host->OnGetHostInfo = [](std::uint32_t& flags) { flags |= 0x8; };
    host->SetHideBorders(true);
    EXPECT_EQ(host->HostInfo(), 0x20000Cu);
    EXPECT_FALSE(host->view().hostOptions().scrollBars);
}

TEST_F(BrowserHostTest, ACloseRequestOfThePageClosesTheFormUnlessRefused) {
    http.serve("/closer", "<html><body><script>function shut() { window.close(); }</script></body></html>",
               kHtmlPage);
    go("/closer");
    // The handler reads this variable at each request, so one handler first refuses and later
    // allows.
    bool canClose = false;
    int asked = 0;
    host->OnCloseQuery = [&](bool& allowed) {
        ++asked;
        allowed = canClose;
    };
    host->view().runScript("shut", {});
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    // The form would close only after the query returns, so the events run on before the test
    // concludes that it stayed open.
    settle(100);
    EXPECT_TRUE(form->visible());
    canClose = true;
    // The refused request left the page loaded, so its function can be called a second time.
    host->view().runScript("shut", {});
    ASSERT_TRUE(waitFor([&] { return !form->visible(); }));
    EXPECT_EQ(asked, 2);
}

TEST_F(BrowserHostTest, RefreshAndScriptErrorsGoThroughTheirEvents) {
    http.serve("/broken", "<html><body><script>missingFunction();</script></body></html>", kHtmlPage);
    std::vector<platform::web::ScriptError> errors;
    host->OnScriptError = [&](const platform::web::ScriptError& error) { errors.push_back(error); };
    go("/broken");
    ASSERT_TRUE(waitFor([&] { return errors.size() == 1; }));
    EXPECT_NE(errors[0].message.find("missingFunction"), std::string::npos);
    EXPECT_EQ(errors[0].url, http.url("/broken"));

    // While the handler answers true the refresh counts as dealt with and the engine must not
    // reload; with false the reload goes ahead.
    bool handled = true;
    int asked = 0;
    host->OnRefresh = [&] {
        ++asked;
        return handled;
    };
    // The engine's own reload, which its menu offers.
    QAction* engineReload =
        platform::ui::widgetOf(*host)->findChild<QWebEngineView*>()->page()->action(QWebEnginePage::Reload);
    host->Refresh();
    // The host's own Refresh and the engine's action must both ask the event. Two questions and
    // still a single request for the page show that neither went past it.
    engineReload->trigger();
    settle(300);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(requestsFor("/broken"), 1u);
    handled = false;
    int before = loads;
    host->Refresh();
    ASSERT_TRUE(waitFor([&] { return loads > before; }));
    // The count is taken again for each reload; with the old value the second wait would be
    // satisfied by the first reload.
    before = loads;
    engineReload->trigger();
    ASSERT_TRUE(waitFor([&] { return loads > before; }));
    // One request from the first load and one for each of the two allowed reloads make 3. The
    // event was asked all four times, allowed or not.
    EXPECT_EQ(requestsFor("/broken"), 3u);
    EXPECT_EQ(asked, 4);
}

} // namespace
