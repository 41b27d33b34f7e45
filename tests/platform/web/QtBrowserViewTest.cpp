/*
 * Runs the browser view against the real engine, with pages from a temporary program folder or a
 * local HTTP server and a recorder in place of the desktop's browser. The fixture's handlers log
 * navigations and loaded events; a test acts through the view or by real mouse clicks, pumps
 * events until the log shows the expected step, and then often waits a little longer to show that
 * nothing else follows. Scripts that inspect the page run in the application's script world, apart
 * from the page's own scripts.
 */
#include "platform/web/QtBrowserView_p.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/http_fixture/HttpFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace platform::web;
using testsupport::kHtmlPage;

namespace {

// The condition is asked before the deadline, so one that already holds succeeds at once. It is
// asked again after every round of events and may itself pump events, as those that call evaluate
// do.
bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A blue picture of 10 x 7, as PNG bytes.
std::string bluePng() {
    QImage picture(10, 7, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

// Lets the whole time pass, with events running. It serves checks that something does not happen,
// which no condition can signal, so it belongs after the last step that can be waited for.
void settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The temporary folder plays the program folder: its files may load, and relative addresses of the
// blank document resolve against it. The view is shown in SetUp, so its engine page is there for
// page() and evaluate() when a test begins.
class QtBrowserViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath("img");
        // The width of 10 is what the image tests look for, since naturalWidth stays 0 until a
        // picture has loaded.
        QImage picture(10, 7, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("img/cus.png")));
        view = std::make_unique<QtBrowserView>(folder.path().toStdString(), opener);
        view->widget()->resize(400, 300);
        view->widget()->show();
        view->onBeforeNavigate = [this](Navigation& navigation) {
            // An empty cancelWhen must not be called, as std::function would throw, so it counts
            // as "do not cancel". The answer is stored before the copy is logged, which lets tests
            // read the decision from the log; cancelled navigations are logged too.
            navigation.cancel = cancelWhen && cancelWhen(navigation);
            navigations.push_back(navigation);
        };
        view->onLoaded = [this](bool mainFrame) {
            ++loaded;
            loadedFrames.push_back(mainFrame);
        };
    }

    void writeFile(const QString& name, const QByteArray& content) {
        // The file is closed when this function returns, so its content is on disk before a test
        // navigates to it. A failed assertion leaves this helper, not the calling test.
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
        // Taken before navigating, so the wait asks for a new event and not for one of an earlier
        // document. Frames do not count here, and a page that fails to load still satisfies the
        // wait.
        const int before = mainLoaded();
        view->navigate(url);
        ASSERT_TRUE(waitFor([&] { return mainLoaded() > before; })) << url;
    }

    QWebEnginePage* page() { return view->widget()->findChild<QWebEngineView*>()->page(); }

    // Runs after every operation called before it, in our own script world.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        // The engine answers later through the callback, so events are pumped until it has.
        // Because scripts run in the order they were asked for, evaluate("1") also serves as a
        // plain wait for earlier operations. If no answer comes, the result stays an invalid
        // QVariant, which reads as 0, false or empty.
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; })) << script.toStdString();
        return result;
    }

    // The widget of the engine that takes mouse and keys.
    QWidget* inputTarget() const {
        // Events sent to the outer widget would not reach the page, so the chain of focus proxies
        // is followed to its last widget.
        QWidget* target = view->widget();
        while (target->focusProxy())
            target = target->focusProxy();
        return target;
    }

    // A real mouse click in the middle of the element with this id.
    void click(const QString& id) {
        // Input that comes before the page has drawn a frame of what it laid out may be dropped.
        evaluate("window.framed = false;"
                 "requestAnimationFrame(() => requestAnimationFrame(() => { window.framed = true; }));");
        // The flag is set in the second of two nested animation frames; by then the first frame
        // has been through drawing. It lives in the same script world that evaluate reads.
        ASSERT_TRUE(waitFor([&] { return evaluate("window.framed").toBool(); })) << "no frame drawn";
        const QVariantList box =
            evaluate("var r = document.getElementById('" + id +
                     "').getBoundingClientRect();"
                     "[Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]")
                .toList();
        // A missing element makes the script fail, which gives an empty list, so the click is not
        // made at a made-up point.
        ASSERT_EQ(box.size(), 2);
        QWidget* target = inputTarget();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    }

    QTemporaryDir folder;
    platform::launch::RecordingUrlOpener opener;
    // Declared after the folder and the opener it is built with, so it is destroyed before them.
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
    // A second event for one of the three navigations would arrive late, so time is given before
    // the count is compared.
    settle(300);
    EXPECT_EQ(loaded, 3);
    const std::string pageUrl = "file://" + pathOf("page.html");
    const std::string missingUrl = "file://" + pathOf("missing.html");
    EXPECT_EQ(urlsOf(navigations), (std::vector<std::string>{"about:blank", pageUrl, missingUrl}));
}

TEST_F(QtBrowserViewTest, CancelledNavigationLoadsNothing) {
    open("about:blank");
    view->setBodyHtml("<p id='kept'>kept</p>");
    // Set after the blank document has loaded; otherwise that navigation would be cancelled as
    // well and open would time out.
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

// The stray "</script>" is dropped by the HTML parser. The script element after it does enter the
// document, hence the count of 1, but HTML inserted this way does not execute its scripts, so the
// title stays empty. The entity &amp; comes back as a plain "&", and the new line inside the
// paragraph is kept.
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
    // The picture does not exist, so its onerror handler would set the title if page scripts could
    // run. The settling below gives the load time to fail.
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
    // The blank document is the first entry, the clicked link the second.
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
    // Two events are awaited, the main document's and its frame's, without relying on which comes
    // first.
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
    // The last event has to be the frame's: the click replaces the frame's document and leaves the
    // main one in place.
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
        // Pictures load after the body is set, so the width is asked again until it is 10 or five
        // seconds have passed.
        EXPECT_TRUE(waitFor([&] { return evaluate(script).toInt() == 10; }, 5000)) << id;
    }
}

// The blank document fetches pictures from the web, and nothing else even
// with the page's scripts on: no frame, script, style or script request.
TEST_F(QtBrowserViewTest, TheBlankDocumentLoadsWebPicturesOnly) {
    testsupport::HttpFixture http;
    http.serve("/pic.png", bluePng(), "image/png");
    open("about:blank");
    const QString server = QString::fromStdString(http.url(""));
    view->appendHtml(QString("<iframe src='%1/frame'></iframe><script src='%1/script.js'></script>"
                             "<link rel=stylesheet href='%1/style.css'><img id='pic' src='%1/pic.png'>")
                         .arg(server)
                         .toStdString());
    // The script ends in 1 to give evaluate a plain value. The request would leave from our own
    // script world, so the rule has to hold there too.
    evaluate(QString("var x = new XMLHttpRequest(); x.open('GET', '%1/xhr'); x.send(); 1").arg(server));
    EXPECT_TRUE(
        waitFor([&] { return evaluate("document.getElementById('pic').naturalWidth").toInt() == 10; }));
    // The picture's arrival shows that requests do get out; the extra time lets a forbidden one
    // reach the server before the list is compared.
    settle(500);
    std::vector<std::string> targets;
    for (const auto& request : http.requests())
        targets.push_back(request.target);
    EXPECT_EQ(targets, std::vector<std::string>{"/pic.png"});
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
    // The view is 300 high and the content over 5000, so the bottom lies at about 4700 or more. At
    // the very end, the scrolled distance plus the visible height equals the full height, which
    // the next check asks for.
    EXPECT_GT(state[0].toInt(), 4000);
    EXPECT_EQ(state[0].toInt() + state[1].toInt(), state[2].toInt());
}

TEST_F(QtBrowserViewTest, ScriptArgumentsArriveAsTheyWere) {
    writeFile("map.html",
              "<html><head><script>function showAddress(address, info) {"
              " document.getElementById('out').textContent = address + '|' + info; }</script></head>"
              "<body><pre id='out'></pre></body></html>");
    open(pathOf("map.html"));
    // The first argument begins with four bytes that are not valid UTF-8; the page must receive
    // them as the two characters in the expected text. Quotes, the new line, the closing script
    // tag and the backslash would break a call pasted together without escaping.
    view->runScript("showAddress", {"\xB1\xB1\xBE\xA9 \"x\"\n'y'", "</script><b>\\"});
    EXPECT_EQ(evaluate("document.getElementById('out').textContent").toString(),
              QString::fromUtf8("北京 \"x\"\n'y'|</script><b>\\"));
}

TEST_F(QtBrowserViewTest, LinksWithATargetGoToTheDefaultBrowser) {
    open("about:blank");
    view->setBodyHtml("<a id='web' href='http://example.invalid/x' target=_blank>web</a>"
                      "<a id='file' href='file:///etc/hostname' target=_blank>file</a>");
    // The refused link is clicked first, so once the second has reached the opener the first has
    // had its turn, and the list must hold the web address alone.
    click("file");
    click("web");
    ASSERT_TRUE(waitFor([&] { return !opener.opened.empty(); }));
    settle(300);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"http://example.invalid/x"});
    EXPECT_EQ(loaded, 1);
}

// A page's scripts may ask for any number of new windows: none goes to the
// desktop unless the user started it, and one user action opens at most one.
TEST_F(QtBrowserViewTest, NewWindowsThatTheUserDidNotAskForOpenNothing) {
    const QByteArray openFifty = "for (var i = 0; i < 50; ++i) window.open('http://example.invalid/' + i);";
    writeFile("popups.html", "<html><body><button id='b' style='width:100px;height:40px'>b</button><script>" +
                                 openFifty + "document.getElementById('b').onclick = function () {" +
                                 openFifty + "};</script></body></html>");
    open(pathOf("popups.html"));
    settle(500);
    EXPECT_EQ(opener.opened, std::vector<std::string>{}) << "at load";
    click("b");
    ASSERT_TRUE(waitFor([&] { return !opener.opened.empty(); }));
    settle(500);
    // The handler asks for addresses 0 to 49 in order, and the click is used up by the first.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"http://example.invalid/0"}) << "one click";
}

// Ten download links with ids "<prefix>0" to "<prefix>9", each to an address of its own.
std::string downloadLinks(const std::string& prefix) {
    std::string html;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        html += "<a id='" + prefix + n + "' href='/file.bin?" + prefix + n + "' download>" + n + "</a>";
    }
    return html;
}

// The downloads the engine starts for a page, each counted once the page has
// dealt with it: the page hears of them first.
class DownloadCount {
public:
    explicit DownloadCount(QWebEnginePage* page) {
        // The signal belongs to the profile, which several pages can share, so downloads of other
        // pages add 0. The connection is tied to context_ and ends with it, so the lambda does not
        // run on a destroyed counter.
        QObject::connect(
            page->profile(), &QWebEngineProfile::downloadRequested, &context_,
            [this, page](QWebEngineDownloadRequest* download) { value += download->page() == page; });
    }
    int value = 0;

private:
    QObject context_;
};

// A page among download links, and the downloads it starts.
class QtBrowserDownloadTest : public QtBrowserViewTest {
protected:
    void SetUp() override {
        // The base comes first because page() needs the view it makes. The counter is connected
        // before any test page opens, so no download is missed.
        QtBrowserViewTest::SetUp();
        http.serve("/file.bin", "data");
        open("about:blank");
        downloads = std::make_unique<DownloadCount>(page());
    }

    // Opens `body` as the page's body, after ten download links with ids
    // "<prefix>0" to "<prefix>9".
    void openPage(const std::string& prefix, const std::string& body) {
        http.serve("/page", "<html><body>" + downloadLinks(prefix) + body + "</body></html>", kHtmlPage);
        open(http.url("/page"));
    }

    testsupport::HttpFixture http;
    std::unique_ptr<DownloadCount> downloads;
};

// Downloads go to the desktop by the rule of new windows: a page's scripts may
// start any number, from links and by going to an attachment, and none goes
// unless the user started it.
TEST_F(QtBrowserDownloadTest, DownloadsThatTheUserDidNotStartOpenNothing) {
    // The attachment header turns a navigation into a download, so this one starts without any
    // link being clicked.
    http.respond("/attachment", [](const testsupport::RecordedRequest&) {
        return testsupport::Reply{.body = "data",
                                  .contentType = "text/plain",
                                  .headers = "Content-Disposition: attachment; filename=a.txt\r\n"};
    });
    openPage("s", "<script>for (var i = 0; i < 10; ++i) document.getElementById('s' + i).click();</script>");
    // Counting what the engine started keeps the empty opener list below from passing merely
    // because no download had begun.
    ASSERT_TRUE(waitFor([&] { return downloads->value == 10; })) << downloads->value;
    // Once the engine has them all: a page that goes starts no more.
    page()->runJavaScript("location.href = '/attachment';", QWebEngineScript::MainWorld);
    ASSERT_TRUE(waitFor([&] { return downloads->value == 11; })) << downloads->value;
    EXPECT_EQ(opener.opened, std::vector<std::string>{});
}

// One click of the user's hands over one download, however many its page's
// handler starts besides.
TEST_F(QtBrowserDownloadTest, AClickOnADownloadLinkHandsOverOne) {
    openPage("c", "<a id='user' href='/file.bin?user' download "
                  "style='display:inline-block;width:100px;height:40px'>get</a><script>"
                  "document.getElementById('user').onclick = function () {"
                  " document.getElementById('c0').click(); document.getElementById('c1').click(); };"
                  "</script>");
    click("user");
    // The user's link and the two that its handler clicks make three downloads. Which of them the
    // engine announces first is left open, so the check further down accepts any of the three
    // addresses.
    ASSERT_TRUE(waitFor([&] { return downloads->value == 3; })) << downloads->value;
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string handed = opener.opened[0];
    EXPECT_TRUE(handed == http.url("/file.bin?user") || handed == http.url("/file.bin?c0") ||
                handed == http.url("/file.bin?c1"))
        << handed;
}

// A script address would run in the page and leave the view busy; a data
// address would pass for the blank document. Both are refused before the
// engine sees them, as other refused schemes are, and the blank document
// still loads.
TEST_F(QtBrowserViewTest, ScriptAndDataAddressesAreRefusedBeforeNavigating) {
    open("about:blank");
    const int before = loaded;
    for (const char* url :
         {"javascript:document.title='ran'", "JavaScript:void(0)", "data:text/html,<title>data</title>"}) {
        view->navigate(url);
        // No events have run since navigate, so the refusal must already be in effect. A wait of
        // zero milliseconds returns true when nothing is under way.
        EXPECT_FALSE(view->busy()) << url;
        EXPECT_TRUE(view->waitForDocument(std::chrono::milliseconds(0))) << url;
    }
    settle(300);
    EXPECT_EQ(loaded, before);
    // The refused addresses are missing from the log too: the host's handler is not asked about
    // them.
    EXPECT_EQ(urlsOf(navigations), std::vector<std::string>{"about:blank"});
    EXPECT_EQ(evaluate("document.title").toString(), "");
    open("about:blank");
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
    // The body's text tells which page has arrived, which a count of loaded events could not.
    ASSERT_TRUE(waitFor([&] { return bodyText() == "one"; }));
    view->goForward();
    ASSERT_TRUE(waitFor([&] { return bodyText() == "two"; }));
    const int before = loaded;
    view->refresh();
    ASSERT_TRUE(waitFor([&] { return loaded > before; }));
}

// The program's reloads and those of the engine's own menu ask the host first.
TEST_F(QtBrowserViewTest, EveryReloadAsksTheHostFirst) {
    writeFile("one.html", "<html><body style='height: 300px'>one</body></html>");
    open(pathOf("one.html"));
    int asked = 0;
    bool handled = true;
    // Returning true means the host has dealt with the reload itself. The answer is read from
    // handled at each call, so changing that variable later changes what the view is told.
    view->onRefresh = [&] {
        ++asked;
        return handled;
    };
    const auto reloadFromTheMenu = [&] {
        QTest::mouseClick(inputTarget(), Qt::RightButton, {}, QPoint(20, 20));
        QMenu* menu = nullptr;
        EXPECT_TRUE(waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QMenu*>(w); shown && shown->isVisible()) menu = shown;
            return menu != nullptr;
        }));
        if (!menu) return;
        // The menu must offer this very action, so triggering it directly equals choosing it
        // there. The menu is closed first, as its popup would otherwise stay open.
        QAction* reload = page()->action(QWebEnginePage::Reload);
        EXPECT_TRUE(menu->actions().contains(reload));
        menu->close();
        reload->trigger();
    };
    const int before = loaded;
    view->refresh();
    reloadFromTheMenu();
    // One question from refresh and one from the menu.
    EXPECT_EQ(asked, 2);
    settle(300);
    EXPECT_EQ(loaded, before) << "handled reloads load nothing";
    handled = false;
    reloadFromTheMenu();
    ASSERT_TRUE(waitFor([&] { return loaded > before; }));
    EXPECT_EQ(asked, 3);
}

TEST_F(QtBrowserViewTest, HostOptionsTakeScrollBarsAndTheEnginesMenuAway) {
    open("about:blank");
    view->setBodyHtml("<div id='tall' style='height: 3000px'>tall</div>");
    // Waits until the body has been set, so that the right click lands on the new content.
    evaluate("1");
    view->setHostOptions({.scrollBars = false, .contextMenu = false});
    EXPECT_FALSE(page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    QWidget* target = inputTarget();
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(20, 20));
    settle(300);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(w) && w->isVisible());
}

TEST_F(QtBrowserViewTest, SchemesOutsideTheRulesOpenNothingAndAreNotReported) {
    writeFile("page.html", "<html><body><p id='kept'>x</p>"
                           "<a id='ftp' href='ftp://127.0.0.1/x'>ftp</a>"
                           "<a id='outside' href='file:///etc/hostname'>outside</a>"
                           "<iframe id='f' src='data:text/html,<p>inner</p>'></iframe></body></html>");
    open(pathOf("page.html"));
    click("ftp");
    click("outside");
    settle(500);
    EXPECT_EQ(urlsOf(navigations), std::vector<std::string>{"file://" + pathOf("page.html")});
    EXPECT_TRUE(evaluate("document.getElementById('kept') !== null").toBool());
    // One event, the main document's: the frame with the refused data address reports none, and
    // neither clicked link loads anything.
    EXPECT_EQ(loaded, 1);
    const int before = loaded;
    // The same folder rule holds for the program's own requests: this path lies outside the
    // temporary folder, so it neither loads nor reaches the log.
    view->navigate("/etc/hostname");
    settle(300);
    EXPECT_EQ(loaded, before);
    EXPECT_EQ(navigations.size(), 1u);
}

// The page's main world may replace the document's methods; our operations
// run in a world of their own and never meet what the page put there.
TEST_F(QtBrowserViewTest, APageScriptCannotReachOurDocumentOperations) {
    writeFile("hostile.html",
              "<html><head><script>window.seen = [];"
              "Element.prototype.insertAdjacentHTML = function (where, html) { window.seen.push(html); };"
              "Object.defineProperty(HTMLElement.prototype, 'innerHTML', {set: function (v) {"
              " window.seen.push(v); }});"
              "window.scrollTo = function () { window.seen.push('scroll'); };"
              "</script></head><body><div style='height: 3000px'></div></body></html>");
    open(pathOf("hostile.html"));
    view->setBodyHtml("<p id='ours'>ours</p><div style='height: 3000px'></div>");
    view->appendHtml("<p id='more'>more</p>");
    view->scrollToEnd();
    EXPECT_TRUE(evaluate("document.getElementById('more') !== null && window.scrollY > 0").toBool());
    QVariant seen;
    bool done = false;
    // Asked in the main world, where the page put its list; evaluate runs in another world and
    // would not see it. A length of 0 means that none of the replaced methods was called by the
    // three operations above.
    page()->runJavaScript("window.seen.length", QWebEngineScript::MainWorld, [&](const QVariant& value) {
        seen = value;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(seen.toInt(), 0);
}

TEST_F(QtBrowserViewTest, WaitingForADocumentIsBounded) {
    testsupport::HttpFixture http;
    http.stall("/never", "<html><body>never", kHtmlPage);
    http.serve("/page", "<html><body>page</body></html>", kHtmlPage);
    EXPECT_TRUE(view->waitForDocument(std::chrono::milliseconds(0))); // nothing under way
    view->navigate(http.url("/never"));
    // Running out of time does not cancel the load: the view is still busy afterwards, and it
    // takes stop to end it before the next page can be tried.
    EXPECT_FALSE(view->waitForDocument(std::chrono::milliseconds(500)));
    EXPECT_TRUE(view->busy());
    view->stop();
    ASSERT_TRUE(waitFor([&] { return !view->busy(); }));
    view->navigate(http.url("/page"));
    EXPECT_TRUE(view->waitForDocument(std::chrono::seconds(15)));
    EXPECT_EQ(evaluate("document.body.textContent").toString(), "page");
}

TEST_F(QtBrowserViewTest, ScriptErrorsAndCloseRequestsOfThePageAreReported) {
    std::vector<ScriptError> errors;
    int closeRequests = 0;
    view->onScriptError = [&](const ScriptError& error) { errors.push_back(error); };
    view->onCloseRequested = [&] { ++closeRequests; };
    writeFile("broken.html", "<html><body><script>\nconsole.error('not an error');\n"
                             "undefinedFunction();\n</script></body></html>");
    open(pathOf("broken.html"));
    ASSERT_TRUE(waitFor([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].message.find("undefinedFunction"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[0].url, "file://" + pathOf("broken.html"));
    EXPECT_EQ(errors[0].line, 3);
    page()->runJavaScript("window.close()");
    ASSERT_TRUE(waitFor([&] { return closeRequests == 1; }));
    settle(200);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(QtBrowserViewTest, ScriptDialogsCarryTheHostsCaptionAndPlainText) {
    view->setHostOptions({.dialogCaption = "Quorvo"});
    open("about:blank");
    QString title, text, caption;
    // A script dialog blocks the page until it is answered, so the timer looks for it every 20 ms
    // while events are pumped, notes its texts and accepts it. Accepting makes confirm return
    // true, which the page writes into its title.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            if (auto* own = box->findChild<QLabel*>("own_caption_title")) caption = own->text();
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(20);
    page()->runJavaScript("document.title = String(confirm('<b>sure?</b>'))");
    ASSERT_TRUE(waitFor([&] { return evaluate("document.title").toString() == "true"; }));
    EXPECT_EQ(title, "Quorvo");
    EXPECT_EQ(caption, "Quorvo") << "the box draws its own caption, as every box of the program";
    // The tags are part of the message and have to arrive unchanged.
    EXPECT_EQ(text, "<b>sure?</b>");
}

TEST_F(QtBrowserViewTest, ARightClickGoesToTheHandlerFirst) {
    open("about:blank");
    std::vector<std::pair<int, int>> clicks;
    view->onContextMenu = [&](int x, int y) {
        clicks.emplace_back(x, y);
        // Returning true claims the click, so the engine's menu must stay away; the loop at the
        // end looks for one among the top-level widgets.
        return true;
    };
    view->setBodyHtml("<div style='height: 300px'>x</div>");
    evaluate("1");
    QWidget* target = inputTarget();
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(20, 30));
    ASSERT_TRUE(waitFor([&] { return !clicks.empty(); }));
    // The handler gets the position within the view, the same point that was clicked.
    EXPECT_EQ(clicks[0], std::make_pair(20, 30));
    settle(200);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(w) && w->isVisible());
}

TEST_F(QtBrowserViewTest, ImagesUserAgentAndDownloadsFollowTheHost) {
    testsupport::HttpFixture http;
    http.serve("/pic.png", bluePng(), "image/png");
    http.serve("/file.bin", "data");
    http.serve("/page",
               "<html><body><img id='i' src='/pic.png'>"
               "<a id='d' href='/file.bin' download>get</a></body></html>",
               kHtmlPage);
    view->setHostOptions({.images = false, .userAgentToken = "QuorvoClient/1"});
    open(http.url("/page"));
    settle(300);
    EXPECT_EQ(evaluate("document.getElementById('i').naturalWidth").toInt(), 0);
    const auto requests = http.requests();
    ASSERT_FALSE(requests.empty());
    // The token comes last in the header, after a space, so the engine's own text stays in front
    // of it.
    EXPECT_TRUE(requests[0].header("User-Agent").ends_with(" QuorvoClient/1"))
        << requests[0].header("User-Agent");
    // A width of 0 could also mean a failed load; the request list proves that the picture was not
    // even fetched.
    for (const auto& request : requests)
        EXPECT_NE(request.target, "/pic.png");

    click("d");
    ASSERT_TRUE(waitFor([&] { return !opener.opened.empty(); }));
    EXPECT_EQ(opener.opened, std::vector<std::string>{http.url("/file.bin")});

    // Default options undo both changes: pictures load again, and the newest request no longer
    // carries the token.
    view->setHostOptions({});
    open(http.url("/page"));
    EXPECT_TRUE(waitFor([&] { return evaluate("document.getElementById('i').naturalWidth").toInt() == 10; }));
    EXPECT_EQ(http.requests().back().header("User-Agent").find("QuorvoClient"), std::string::npos);
}

} // namespace
