#include "platform/web/BrowserControl.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"

#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/UiTest.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>

using namespace platform::web;
using platform::ui::testing::UiTest;

namespace {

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
    view->page()->runJavaScript("document.body.offsetHeight", QWebEngineScript::ApplicationWorld,
                                [&](const QVariant&) { laidOut = true; });
    ASSERT_TRUE(waitFor([&] { return laidOut; }));
    QTest::mouseClick(view->focusProxy() ? view->focusProxy() : view, Qt::LeftButton, {}, QPoint(30, 50));
    ASSERT_TRUE(waitFor([&] { return urls.size() == 2; }));
    EXPECT_EQ(urls[1], "palumo://3&/");
}

} // namespace
