/*
 * Checks the texts, buttons and answers of message boxes, first through a scripted double and then
 * through real Qt boxes. Showing a Qt box blocks, so each test registers a handler beforehand that
 * inspects the box and presses a button or rejects it; the answer is checked once the call
 * returns. Titles and texts go in as GBK and are compared with Qt's Unicode strings.
 */
#include "platform/dialogs/MessageBoxes.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"

#include "ModalHelper.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

const std::string kCleanScreen = "\xCA\xC7\xB7\xF1\xD2\xAA\xC7\xE5\xB3\xFD?"; // 是否要清除?

TEST(ScriptedMessageBoxes, GivesTheFixedTitlesAndTheScriptedAnswers) {
    ScriptedMessageBoxes boxes;
    // Two answers serve three boxes because tip takes none: confirm gets Cancel and gives false,
    // ask gets Ok and gives true.
    boxes.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    boxes.tip("saved");
    EXPECT_FALSE(boxes.confirm(kCleanScreen));
    EXPECT_TRUE(boxes.ask("close?"));
    EXPECT_EQ(boxes.shown,
              (std::vector<MessageBox>{
                  {"\xCC\xE1\xCA\xBE", "saved", MessageIcon::Information, MessageButtons::Ok},
                  {"\xC8\xB7\xC8\xCF", kCleanScreen, MessageIcon::Question, MessageButtons::OkCancel},
                  {"\xCC\xE1\xCE\xCA", "close?", MessageIcon::Question, MessageButtons::OkCancel},
              }));
}

TEST(ScriptedMessageBoxes, ComplainsAboutMissingOrImpossibleAnswers) {
    ScriptedMessageBoxes boxes;
    EXPECT_THROW(boxes.confirm("x"), std::logic_error);
    // Yes is no button of an Ok and Cancel box, so the script is refused even though an answer is
    // there. The same kind of answer passes below, where the box offers Yes and No.
    boxes.answers = {MessageAnswer::Yes};
    EXPECT_THROW(boxes.ask("x"), std::logic_error);
    boxes.answers = {MessageAnswer::No};
    EXPECT_EQ(boxes.show({"t", "x", MessageIcon::None, MessageButtons::YesNo}), MessageAnswer::No);
}

// Holds copies of what the box showed, so the checks can run after it has closed.
struct SeenBox {
    QString title, text;
    QStringList buttons;
};

TEST(QtMessageBoxes, ShowsTheBoxAndReportsTheButtonPressed) {
    QtMessageBoxes boxes;
    SeenBox seen;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // Sorting makes the comparison independent of the order in which Qt lists the buttons.
        seen.buttons.sort();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(boxes.confirm(kCleanScreen));
    EXPECT_EQ(seen.title, QString::fromUtf8("确认"));
    EXPECT_EQ(seen.text, QString::fromUtf8("是否要清除?"));
    EXPECT_EQ(seen.buttons, (QStringList{QString::fromUtf8("取消"), QString::fromUtf8("确定")}));

    whenModalShows(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    EXPECT_TRUE(boxes.ask("x"));
    whenModalShows(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(boxes.show({"t", "x", MessageIcon::Error, MessageButtons::YesNo}), MessageAnswer::Yes);
}

// A colleague's ID in a box's text is shown as it stands, markup and all.
TEST(QtMessageBoxes, ShowMarkupAsPlainText) {
    const std::string markup = "<b><font color=red size=7>BIG</font></b>";
    QtMessageBoxes boxes;
    ShownBoxText shown;
    // This has to be registered before tip, which does not return while the box is open.
    readBoxWhenShown(shown);
    boxes.tip(markup);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.text.toStdString(), markup);
}

TEST(QtMessageBoxes, ClosingWithoutAButtonIsTheSafeAnswer) {
    QtMessageBoxes boxes;
    const MessageButtons kinds[] = {MessageButtons::Ok, MessageButtons::OkCancel, MessageButtons::YesNo};
    // Paired by index with kinds. A box with Ok alone has no refusal to report, so closing it
    // counts as Ok; the others give Cancel and No.
    const MessageAnswer expected[] = {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::No};
    for (int i = 0; i < 3; ++i) {
        whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        EXPECT_EQ(boxes.show({"t", "x", MessageIcon::None, kinds[i]}), expected[i]) << i;
    }
}

// Qt may keep an old position of a window the window manager has placed
// since. Dragged by its caption, the box keeps the point under the pointer
// from where it really was, as the press tells it, instead of jumping.
TEST(QtMessageBoxes, DraggedByItsCaptionTheBoxKeepsThePointUnderThePointer) {
    QPoint moved, expected;
    whenModalShows([&](QWidget* modal) {
        auto* caption = modal->findChild<QWidget*>("own_caption");
        ASSERT_NE(caption, nullptr);
        const QPoint local(30, caption->height() / 2), by(40, 30);
        // If Qt reports the box at (100, 100), the events claim it is at (300, 250). Dragging by
        // (40, 30) must then end at (340, 280); adding the drag to the reported position would
        // give (140, 130).
        const QPoint shownAt = modal->pos() + QPoint(200, 150); // not where Qt last heard
        const QPoint grip = shownAt + caption->mapTo(modal, local);
        auto send = [&](QEvent::Type type, QPoint offset, Qt::MouseButton button, Qt::MouseButtons held) {
            // Each event carries the same point twice, relative to the caption and on the screen.
            // Only together do they tell where the box really is.
            QMouseEvent event(type, local + offset, grip + offset, button, held, Qt::NoModifier);
            QApplication::sendEvent(caption, &event);
        };
        send(QEvent::MouseButtonPress, {}, Qt::LeftButton, Qt::LeftButton);
        // A move names no button of its own; the left one appears only among those held.
        send(QEvent::MouseMove, by, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, by, Qt::LeftButton, Qt::NoButton);
        // sendEvent returns after the event is handled, so the position can be read at once,
        // before the box is closed.
        moved = modal->pos();
        expected = shownAt + by;
        static_cast<QDialog*>(modal)->reject();
    });
    QtMessageBoxes().tip("saved");
    EXPECT_EQ(moved, expected);
}

} // namespace
