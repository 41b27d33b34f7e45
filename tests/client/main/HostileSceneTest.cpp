// The main window with the layer's own message boxes and hints against the
// fake message server, pushed frames a hostile server or visitor would send:
// markup in every name and ID the window shows, case twins and duplicates,
// empty and over-long fields, a small message the HTML parser blows up and
// small ones nested far deeper than any message.
// Every box is answered. The sanitizer build reports any bad read; a watch
// thread checks that the window thread answers a round trip within 5 s all
// along; and each text shown, read through the layer, is the text sent.

#include "MainWindowFixture.h"

#include "client/chat/TfrmChatPage.h"
#include "client/main/VisitorSide.h"
#include "client/main/VisitorTexts.h"
#include "client/text/ChatText.h"
#include "client/text/HtmlEscape.h"
#include "client/visitors/TVisitorManager.h"

#include "api/wire/Commands.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ui/HintDisplay.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/controls/TskSkinTreeView.h"
#include "tests/client/visitors/NoticeClicks.h"
#include "tests/support/fake_message_server/BodyBuilder.h"
#include "tests/support/hostile_markup/HostileMarkup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

using fixture::BodyBuilder;
using platform::controls::TreeNode;
using platform::dialogs::MessageAnswer;
using platform::dialogs::MessageBox;

const std::string kBig = "<b><font color=red size=7>BIG</font></b>";
const std::string kScript = "<script>alert(1)</script><img src=x onerror=alert(1)>&amp;";
const std::string kLong = [] {
    std::string s;
    for (int i = 0; i < 1000; ++i)
        s += "<i>long</i>";
    return s;
}();
// Nested far deeper than the budget: 500 table cells, and the most the tag
// budget lets through.
const std::string kNestedMessages[] = {fixture::nestedMarkup("<table><td>", 500),
                                       fixture::nestedMarkup("<table><td>", fixture::kMostNestedTableCells)};

// The layer's boxes, each recorded as the window asks for it.
struct ShownBoxes : platform::dialogs::MessageBoxes {
    platform::dialogs::QtMessageBoxes real;
    std::vector<MessageBox> shown;
    MessageAnswer show(const MessageBox& box) override {
        shown.push_back(box);
        return real.show(box);
    }
};

// The layer's hints, each recorded as the controller shows it.
struct ShownHints : platform::ui::HintDisplay {
    explicit ShownHints(std::vector<std::string>& shown) : shown_(shown) {}
    void show(const std::string& text, platform::ui::Point cursor) override {
        shown_.push_back(text);
        real_.show(text, cursor);
    }
    void hide() override { real_.hide(); }

private:
    std::vector<std::string>& shown_;
    platform::ui::QtHintDisplay real_;
};

// Answers every box with its accepting button as soon as it shows.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            for (auto button : {QMessageBox::Ok, QMessageBox::Yes})
                if (QAbstractButton* accept = box->button(button)) return accept->click();
        });
        poll_.start(5);
    }

private:
    QTimer poll_;
};

// Posts to the window thread over and over and keeps the longest wait for
// the answer.
class WindowThreadWatch {
public:
    explicit WindowThreadWatch(platform::ui::Application& app) : thread_([this, &app] { run(app); }) {}
    ~WindowThreadWatch() {
        stopping_ = true;
        thread_.join();
    }
    std::chrono::milliseconds longest() const { return std::chrono::milliseconds(longestMs_.load()); }

private:
    void run(platform::ui::Application& app) {
        while (!stopping_) {
            auto answered = std::make_shared<std::atomic<bool>>(false);
            const auto start = std::chrono::steady_clock::now();
            app.post([answered] { *answered = true; });
            while (!*answered && !stopping_ && std::chrono::steady_clock::now() - start < 6s)
                std::this_thread::sleep_for(1ms);
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            if (waited.count() > longestMs_) longestMs_ = waited.count();
            std::this_thread::sleep_for(20ms);
        }
    }

    std::atomic<bool> stopping_ = false;
    std::atomic<long> longestMs_ = 0;
    std::thread thread_;
};

struct Colleague {
    std::string id, name;
    std::int32_t online;
};

struct Visitor {
    std::string id, name, ip, address, toURL, title;
};

class HostileSceneTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        formBoxes = &shownBoxes;
        app->hints().setDisplay(std::make_unique<ShownHints>(hints));
        client::TextTipsOn = true;
        answerer = std::make_unique<BoxAnswerer>();
        watch = std::make_unique<WindowThreadWatch>(*app);
    }
    void TearDown() override {
        watch.reset();
        answerer.reset();
        app->hints().setDisplay(std::make_unique<platform::ui::QtHintDisplay>());
        MainWindowFixture::TearDown();
    }

    client::TVisitorManager& manager() { return *main().visitors->Visitors; }

    // Pushes the frame and waits until the window has handled it: a marker
    // colleague coming online after it shows.
    void push(std::int32_t command, const fixture::Bytes& body) {
        server.push(command, body);
        const std::string marker = "marker-" + std::to_string(++markers_);
        server.push(api::CMD_USER_LOGIN, BodyBuilder().str(marker).str(marker).bytes());
        ASSERT_TRUE(platform::ui::testing::waitUntil(
            [&] { return main().colleagues->FindUserNode(marker) != nullptr; }, 10000))
            << "the window never handled frame " << command;
    }
    void pushColleagues(const std::vector<Colleague>& colleagues) {
        BodyBuilder body;
        body.i32(static_cast<std::int32_t>(colleagues.size()));
        for (const Colleague& c : colleagues)
            body.str(c.id).str(c.name).i32(c.online);
        push(api::CMD_LOAD_USER, body.bytes());
    }
    void pushVisitor(const Visitor& v) {
        push(api::CMD_VISITOR_LOGIN, BodyBuilder()
                                         .str(v.id)
                                         .str(v.name)
                                         .str(v.ip)
                                         .str(v.address)
                                         .str("")
                                         .str(v.toURL)
                                         .str("")
                                         .str("2026-12-13 09:00:00")
                                         .str("")
                                         .str(v.title)
                                         .i32(1)
                                         .bytes());
    }
    void pushMessage(const std::string& from, const std::string& text, std::int32_t type) {
        push(api::CMD_MSG, BodyBuilder().str(kEprId).str(from).str(kUserId).str(text).i32(type).bytes());
    }

    std::vector<std::string> colleagueTexts() {
        std::vector<std::string> texts;
        for (TreeNode* node : main().colleagues->tvUserList->nodes())
            if (node->level() > 0 && !node->text().starts_with("marker-")) texts.push_back(node->text());
        return texts;
    }
    void clickVisitor(const std::string& id) {
        skin::TskSkinTreeView& tree = *main().tvVisitorList;
        TreeNode* node = manager().FindVisitorNode(id);
        ASSERT_NE(node, nullptr) << id;
        const platform::ui::Rect at = tree.itemRect(*node, true);
        main().visitors->TreeMouseDown(tree, platform::ui::MouseButton::Left, at.left + 2, at.top + 2);
    }
    // The hint the layer shows for the control once the pointer rests on it.
    std::string hintOf(platform::ui::Control& control) {
        hints.clear();
        app->hints().mouseOver(&control, {5, 5});
        clock->advance(app->hintPause());
        app->hints().mouseOver(nullptr, {0, 0});
        return hints.empty() ? std::string() : hints.back();
    }
    // The newest notice's labels show the title and text the window gave it.
    void expectNoticeShowsWhatItWasGiven() {
        const auto notices = noticesOf(*main().PopUp);
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back()->titleLabel().caption(), main().PopUp->Title);
        // Each line as given, or its start with "..." where it is too wide.
        const auto linesOf = [](const std::string& text) {
            std::vector<std::string> lines;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(line);
            }
            return lines;
        };
        const auto shown = linesOf(notices.back()->textLabel().caption());
        const auto given = linesOf(main().PopUp->Text);
        ASSERT_EQ(shown.size(), given.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == given[i]) continue;
            EXPECT_TRUE(shown[i].ends_with("...") &&
                        given[i].starts_with(shown[i].substr(0, shown[i].size() - 3)))
                << shown[i] << " shows " << given[i];
        }
    }

    ShownBoxes shownBoxes;
    std::vector<std::string> hints;
    std::unique_ptr<BoxAnswerer> answerer;
    std::unique_ptr<WindowThreadWatch> watch;

private:
    int markers_ = 0;
};

TEST_F(HostileSceneTest, HostileFramesNeitherHangNorBreakTheWindowAndShowAsSent) {
    loadColleagueView();
    signIn();

    // Colleagues: markup, case twins, the same ID twice, an empty and an over-long one.
    const std::vector<Colleague> colleagues = {
        {kBig, kScript, 1},      {"Bob", "Bob", 1}, {"bob", "<u>bob</u>", 1},
        {"Bob", "Bob twice", 1}, {"", "", 1},       {kLong, kLong, 0}};
    pushColleagues(colleagues);
    std::vector<std::string> expected;
    for (const Colleague& c : colleagues)
        expected.push_back(c.name + " (" + c.id + ")");
    EXPECT_TRUE(colleagueTexts() == expected);
    for (TreeNode* node : main().colleagues->tvUserList->nodes()) {
        if (node->level() == 0 || node->text().starts_with("marker-")) continue;
        main().colleagues->tvUserList->setSelected(node);
        EXPECT_TRUE(main().colleagues->edtToUser->text() == node->text()) << node->text().substr(0, 40);
    }
    push(api::CMD_USER_LOGIN, BodyBuilder().str("<i>new</i>").str(kBig).bytes());
    push(api::CMD_USER_LOGIN, BodyBuilder().str("BOB").str("Bob").bytes());
    push(api::CMD_USER_LOGOUT, BodyBuilder().str("").str("").bytes());
    expected.push_back(kBig);
    EXPECT_TRUE(colleagueTexts() == expected) << "a known ID in other letters adds nobody";
    pushMessage("bob", fixture::amplifyingMessages()[1].html, 1001);
    EXPECT_NE(fakes.view.body.find(client::EscapeHtml(fixture::amplifyingMessages()[1].html)),
              std::string::npos)
        << "a colleague's message the parser blows up shows as text";
    for (const std::string& nested : kNestedMessages) {
        pushMessage("bob", nested, 1001);
        EXPECT_NE(fakes.view.body.find(client::EscapeHtml(nested)), std::string::npos)
            << "a colleague's message nested too deep shows as text";
    }

    // Visitors: markup in every field, a case twin, the same ID twice, an empty and an over-long ID.
    const Visitor hostile{"v<b>1</b>", kBig, kScript, kBig, "http://x.example/<script>alert(1)</script>",
                          kLong};
    pushVisitor(hostile);
    expectNoticeShowsWhatItWasGiven();
    EXPECT_NE(main().PopUp->Text.find(kScript), std::string::npos) << main().PopUp->Text;
    pushVisitor({"V<B>1</B>", "twin", "", "", "http://x.example/", ""});
    pushVisitor(hostile);
    pushVisitor({"", kBig, "", "", "http://x.example/", ""});
    pushVisitor({kLong, "", kLong, kLong, "http://x.example/" + kLong, kLong});
    EXPECT_EQ(main().tvVisitorList->topCount(), 2);
    TreeNode* node = manager().FindVisitorNode(hostile.id);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(), kBig);
    EXPECT_EQ(node->child(0)->text(), "\xB1\xE0\xBA\xC5:" + hostile.id); // 编号:
    EXPECT_EQ(node->child(2)->text(), "I P   :" + kScript);
    EXPECT_TRUE(manager().FindVisitorNode(kLong)->text() == client::VisitorDisplayName(kLong));

    // A colleague invited the visitor: asking it too shows the colleague's name in a box.
    push(api::CMD_ASK_FOR_CHAT, BodyBuilder().str(kBig).str(hostile.id).bytes());
    main().tvVisitorList->setSelected(node);
    main().visitors->miAskForChatClick();
    ASSERT_FALSE(shownBoxes.shown.empty());
    EXPECT_EQ(shownBoxes.shown.back().text, kScript + client::texts::visitor::kAlreadyInvited);

    // The chat page's fields and hints.
    clickVisitor(hostile.id);
    client::TfrmChatPage& page = *main().chatPage;
    EXPECT_EQ(page.edtVisitorID->text(), hostile.id);
    EXPECT_EQ(page.edtVisitorName->text(), kBig);
    EXPECT_EQ(page.edtIP->text(), kScript);
    EXPECT_EQ(page.edtAddr->text(), kBig);
    EXPECT_EQ(page.edtToURL->text(), hostile.toURL);
    EXPECT_EQ(hintOf(*page.edtToURL), hostile.toURL);
    EXPECT_EQ(main().tsChatPage->caption(), kBig);

    // Messages: the one the parser blows up, from a case twin, and from nobody.
    const std::string amplifying = fixture::amplifyingMessages()[2].html;
    pushMessage("V<B>1</B>", amplifying, 1);
    expectNoticeShowsWhatItWasGiven();
    EXPECT_NE(manager().FindVisitor(hostile.id)->ChatHTML.find(client::EscapeHtml(amplifying)),
              std::string::npos);
    for (const std::string& nested : kNestedMessages) {
        pushMessage(hostile.id, nested, 1);
        EXPECT_NE(manager().FindVisitor(hostile.id)->ChatHTML.find(client::EscapeHtml(nested)),
                  std::string::npos)
            << "a visitor's message nested too deep shows as text";
    }
    pushMessage("", kBig, 1);
    push(api::CMD_TYPING, BodyBuilder().str("").str(hostile.id).str(kUserId).str(kBig).bytes());
    push(api::CMD_BEGIN_CHAT, BodyBuilder().str("V<B>1</B>").str(kBig).bytes());
    push(api::CMD_VISITOR_LAST_CHAT, BodyBuilder().str(hostile.id).str(kBig).str(kScript).str(kBig).bytes());
    push(api::CMD_ASK_FOR_CALL, BodyBuilder().str("").str(kLong).str(kUserId).bytes());
    push(api::CMD_VISITOR_OFF_CHAT, BodyBuilder().str("").bytes());
    clock->advance(5000);
    for (client::TfrmMSNPopUp* notice : noticesOf(*main().PopUp))
        clickNoticeLabel(*app, notice->textLabel());

    // Removed: the twin leaves; the one still here is asked about first.
    push(api::CMD_VISITOR_OFF_LINE, BodyBuilder().str("V<B>1</B>").bytes());
    main().tvVisitorList->setSelected(manager().FindVisitorNode(hostile.id));
    main().visitors->miRemoveVisitorClick();
    EXPECT_FALSE(manager().IsVisitorKnown(hostile.id));
    main().tvVisitorList->setSelected(manager().FindVisitorNode(kLong));
    main().visitors->miRemoveVisitorClick();
    EXPECT_EQ(shownBoxes.shown.back().text, client::texts::visitor::kCloseVisitorQuestion);
    EXPECT_FALSE(manager().IsVisitorKnown(kLong));
    EXPECT_EQ(main().tvVisitorList->topCount(), 0);
    pushMessage(hostile.id, "after", 1);

    EXPECT_LT(watch->longest(), 5s) << "the window thread stopped answering";
}

} // namespace
