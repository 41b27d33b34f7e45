/*
 * Checks how edits, check boxes and progress bars look in a grabbed image, and what a right click
 * in an edit sends. Colours are set on the control, the form is shown, and the pixels of the grab
 * are compared with the expected colours. The edit helper supplies the blue text that several
 * tests look for. Other tests move the focus or watch messages with a spy, processing pending
 * events before they look at the outcome.
 */
#include "ControlsTest.h"

#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/ProgressBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/QtConvert_p.h"
#include "tests/support/message_spy/MessageSpy.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::ui::testing;
namespace gfx = platform::gfx;

namespace {

class DressingTest : public ControlsTest {
protected:
    static QImage grabOf(const WinControl& control) { return widgetOf(control)->grab().toImage(); }
    // Needs one pixel of exactly this colour. Blended pixels at the edges of letters do not count,
    // so a letter must have at least one pixel in the pure font colour.
    static bool showsColour(const QImage& image, gfx::Color colour) {
        const QColor wanted = toQColor(colour);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == wanted) return true;
        return false;
    }
    // An open menu is a top-level window of its own, so it is sought among those and not inside
    // the control.
    static bool anyQtMenuShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w) && w->isVisible()) return true;
        return false;
    }
    Edit* edit(const char* text) {
        auto* control = place<Edit>(10, 10, 160, 30);
        gfx::Font font = control->font();
        font.height = -20;
        font.color = gfx::rgb(0, 0, 255);
        control->setFont(font);
        control->setText(text);
        return control;
    }
};

// The two colours are told apart by place: the sampled pixel lies 4 from the right edge at half
// height, beyond the short text.
TEST_F(DressingTest, ColourAndFontColourShowInAGrab) {
    Edit* control = edit("WWW");
    control->setColor(gfx::rgb(200, 30, 30));
    showWith(nullptr);
    const QImage image = grabOf(*control);
    // Right of the text, the edit's own colour; the text in the font's colour.
    EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() / 2), QColor(200, 30, 30));
    EXPECT_TRUE(showsColour(image, gfx::rgb(0, 0, 255)));
}

TEST_F(DressingTest, TransparentTextShowsTheErasedBackgroundUnderIt) {
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        Edit* control = edit("WWW");
        control->setTransparent(transparent);
        // Paints the background green in answer to the erase message and passes all other messages
        // on. It is installed before the form is shown, so the first painting already uses it.
        control->hookWindowProc([control](Message& m, const WindowProc& next) {
            if (m.msg != WM_ERASEBKGND) return next(m);
            fromParam<Canvas>(m.wParam)->fillRect(control->clientRect(), gfx::rgb(0, 160, 0));
            m.result = 1;
        });
        showWith(nullptr);
        const QImage image = grabOf(*control);
        // Compares two truth values: green must show when the edit is transparent and must not
        // when it is opaque.
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() / 2) == QColor(0, 160, 0), transparent);
        EXPECT_TRUE(showsColour(image, gfx::rgb(0, 0, 255)));
        // Removed so that the edit of the second round does not share its place with this one.
        delete control;
    }
}

TEST_F(DressingTest, ARightClickOpensNoQtMenuAndSendsContextMenu) {
    Edit* control = edit("text");
    auto* memo = place<Memo>(10, 60, 160, 80);
    showWith(control);
    // Created before the click so that it records the message from the start.
    MessageSpy spy({WM_CONTEXTMENU});
    QWidget* line = qtWidget<QLineEdit>(*control);
    sendMouse(line, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    sendMouse(line, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    // What the window system sends after the press; the widget must not answer with a menu.
    for (QWidget* target : {line, qtWidget<QTextEdit>(*memo)->viewport()}) {
        // A click and two such requests go in, yet the form is expected to receive a single
        // WM_CONTEXTMENU at the end.
        QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5}, target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &request);
    }
    app->processMessages();
    EXPECT_FALSE(anyQtMenuShown());
    ASSERT_FALSE(spy.entries().empty());
    EXPECT_EQ(spy.entries().front().target, control);
    // The message carries screen coordinates, so the clicked point is converted before comparing.
    const Point screen = control->clientToScreen({5, 5});
    EXPECT_EQ(xOfLParam(spy.entries().front().message.lParam), screen.x);
    EXPECT_EQ(yOfLParam(spy.entries().front().message.lParam), screen.y);
    // Unanswered, it travels up to the form.
    EXPECT_EQ(spy.messagesTo(*form), std::vector<unsigned>{WM_CONTEXTMENU});
}

TEST_F(DressingTest, HiddenSelectionShowsOnlyWithTheFocus) {
    Edit* control = edit("WWW");
    auto* other = place<Edit>(10, 60, 160, 30);
    // Taken from the active palette, so the test follows the desktop's colours instead of a fixed
    // one.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const auto showsHighlight = [&] {
        const QImage image = grabOf(*control);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == highlight) return true;
        return false;
    };
    showWith(control);
    control->selectAll();
    EXPECT_TRUE(showsHighlight());
    other->setFocus();
    app->processMessages();
    EXPECT_FALSE(showsHighlight());
    EXPECT_EQ(control->selLength(), 3); // kept, only hidden
    // With hiding off, the selection must show although the other edit still has the focus.
    control->setHideSelection(false);
    EXPECT_TRUE(showsHighlight());
    control->setFocus();
    // Hiding is on again, but the edit has regained the focus, so the selection stays visible.
    control->setHideSelection(true);
    app->processMessages();
    EXPECT_TRUE(showsHighlight());
}

TEST_F(DressingTest, ACheckBoxKeepsAWhiteBoxOnItsColour) {
    auto* box = place<CheckBox>(10, 10, 160, 24);
    showWith(nullptr);
    EXPECT_TRUE(showsColour(grabOf(*box), gfx::rgb(255, 255, 255)));
}

TEST_F(DressingTest, AProgressBarKeepsItsChunkWithoutTheFocus) {
    auto* bar = place<ProgressBar>(10, 10, 160, 20);
    // At the maximum the chunk fills the bar, so the sampled point in the middle of its 160 by 20
    // area lies on it.
    bar->setPosition(bar->max());
    showWith(nullptr);
    // The chunk is drawn in the highlight's shades (blue), not left transparent.
    const QColor middle = grabOf(*bar).pixelColor(80, 10);
    // The exact shade is left open: blue only has to exceed red by more than 60, which a grey or
    // white pixel cannot do.
    EXPECT_GT(middle.blue() - middle.red(), 60) << middle.name().toStdString();
}

} // namespace
