// The map window over the program's own map page and the voice-call window,
// with the real browser engine.

#include "ChatPanelStandIn.h"

#include "client/chat/Call.h"
#include "client/chat/CallTexts.h"
#include "client/chat/ChatPageTexts.h"
#include "client/chat/Map.h"
#include "client/visitors/ChatHtml.h"

#include "platform/controls/Edit.h"
#include "platform/text/Gbk.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserControl.h"
#include "tests/client/forms/ClientFixture.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/screenshots/Screenshots.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <QDeadlineTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>

using platform::ui::testing::waitUntil;
namespace texts = client::texts;

namespace {

// The frame command for a chat message; the call test waits for a frame of this number at the
// server.
constexpr std::int32_t kMessage = 5;

// The two windows are owned differently: the map comes from GetMapForm as a reference to a shared
// window and is deleted by hand, while the call window and its panel are owned through unique_ptr.
class MapCallTest : public ClientFixture {
protected:
    // The base SetUp runs first because the page is copied into dir. The session ids set here come
    // back in the call page's address as eId and fUser.
    void SetUp() override {
        ClientFixture::SetUp();
        std::filesystem::copy_file(QUORVO_MAP_PAGE, dir / "map.htm");
        client::SessionUser.EprID = "acme";
        client::SessionUser.UserID = "alice";
    }
    // The call window was built with a reference to the panel, so it goes before the panel does.
    // Setting map to null makes a second run harmless, and deleting a null map is fine for tests
    // that never opened one.
    void closeForms() override {
        delete map;
        map = nullptr;
        call.reset();
        panel.reset();
    }

    // The page's own script world.
    QVariant evaluate(platform::web::BrowserControl& browser, const QString& script) {
        // findChild looks only at descendants, so when the client widget is itself the web view
        // the search finds nothing and the next line casts the widget instead.
        auto* view = platform::ui::clientWidgetOf(browser)->findChild<QWebEngineView*>();
        if (!view) view = qobject_cast<QWebEngineView*>(platform::ui::clientWidgetOf(browser));
        EXPECT_NE(view, nullptr);
        QVariant result;
        bool done = false;
        // The engine answers through a callback some time later, so the locals are filled in by
        // reference while waitUntil waits for done. MainWorld is needed to see what the page's own
        // scripts see.
        view->page()->runJavaScript(script, QWebEngineScript::MainWorld, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(waitUntil([&] { return done; }, 15000)) << script.toStdString();
        return result;
    }
    // The wait's condition is always false, so it runs for its full 500 before the picture is
    // taken.
    void shoot(platform::ui::Form& form, const std::string& name) {
        waitUntil([] { return false; }, 500); // let the page paint
        platform::ui::testing::saveShot(form.grabImage(), name);
    }
    // textContent gives the text without markup, so a tag shown as text can be told from a tag
    // that became an element. An invalid result turns into an empty string, which lets a test poll
    // before the page is filled.
    QString text(const char* id) {
        return evaluate(*map->WB, QString("document.getElementById('%1').textContent").arg(id)).toString();
    }

    // Both windows receive this by reference. It is declared ahead of panel and call and so is
    // destroyed after them.
    platform::launch::RecordingUrlOpener opener;
    client::TfrmMap* map = nullptr;
    std::unique_ptr<ChatPanelStandIn> panel;
    std::unique_ptr<client::TfrmCall> call;
};

// 北京 "海淀" </script><script>document.title='x'</script>
const std::string kAddress =
    "\xB1\xB1\xBE\xA9 \"\xBA\xA3\xB5\xED\" </script><script>document.title='x'</script>";

// The main window places the map before its first showing; the window
// opens right there, not where the map would choose.
TEST_F(MapCallTest, TheMapOpensWhereItWasPlaced) {
    map = &client::GetMapForm(context(), opener);
    // Only the position is set, the size being passed back unchanged. It must come before show(),
    // since the test is about the first showing.
    map->setBounds(260, 130, map->width(), map->height());
    map->show();
    app->processMessages();
    // The real widget is asked as well as the form: left() and top() alone could repeat the
    // requested numbers while the window stood elsewhere.
    EXPECT_EQ(platform::ui::widgetOf(*map)->geometry().topLeft(), QPoint(260, 130));
    EXPECT_EQ(map->left(), 260);
    EXPECT_EQ(map->top(), 130);
}

// Both arguments carry markup that would change the page's title if it ran. The address must
// appear literally, while the info keeps its line breaks and loses its other tags.
TEST_F(MapCallTest, TheMapPageGetsAddressAndInfoAsData) {
    map = &client::GetMapForm(context(), opener);
    EXPECT_EQ(&client::GetMapForm(context(), opener), map) << "one map window for the run";
    map->show();
    // Asked before the page is there: shown once it is.
    map->ShowAddress("  " + kAddress + "  ",
                     "Visitor 1<br/>\xC1\xF5<b>x</b><br/><img src=x onerror=\"document.title='y'\">");
    ASSERT_TRUE(waitUntil([&] { return text("address") != ""; }, 15000));
    // The two spaces on either side are trimmed, but the quotes and script tags inside remain as
    // plain characters.
    EXPECT_EQ(text("address").toStdString(), platform::text::gbkToUtf8(kAddress));
    // Each br becomes a newline, the b tags leave their content behind, and the img leaves
    // nothing: one GBK character followed by "x" stands on the second line.
    EXPECT_EQ(text("info").toStdString(), "Visitor 1\n\xE5\x88\x98x\n");
    // A script in the address would have made the title "x", and the image's onerror in the info
    // would have made it "y". The page's own title shows that neither happened.
    EXPECT_EQ(evaluate(*map->WB, "document.title").toString().toStdString(),
              platform::text::gbkToUtf8("\xB5\xD8\xCD\xBC\xB6\xA8\xCE\xBB"))
        << "no script of the arguments ran";
    // The address is percent-encoded as a whole, so its quotes, spaces and angle brackets stay
    // inside the query value.
    EXPECT_EQ(evaluate(*map->WB, "document.getElementById('search').href").toString().toStdString(),
              "https://www.openstreetmap.org/search?query=" +
                  QUrl::toPercentEncoding(QString::fromStdString(platform::text::gbkToUtf8(kAddress)))
                      .toStdString());

    // "定位" with an empty address leaves the page as it is.
    map->edtAddr->setText("   ");
    map->btnLocateClick();
    map->edtAddr->setText("Shanghai");
    map->btnLocateClick();
    ASSERT_TRUE(waitUntil([&] { return text("address") == "Shanghai"; }, 15000));
    // Locating by hand supplies no separate info, so the address is shown in the info field too.
    EXPECT_EQ(text("info"), "Shanghai");
    shoot(*map, "map");
}

TEST_F(MapCallTest, ACallOpensTheCallPageAndClosingItEndsTheCall) {
    set(client::cfg::ChatHost, "chat.example");
    // The call's end is sent to the visitor as a message, so the API needs a live connection to
    // the fake server; connect() returns 0 on success.
    context().dm.Api().setServer("127.0.0.1", server.port());
    ASSERT_EQ(context().dm.Api().connect(), 0);
    panel = std::make_unique<ChatPanelStandIn>(*app, context().dm.Api());
    call = std::make_unique<client::TfrmCall>(app, context(), *panel, opener);
    EXPECT_FALSE(call->IsBusy());

    // Closing without a call tells nobody.
    call->show();
    call->close();
    EXPECT_FALSE(call->visible());
    EXPECT_TRUE(panel->transcript.empty());

    // The visitor id is encoded before it enters the query: "v 1&x=2" becomes "v%201%26x%3D2", so
    // its ampersand cannot start another parameter.
    EXPECT_EQ(client::CallPageURL("acme", "alice", "v 1&x=2"),
              "http://chat.example/chat/clientCall.htm?eId=acme&fUser=alice&tUser=v%201%26x%3D2");
    // The window was hidden by the close above; StartCall has to bring it back without a show()
    // from the caller.
    call->StartCall("visitor-7");
    shoot(*call, "call");
    EXPECT_TRUE(call->IsBusy());
    EXPECT_EQ(call->CallVisitorID(), "visitor-7");
    EXPECT_TRUE(call->visible());

    call->close();
    EXPECT_FALSE(call->visible()) << "only hidden";
    EXPECT_FALSE(call->IsBusy());
    EXPECT_EQ(call->CallVisitorID(), "");
    // A count of one also proves that starting the call wrote nothing. It is an ASSERT because the
    // next check indexes the entry.
    ASSERT_EQ(panel->transcript.size(), 1u);
    EXPECT_EQ(panel->transcript[0],
              std::make_pair(std::string("visitor-7"), std::string(texts::call::kCallEnded)));
    auto frame = server.waitForFrame(kMessage);
    ASSERT_TRUE(frame);
    const SentMessage sent = ReadMessageFrame(*frame);
    EXPECT_EQ(sent.destId, "visitor-7");
    EXPECT_EQ(sent.msg, texts::call::kCallEnded);
    // The frame's type and the transcript's kind are separate numbers for the same event: 3 goes
    // to the visitor, 2 to the panel.
    EXPECT_EQ(sent.type, 3);
    EXPECT_EQ(panel->kinds, std::vector<std::int32_t>{2});

    // A call whose end could not be told says so, in red.
    call->StartCall("visitor-8");
    // The connection is cut while the call is open, so the closing message has no way out.
    context().dm.Api().disconnect();
    call->close();
    // One close adds one entry, from 1 to 2: the failure notice takes the place of the call-ended
    // text and does not follow it.
    ASSERT_EQ(panel->transcript.size(), 2u);
    EXPECT_EQ(panel->transcript[1],
              std::make_pair(std::string("visitor-8"), std::string(texts::chatpage::kNotSent)));
    EXPECT_EQ(panel->kinds[1], client::ckWarning);
}

// Under an X server: a click on the main window leaves the map and call
// windows above it, where the window manager keeps stay-on-top windows.
TEST_F(MapCallTest, TheMapAndCallWindowsStayAboveTheMainWindow) {
    // Where no X input can be opened the test ends here and passes without checking anything.
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    auto windows = testing_x::XWindows::open();
    ASSERT_TRUE(windows);
    platform::ui::Form main(nullptr);
    // The main window spans 900 by 900 from the corner, so the map at (400, 300) and the call
    // window at (700, 0) both start over it, and a raise would cover them.
    main.setBounds(0, 0, 900, 900);
    main.show();
    panel = std::make_unique<ChatPanelStandIn>(*app, context().dm.Api());
    call = std::make_unique<client::TfrmCall>(app, context(), *panel, opener);
    map = &client::GetMapForm(context(), opener);
    // Away from the point clicked on the main window.
    map->setBounds(400, 300, map->width(), map->height());
    call->setBounds(700, 0, call->width(), call->height());
    const std::vector<platform::ui::Form*> onTop{map, call.get()};
    for (platform::ui::Form* form : onTop) {
        form->show();
        ASSERT_TRUE(platform::ui::testing::waitUntilExposed(*form));
    }

    const platform::ui::Point free = main.clientToScreen({20, 20});
    input->click(free.x, free.y);
    // Activation proves that the click has arrived; checking the stacking earlier could pass
    // before the main window had a chance to rise.
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(main));
    const auto idOf = [](platform::ui::Form& form) { return platform::ui::widgetOf(form)->winId(); };
    // A window's level is its index in the stacking list, where a higher index means nearer the
    // top. The list is read afresh on each poll because the window manager restacks in its own
    // time.
    const auto level = [&](platform::ui::Form& form) {
        const auto stack = windows->stacking();
        return std::find(stack.begin(), stack.end(), idOf(form)) - stack.begin();
    };
    EXPECT_TRUE(waitUntil([&] { return level(*map) > level(main) && level(*call) > level(main); }))
        << "the main window came above";
    for (platform::ui::Form* form : onTop) {
        // The order alone could be right by chance, so the stay-on-top state is looked up on each
        // window as well.
        const auto states = windows->states(idOf(*form));
        EXPECT_NE(std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE"), states.end())
            << form->name();
    }
}

} // namespace
