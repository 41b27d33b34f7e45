/*
 * Prepares a connected, loaded chat page and gives tests several ways to look at what it does.
 * SetUp points the settings at loopback servers, connects, builds the form and returns once the
 * page carries its font size. A test then usually lists a visitor with show() and acts on the
 * panel. Results are read from the page by script, from the frames that reached the server, or
 * from the lists that the recording helpers keep.
 */
#pragma once

// The chat panel on a form of its own, with its visitor manager and trees,
// a real browser view, the data modules against the fake message server,
// and tools that record what the panel asks of them.

#include "client/chat/TfrmChatPage.h"
#include "client/core/CfgKeys.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/controls/PageControl.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserControl.h"
#include "skin/controls/TskSkinTreeView.h"

#include "tests/client/forms/ClientFixture.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A test sets the answers before it acts and reads the recorded pages and calls afterwards, in the
// order in which they were made. Left alone, the optional answers mean that nothing was chosen.
struct RecordingChatTools : client::IChatPageTools {
    struct Page {
        std::string path;
        int bh = 0;
        std::string title;
        bool operator==(const Page&) const = default;
    };
    std::vector<Page> pages;
    std::optional<std::string> phrase;
    std::optional<int> face;
    client::ColleagueChoice colleague;
    bool busy = false;
    std::vector<std::string> calls;

    void OpenServicePage(const std::string& path, int bh, const std::string& title) override {
        pages.push_back({path, bh, title});
    }
    std::optional<std::string> ChoosePhrase() override { return phrase; }
    std::optional<int> ChooseFace() override { return face; }
    client::ColleagueChoice ChooseColleague() override { return colleague; }
    bool CallBusy() override { return busy; }
    void StartCall(const std::string& visitorID) override { calls.push_back(visitorID); }
    // Has no field to set: a capture asked for through these tools gives no file.
    std::optional<std::filesystem::path> CaptureScreen() override { return std::nullopt; }
};

// Only "bob" has a name that differs from the ID; any other ID, such as "carol", comes back
// unchanged. A test can so tell whether the name or the raw ID was shown.
struct ColleagueNames : client::IUserNames {
    std::string GetUserName(const std::string& userID) override { return userID == "bob" ? "Bob" : userID; }
};

class ChatPageFixture : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        client::SessionUser.EprID = "acme";
        client::SessionUser.UserID = "alice";
        // Faces and uploads go to the loopback server.
        const std::string host = http.url("").substr(std::string("http://").size());
        set(client::cfg::ChatHost, host);
        set(client::cfg::WebHost, host);
        context().dm.Api().setServer("127.0.0.1", server.port());
        // A fatal failure in SetUp keeps the test body from running, so no test starts without a
        // connection.
        ASSERT_EQ(context().dm.Api().connect(), 0);

        form = new platform::ui::Form(nullptr);
        form->setBounds(0, 0, 760, 600);
        auto* pages = new platform::controls::PageControl(form);
        pages->setParent(form);
        pages->setAlign(platform::ui::Align::Client);
        sheet = new platform::controls::TabSheet(form);
        sheet->setPageControl(pages);
        visitorTree = new skin::TskSkinTreeView(form);
        chatingTree = new skin::TskSkinTreeView(form);
        client::ChatPageServices services{
            opener, fileDialogs,
            [this](platform::ui::WinControl& parent) -> platform::web::BrowserView& {
                // Runs when the panel asks for its view, and keeps the control so that the fixture
                // can reach the page. It must have run before the wait for the document below uses
                // the browser pointer.
                browser = new platform::web::BrowserControl(&parent, dir, opener);
                browser->setParent(&parent);
                browser->setAlign(platform::ui::Align::Client);
                return browser->view();
            },
            names, &tools};
        // Panel and manager need each other: the manager takes the panel in its constructor, so
        // the panel is built first and is handed the manager afterwards.
        panel = new client::TfrmChatPage(form, *sheet, context(), services);
        manager = std::make_unique<client::TVisitorManager>(*visitorTree, *panel, *chatingTree, names);
        panel->SetVisitorManager(manager.get());
        form->show();
        ASSERT_TRUE(browser->view().waitForDocument(std::chrono::seconds(20)));
        // The panel has taken the document once the font size is set.
        ASSERT_TRUE(platform::ui::testing::waitUntil(
            [&] { return evaluate("document.body.style.fontSize").toString() == "12px"; }, 10000));
    }
    // The manager goes first, since it was built on the trees and the panel that stand on the
    // form. The raw pointers to these must not be used after this.
    void closeForms() override {
        manager.reset();
        delete form;
        form = nullptr;
    }

    // A listed visitor, shown in the panel.
    client::TVisitor& show(const std::string& id, std::int32_t status = client::vsBrowsing) {
        // Can be called again for a listed visitor. The new record is then dropped unused, and the
        // listed one keeps its fields except the status, which is set on every call.
        auto record = std::make_unique<client::TVisitor>();
        record->VisitorID = id;
        record->IP = "10.0.0.1";
        record->Address = "Here";
        record->VisitCount = 3;
        if (!manager->IsVisitorKnown(id)) EXPECT_TRUE(manager->AddVisitor(record));
        client::TVisitor& visitor = *manager->FindVisitor(id);
        visitor.Status = status;
        panel->ShowVisitor(&visitor);
        return visitor;
    }

    QWebEngineView* webView() { return platform::ui::clientWidgetOf(*browser)->findChild<QWebEngineView*>(); }
    // Runs a script of the test in the view, after whatever the panel asked of it.
    QVariant evaluate(const std::string& script) {
        // The script's answer comes through a callback, so the wait keeps the event loop turning
        // until it has arrived. ApplicationWorld shares the document with the page but not its
        // script variables: elements can be queried, the page's own globals cannot.
        QVariant result;
        bool done = false;
        webView()->page()->runJavaScript(QString::fromStdString(script), QWebEngineScript::ApplicationWorld,
                                         [&](const QVariant& value) {
                                             result = value;
                                             done = true;
                                         });
        EXPECT_TRUE(platform::ui::testing::waitUntil([&] { return done; }, 10000)) << script;
        return result;
    }
    // The selector is placed between single quotes in the script, so it must not contain any
    // itself; attribute values take double quotes.
    int count(const std::string& selector) {
        return evaluate("document.querySelectorAll('" + selector + "').length").toInt();
    }
    // The fields of a frame body, read as `layout` says: s a string, i an int32.
    static std::vector<std::string> fields(const fixture::ClientFrame& frame, std::string_view layout) {
        // Numbers are big-endian, and a string is its length as an int32 followed by its bytes.
        // With the layout "si", the bytes 0 0 0 2 'h' 'i' 0 0 0 7 give "hi" and "7". Bytes beyond
        // the layout are ignored.
        std::vector<std::string> result;
        std::size_t at = 0;
        const auto int32 = [&] {
            std::uint32_t value = 0;
            for (int i = 0; i < 4 && at < frame.body.size(); ++i)
                value = (value << 8) | frame.body[at++];
            return static_cast<std::int32_t>(value);
        };
        for (char kind : layout) {
            // Read for both kinds: for an i this is the value itself, for an s the length of the
            // text that follows.
            const std::int32_t value = int32();
            if (kind == 'i') {
                result.push_back(std::to_string(value));
                continue;
            }
            // A length that reaches past the end of the body is cut to what is there, so a short
            // frame gives a shorter string.
            const std::size_t end = std::min(frame.body.size(), at + static_cast<std::size_t>(value));
            result.emplace_back(frame.body.begin() + static_cast<std::ptrdiff_t>(at),
                                frame.body.begin() + static_cast<std::ptrdiff_t>(end));
            at = end;
        }
        return result;
    }
    // Counts from 0, so the default asks for the first frame of the command. If none comes, the
    // test is marked as failed but goes on with an empty list; check the size before indexing.
    std::vector<std::string> nextFrame(std::int32_t command, std::string_view layout, std::size_t nth = 0) {
        const auto frame = server.waitForFrame(command, nth);
        EXPECT_TRUE(frame) << "no frame " << command << " #" << nth;
        return frame ? fields(*frame, layout) : std::vector<std::string>{};
    }

    testsupport::HttpFixture http;
    platform::launch::RecordingUrlOpener opener;
    platform::dialogs::ScriptedFileDialogs fileDialogs;
    ColleagueNames names;
    RecordingChatTools tools;
    platform::ui::Form* form = nullptr;
    platform::controls::TabSheet* sheet = nullptr;
    skin::TskSkinTreeView* visitorTree = nullptr;
    skin::TskSkinTreeView* chatingTree = nullptr;
    platform::web::BrowserControl* browser = nullptr;
    client::TfrmChatPage* panel = nullptr;
    std::unique_ptr<client::TVisitorManager> manager;
};
