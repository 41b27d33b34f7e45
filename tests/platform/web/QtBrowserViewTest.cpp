#include "platform/web/QtBrowserView_p.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace platform::web;

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class QtBrowserViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath("img");
        QImage picture(10, 7, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("img/cus.png")));
        view = std::make_unique<QtBrowserView>(folder.path().toStdString(), opener);
        view->widget()->resize(400, 300);
        view->widget()->show();
        view->onBeforeNavigate = [this](Navigation& navigation) {
            navigation.cancel = cancelWhen && cancelWhen(navigation);
            navigations.push_back(navigation);
        };
        view->onLoaded = [this](bool mainFrame) {
            ++loaded;
            loadedFrames.push_back(mainFrame);
        };
    }

    void writeFile(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::string pathOf(const QString& name) { return folder.filePath(name).toStdString(); }

    int mainLoaded() const {
        return static_cast<int>(std::count(loadedFrames.begin(), loadedFrames.end(), true));
    }

    // Navigates and waits for the main document's loaded event.
    void open(const std::string& url) {
        const int before = mainLoaded();
        view->navigate(url);
        ASSERT_TRUE(waitFor([&] { return mainLoaded() > before; })) << url;
    }

    QWebEnginePage* page() { return static_cast<QWebEngineView*>(view->widget())->page(); }

    // Runs after every operation called before it, in our own script world.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; })) << script.toStdString();
        return result;
    }

    // A real mouse click in the middle of the element with this id.
    void click(const QString& id) {
        const QVariantList box =
            evaluate("var r = document.getElementById('" + id +
                     "').getBoundingClientRect();"
                     "[Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]")
                .toList();
        ASSERT_EQ(box.size(), 2);
        QWidget* target = view->widget()->focusProxy() ? view->widget()->focusProxy() : view->widget();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    }

    QTemporaryDir folder;
    platform::launch::RecordingUrlOpener opener;
    std::unique_ptr<QtBrowserView> view;
    std::vector<Navigation> navigations;
    std::function<bool(const Navigation&)> cancelWhen;
    int loaded = 0;
    std::vector<bool> loadedFrames; // mainFrame of each loaded event
};

std::vector<std::string> urlsOf(const std::vector<Navigation>& navigations) {
    std::vector<std::string> urls;
    for (const auto& navigation : navigations)
        urls.push_back(navigation.url);
    return urls;
}

TEST_F(QtBrowserViewTest, OneLoadedEventPerNavigationFailedOnesIncluded) {
    writeFile("page.html", "<html><body>page</body></html>");
    open("about:blank");
    open(pathOf("page.html"));
    open(pathOf("missing.html"));
    EXPECT_FALSE(view->busy());
    settle(300);
    EXPECT_EQ(loaded, 3);
    const std::string pageUrl = "file://" + pathOf("page.html");
    const std::string missingUrl = "file://" + pathOf("missing.html");
    EXPECT_EQ(urlsOf(navigations), (std::vector<std::string>{"about:blank", pageUrl, missingUrl}));
}

TEST_F(QtBrowserViewTest, CancelledNavigationLoadsNothing) {
    open("about:blank");
    view->setBodyHtml("<p id='kept'>kept</p>");
    cancelWhen = [](const Navigation&) { return true; };
    writeFile("page.html", "<html><body>page</body></html>");
    view->navigate(pathOf("page.html"));
    ASSERT_TRUE(waitFor([&] { return navigations.size() == 2; }));
    settle(300);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(evaluate("document.getElementById('kept') !== null").toBool(), true);
}

// Appended text goes in as data: quotes, new lines and a closing script tag
// show as HTML, and nothing in it runs, whatever the page-script setting.
class AppendedHtmlTest : public QtBrowserViewTest, public testing::WithParamInterface<bool> {};

TEST_P(AppendedHtmlTest, IsShownAndRunsNothing) {
    view->setPageScriptsEnabled(GetParam());
    open("about:blank");
    view->setBodyHtml("<p>first</p>");
    view->appendHtml("<p id='q'>say \"hi\" &amp; 'bye'\nline two</p></script>"
                     "<script>document.title = 'ran';</script><b id='b'>bold</b>");
    EXPECT_EQ(evaluate("document.getElementById('q').textContent").toString(),
              "say \"hi\" & 'bye'\nline two");
    EXPECT_EQ(evaluate("document.getElementById('b').localName").toString(), "b");
    EXPECT_EQ(evaluate("document.body.firstChild.textContent").toString(), "first");
    EXPECT_EQ(evaluate("document.getElementsByTagName('script').length").toInt(), 1);
    EXPECT_EQ(evaluate("document.title").toString(), "");
}

INSTANTIATE_TEST_SUITE_P(PageScripts, AppendedHtmlTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(QtBrowserViewTest, PageScriptsOffStillLetOurOperationsWork) {
    view->setPageScriptsEnabled(false);
    open("about:blank");
    view->setBodyHtml("<img id='i' src='missing.png' onerror=\"document.title = 'ran'\"><p id='p'>x</p>");
    view->setBodyFontSize(12);
    EXPECT_EQ(evaluate("document.body.style.fontSize").toString(), "12px");
    settle(200);
    EXPECT_EQ(evaluate("document.title").toString(), "");
    view->setBodyHtml("");
    EXPECT_EQ(evaluate("document.body.innerHTML").toString(), "");
}

TEST_F(QtBrowserViewTest, CommandLinkClickIsReportedAndCancelled) {
    view->setPageScriptsEnabled(false);
    open("about:blank");
    view->setBodyHtml("<p id='kept'>x</p><a id='accept' href=\"palumo://2&/\">\xBD\xD3\xCA\xDC</a>");
    cancelWhen = [](const Navigation& navigation) {
        return navigation.url.find("palumo://") != std::string::npos;
    };
    click("accept");
    ASSERT_TRUE(waitFor([&] { return navigations.size() == 2; }));
    EXPECT_EQ(navigations[1].url, "palumo://2&/");
    EXPECT_TRUE(navigations[1].mainFrame);
    EXPECT_TRUE(navigations[1].cancel);
    settle(300);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(evaluate("document.getElementById('kept') !== null").toBool());
}

TEST_F(QtBrowserViewTest, NavigationsOfFramesReachBothEvents) {
    writeFile("frame.html", "<html><body><a id='l' href='palumo://1&abc'>history</a>"
                            "<a id='next' href='next.html'>next</a></body></html>");
    writeFile("next.html", "<html><body>next</body></html>");
    writeFile("frames.html", "<html><body><iframe id='f' src='frame.html'></iframe></body></html>");
    open(pathOf("frames.html"));
    ASSERT_TRUE(waitFor([&] { return loaded == 2; }));
    EXPECT_EQ(mainLoaded(), 1); // and the frame's
    ASSERT_EQ(navigations.size(), 2u);
    EXPECT_EQ(navigations[1].url, "file://" + pathOf("frame.html"));
    EXPECT_FALSE(navigations[1].mainFrame);
    // A page script faking the frame's report is not heard.
    page()->runJavaScript("console.debug('frame-loaded 0')");
    settle(200);
    EXPECT_EQ(loaded, 2);
    // A click inside the frame, through the frame's document.
    evaluate("var d = document.getElementById('f').contentDocument; d && d.getElementById('l').click(); !!d");
    ASSERT_TRUE(waitFor([&] { return navigations.size() == 3; }));
    EXPECT_EQ(navigations[2].url, "palumo://1&abc");
    EXPECT_FALSE(navigations[2].mainFrame);
    // A link inside the frame loads the frame only.
    evaluate("document.getElementById('f').contentDocument.getElementById('next').click()");
    ASSERT_TRUE(waitFor([&] { return loaded == 3; }));
    EXPECT_EQ(navigations.back().url, "file://" + pathOf("next.html"));
    EXPECT_FALSE(loadedFrames.back());
    settle(200);
    EXPECT_EQ(loaded, 3);
}

TEST_F(QtBrowserViewTest, LocalImagesOfTheProgramFolderLoad) {
    open("about:blank");
    const std::string absolute = "file://" + pathOf("img/cus.png");
    view->setBodyHtml("<img id='relative' src='img/cus.png'><img id='absolute' src='" + absolute + "'>");
    for (const char* id : {"relative", "absolute"}) {
        const QString script = QString("document.getElementById('%1').naturalWidth").arg(id);
        EXPECT_TRUE(waitFor([&] { return evaluate(script).toInt() == 10; }, 5000)) << id;
    }
}

TEST_F(QtBrowserViewTest, ScrollToEndReachesTheBottom) {
    open("about:blank");
    view->setBodyHtml("<div style='height: 5000px'>tall</div><p>end</p>");
    view->scrollToEnd();
    const QVariantList state =
        evaluate(
            "var root = document.scrollingElement; [window.scrollY, window.innerHeight, root.scrollHeight]")
            .toList();
    ASSERT_EQ(state.size(), 3);
    EXPECT_GT(state[0].toInt(), 4000);
    EXPECT_EQ(state[0].toInt() + state[1].toInt(), state[2].toInt());
}

TEST_F(QtBrowserViewTest, ScriptArgumentsArriveAsTheyWere) {
    writeFile("map.html",
              "<html><head><script>function showAddress(address, info) {"
              " document.getElementById('out').textContent = address + '|' + info; }</script></head>"
              "<body><pre id='out'></pre></body></html>");
    open(pathOf("map.html"));
    view->runScript("showAddress", {"\xB1\xB1\xBE\xA9 \"x\"\n'y'", "</script><b>\\"});
    EXPECT_EQ(evaluate("document.getElementById('out').textContent").toString(),
              QString::fromUtf8("北京 \"x\"\n'y'|</script><b>\\"));
}

TEST_F(QtBrowserViewTest, LinksWithATargetGoToTheDefaultBrowser) {
    open("about:blank");
    view->setBodyHtml("<a id='web' href='http://example.invalid/x' target=_blank>web</a>"
                      "<a id='file' href='file:///etc/hostname' target=_blank>file</a>");
    click("file");
    click("web");
    ASSERT_TRUE(waitFor([&] { return !opener.opened.empty(); }));
    settle(300);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"http://example.invalid/x"});
    EXPECT_EQ(loaded, 1);
}

TEST_F(QtBrowserViewTest, BackAndForwardWalkTheHistory) {
    writeFile("one.html", "<html><body>one</body></html>");
    writeFile("two.html", "<html><body>two</body></html>");
    open("about:blank");
    view->goBack(); // nothing before the first page
    settle(300);
    EXPECT_EQ(loaded, 1);
    open(pathOf("one.html"));
    open(pathOf("two.html"));
    const auto bodyText = [&] { return evaluate("document.body.textContent").toString(); };
    view->goBack();
    ASSERT_TRUE(waitFor([&] { return bodyText() == "one"; }));
    view->goForward();
    ASSERT_TRUE(waitFor([&] { return bodyText() == "two"; }));
    const int before = loaded;
    view->refresh();
    ASSERT_TRUE(waitFor([&] { return loaded > before; }));
}

TEST_F(QtBrowserViewTest, HostOptionsTakeScrollBarsAndTheEnginesMenuAway) {
    open("about:blank");
    view->setBodyHtml("<div id='tall' style='height: 3000px'>tall</div>");
    evaluate("1");
    view->setHostOptions({.scrollBars = false, .contextMenu = false});
    EXPECT_FALSE(page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    QWidget* target = view->widget()->focusProxy() ? view->widget()->focusProxy() : view->widget();
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(20, 20));
    settle(300);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(w) && w->isVisible());
}

} // namespace
