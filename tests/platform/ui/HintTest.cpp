// Hints of the control under the mouse, on the fake clock.

#include "tests/support/ui_test/UiTest.h"

#include "platform/ui/Form.h"
#include "platform/ui/HintDisplay.h"
#include "platform/ui/WinControl_p.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocumentFragment>

using namespace platform::ui;
using namespace platform::ui::testing;

namespace {

// Stands in for the real display and writes each call into a log, so that text, position and order
// can be compared as strings. It only refers to the log, which must outlive it.
struct RecordingHints : HintDisplay {
    std::vector<std::string>& log;
    explicit RecordingHints(std::vector<std::string>& l) : log(l) {}
    void show(const std::string& text, Point cursor) override {
        log.push_back("show " + text + " at " + std::to_string(cursor.x) + "," + std::to_string(cursor.y));
    }
    void hide() override { log.push_back("hide"); }
};

} // namespace

class HintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The base SetUp() has to run first, as it is what makes app usable here. The application
        // takes over the display.
        app->hints().setDisplay(std::make_unique<RecordingHints>(log));
        app->setHintPause(100);
        form = std::make_unique<Form>(nullptr);
        form->setBounds(100, 100, 200, 100);
        // Switched on at the form only; the children made below take the setting from it.
        form->setShowHint(true);
        send = makeChild("send", Rect::fromSize(10, 10, 40, 20), "\xB7\xA2\xCB\xCD"); // 发送
        close = makeChild("close", Rect::fromSize(60, 10, 40, 20), "close");
        form->show();
    }
    void TearDown() override {
        // The recording display refers to this fixture's log, so it is replaced before the log is
        // destroyed.
        app->hints().setDisplay(std::make_unique<QtHintDisplay>());
        UiTest::TearDown();
    }
    Control* makeChild(std::string name, Rect r, std::string hint) {
        auto* c = new Control(form.get());
        c->setName(std::move(name));
        c->setParent(form.get());
        c->setBounds(r.left, r.top, r.width(), r.height());
        c->setHint(std::move(hint));
        return c;
    }
    // Takes client coordinates. The form's client area starts at (100, 100) on the screen, so a
    // move to {16, 15} appears in the log as 116,115.
    void move(QPoint p) {
        sendMouse(clientWidgetOf(*form), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    }

    std::vector<std::string> log;
    std::unique_ptr<Form> form;
    Control* send = nullptr;
    Control* close = nullptr;
};

TEST_F(HintTest, AHintShowsAfterThePauseAndTheNextOneAfterTheShortPause) {
    move({15, 15});
    clock->advance(99);
    EXPECT_TRUE(log.empty());
    move({16, 15}); // moving over the same control does not start over
    // This completes the pause of 100 begun by the first move. The hint appears at the latest
    // mouse position, not at the one where the waiting began.
    clock->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"show \xB7\xA2\xCB\xCD at 116,115"}));
    move({65, 15});
    // With a hint already showing, the next control needs only the short pause of 50 and not the
    // full 100. The old hint is hidden before the new one is shown.
    clock->advance(50);
    EXPECT_EQ(
        log, (std::vector<std::string>{"show \xB7\xA2\xCB\xCD at 116,115", "hide", "show close at 165,115"}));
    log.clear();
    clock->advance(2500);
    EXPECT_EQ(log, (std::vector<std::string>{"hide"})) << "hidden after the hide pause";
    clock->advance(5000);
    EXPECT_EQ(log.size(), 1u) << "and not shown again while the mouse stays";
}

TEST_F(HintTest, PressingOrLeavingCancelsAndShowHintSettingsDecide) {
    move({15, 15});
    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonPress, {15, 15}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(clientWidgetOf(*form), QEvent::MouseButtonRelease, {15, 15}, Qt::LeftButton, Qt::NoButton);
    // Ten times the pause: the press has dropped the waiting hint, and the release does not start
    // it again.
    clock->advance(1000);
    EXPECT_TRUE(log.empty());

    send->setParentShowHint(false);
    // The mouse first goes to a point outside both controls. Staying on the same control would not
    // start a new wait, and the log would be empty for the wrong reason.
    move({5, 5});
    move({15, 15});
    clock->advance(1000);
    EXPECT_TRUE(log.empty()) << "the control does not take the form's setting";

    app->setShowHint(false);
    // The other control still follows the form's setting, so only the application's switch can
    // hold its hint back.
    move({65, 15});
    clock->advance(1000);
    EXPECT_TRUE(log.empty()) << "the application's switch";
    app->setShowHint(true);
}

TEST_F(HintTest, TheShowHintEventRewritesOrKeepsBackAHintAndTheShortPauseIsASetting) {
    app->setHintShortPause(20);
    bool keepBack = false;
    app->onShowHint = [&keepBack](std::string& hint, bool& canShow, Control&) {
        canShow = !keepBack;
        // The text is passed by reference, so the added mark is what gets displayed. When canShow
        // is false, the changed text is not shown at all.
        hint += "!";
    };
    move({15, 15});
    clock->advance(100);
    move({65, 15});
    clock->advance(20);
    keepBack = true;
    move({15, 15});
    clock->advance(100);
    // The handler refers to the local keepBack and must be gone before this function returns.
    app->onShowHint = nullptr;
    app->setHintShortPause(50);
    // The last entry is the hide caused by leaving the second control; the hint kept back
    // afterwards adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"show \xB7\xA2\xCB\xCD! at 115,115", "hide",
                                             "show close! at 165,115", "hide"}));
}

using QtHintDisplayTest = UiTest;

// A colleague's ID in a hint is shown as it stands, markup and all.
TEST_F(QtHintDisplayTest, ShowsMarkupAsPlainText) {
    const std::string markup = "<b><font color=red size=7>BIG</font></b> & co";
    QtHintDisplay hints;
    hints.show(markup, {100, 100});
    QLabel* tip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "qtooltip_label" && w->isVisible()) tip = qobject_cast<QLabel*>(w);
        return tip != nullptr;
    }));
    // The label may hold the text as plain text or as escaped HTML, and both are right if the user
    // reads the same characters. Rich text is therefore converted to what it displays. Markup that
    // was not escaped would come out as "BIG & co" and fail the comparison.
    const bool rich = tip->textFormat() == Qt::RichText ||
                      (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(tip->text()));
    const QString shown = rich ? QTextDocumentFragment::fromHtml(tip->text()).toPlainText() : tip->text();
    EXPECT_EQ(shown.toStdString(), markup);
    hints.hide();
}
