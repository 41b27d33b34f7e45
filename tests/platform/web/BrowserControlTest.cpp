/*
 * Puts a browser control on a real form and drives the web engine through it, with a recording
 * opener in place of the desktop's. The tests set handlers on the control's view, navigate to the
 * blank document and pump events until a handler has reported, since the engine answers
 * asynchronously. They cover a view started at once and one whose start is put off until it is
 * shown or its document is waited for.
 */
#include "platform/web/BrowserControl.h"
#include "platform/web/QtBrowserView_p.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/UiTest.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

using namespace platform::web;
using platform::ui::testing::UiTest;

namespace {

// Pumps events in rounds of at most 20 ms for up to 15 seconds. The condition is asked once more
// at the end, so one that came true in the last round still counts.
bool waitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(15000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

using BrowserControlTest = UiTest;

// The chat panel's case: the view on a form of the window layer, a command
// link in the transcript clicked with the mouse.
TEST_F(BrowserControlTest, AViewOnAFormReportsCommandLinksClickedThere) {
    // Declared before the form, so it is destroyed after it and outlives the control placed on
    // that form.
    platform::launch::RecordingUrlOpener opener;
    platform::ui::Form form(nullptr);
    form.setBounds(0, 0, 400, 300);
    auto* browser = new BrowserControl(&form, "/tmp", opener);
    browser->setParent(&form);
    browser->setAlign(platform::ui::Align::Client);
    std::vector<std::string> urls;
    bool loaded = false;
    browser->view().onBeforeNavigate = [&](Navigation& navigation) {
        urls.push_back(navigation.url);
        navigation.cancel = navigation.url.starts_with("palumo:");
    };
    // Once true it stays true: a later event of a subframe cannot clear it.
    browser->view().onLoaded = [&](bool mainFrame) { loaded = loaded || mainFrame; };
    form.show();
    browser->view().navigate("about:blank");
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    browser->view().setBodyHtml("<a href=\"palumo://3&/\" style=\"display:block;height:300px\">refuse</a>");

    auto* view = clientWidgetOf(*browser)->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(browser->clientWidth(), browser->clientHeight()));
    // Let the page lay out the link before it is clicked.
    bool laidOut = false;
    // Reading offsetHeight forces a layout, and the callback tells that it is done. The wait below
    // keeps the captured local alive until then.
    view->page()->runJavaScript("document.body.offsetHeight", QWebEngineScript::ApplicationWorld,
                                [&](const QVariant&) { laidOut = true; });
    ASSERT_TRUE(waitFor([&] { return laidOut; }));
    // The engine takes mouse input in the view's focus proxy where there is one. The link is a
    // block 300 high, so (30, 50) falls on it.
    QTest::mouseClick(view->focusProxy() ? view->focusProxy() : view, Qt::LeftButton, {}, QPoint(30, 50));
    // Two addresses: the blank document's and the link's.
    ASSERT_TRUE(waitFor([&] { return urls.size() == 2; }));
    EXPECT_EQ(urls[1], "palumo://3&/");
}

// The main window's views: nothing of the engine is made until the view
// shows, and what was asked before (options, scripts off, the first
// document) holds once it is.
TEST_F(BrowserControlTest, AViewThatStartsWhenShownMakesItsPageThenWithWhatWasAskedBefore) {
    platform::launch::RecordingUrlOpener opener;
    platform::ui::Form form(nullptr);
    form.setBounds(0, 0, 400, 300);
    auto* browser = new BrowserControl(&form, "/tmp", opener, PageStart::WhenShown);
    browser->setParent(&form);
    browser->setAlign(platform::ui::Align::Client);
    auto& view = dynamic_cast<QtBrowserView&>(browser->view());
    bool loaded = false;
    view.onLoaded = [&](bool mainFrame) { loaded = loaded || mainFrame; };
    HostOptions options;
    options.images = false;
    view.setHostOptions(options);
    view.setPageScriptsEnabled(false);
    view.navigate("about:blank");
    // Events run for 300 ms, so a page made too early would have time to show up in the checks
    // below.
    QTest::qWait(300);
    EXPECT_FALSE(view.hasPage());
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(view.busy()) << "a navigation asked for is under way";

    form.show();
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    auto* engineView = clientWidgetOf(*browser)->findChild<QWebEngineView*>();
    ASSERT_NE(engineView, nullptr);
    EXPECT_FALSE(engineView->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(engineView->page()->settings()->testAttribute(QWebEngineSettings::AutoLoadImages));
    EXPECT_FALSE(view.busy());
}

// Waiting for the document makes the page of a view not yet shown.
TEST_F(BrowserControlTest, WaitingForTheDocumentOfAViewNotYetShownLoadsIt) {
    platform::launch::RecordingUrlOpener opener;
    platform::ui::Form form(nullptr);
    auto* browser = new BrowserControl(&form, "/tmp", opener, PageStart::WhenShown);
    browser->setParent(&form);
    browser->view().navigate("about:blank");
    // The form is never shown in this test, so the wait itself has to bring about the load.
    EXPECT_TRUE(browser->view().waitForDocument(std::chrono::seconds(15)));
    EXPECT_FALSE(browser->view().busy());
}

} // namespace
