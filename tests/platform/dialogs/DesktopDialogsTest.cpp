// Qt's standard dialogs as the program shows them on a desktop: in Chinese,
// under their own captions, and closed whole by Escape or Enter.

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "tests/support/screenshots/Screenshots.h"
#include "tests/support/ui_test/UiTest.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include "ModalHelper.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace platform::dialogs;
using namespace platform::ui::testing;

namespace {

constexpr const char* kSendFile = "\xB7\xA2\xCB\xCD\xCE\xC4\xBC\xFE"; // 发送文件

struct OpenDialog {
    const char* name;
    std::function<void()> open;
    const char* caption; // UTF-8
};

const OpenDialog kDialogs[] = {
    {"message box", [] { QtMessageBoxes().tip("x"); }, "提示"},
    {"open dialog",
     [] { QtFileDialogs().openFile({.title = kSendFile, .filter = {}, .defaultExtension = {}}); },
     "发送文件"},
    {"font dialog", [] { QtFontDialog().chooseFont({}); }, "字体"},
};

// The texts a person reads on the dialog: its buttons and labels.
QStringList shownTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible()) texts << button->text();
    for (auto* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
    return texts;
}

class DesktopDialogsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        app->setTitle("Quorvant6.0 - operator");
    }
};

TEST_F(DesktopDialogsTest, TheWindowNameIsTheCaptionAlone) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    auto windows = testing_x::XWindows::open();
    ASSERT_TRUE(windows);
    for (const auto& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        std::string name;
        whenModalShows([&](QWidget* modal) {
            const auto id = modal->winId();
            waitUntil([&] {
                for (const auto& w : windows->list())
                    if (w.id == id && !w.title.empty()) name = w.title;
                return !name.empty();
            });
            static_cast<QDialog*>(modal)->reject();
        });
        dialog.open();
        EXPECT_EQ(name, dialog.caption);
    }
}

TEST_F(DesktopDialogsTest, TheOpenAndFontDialogsSpeakChinese) {
    QStringList openTexts, fontTexts;
    whenModalShows([&](QWidget* modal) {
        openTexts = shownTexts(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    QtFileDialogs().openFile({});
    whenModalShows([&](QWidget* modal) {
        fontTexts = shownTexts(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    QtFontDialog().chooseFont({});
    for (const char* text : {"打开(&O)", "取消", "查找范围：", "文件名称(&N)："})
        EXPECT_TRUE(openTexts.contains(QString::fromUtf8(text)))
            << text << " in " << openTexts.join("|").toStdString();
    for (const char* text : {"字体(&F)", "字体风格(&Y)", "大小(&S)"})
        EXPECT_TRUE(fontTexts.contains(QString::fromUtf8(text)))
            << text << " in " << fontTexts.join("|").toStdString();
}

// The open dialog's details list a folder's type and every date in the
// program's language, as the rest of the dialog: no English word or month.
TEST_F(DesktopDialogsTest, TheOpenDialogsTypesAndDatesSpeakChinese) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("open-dialog-details-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder / "sub");
    std::ofstream(folder / "a.txt") << "text\n";
    QStringList types, dates;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(QString::fromStdString(folder.string()));
        auto* view = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(waitUntil([&] { return view->model()->rowCount(view->rootIndex()) == 2; }));
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const auto cell = [&](int column) {
                return view->model()->index(row, column, view->rootIndex()).data().toString();
            };
            types << cell(2);
            dates << cell(3);
        }
        dialog->reject();
    });
    QtFileDialogs().openFile({});
    std::filesystem::remove_all(folder);
    ASSERT_EQ(types.size(), 2);
    const QRegularExpression latinWord("[A-Za-z]{2,}");
    for (const QStringList& column : {types, dates})
        for (const QString& text : column) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(text.contains(latinWord)) << text.toStdString();
        }
}

TEST_F(DesktopDialogsTest, EscapeClosesTheWholeFontDialog) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    // Whatever is still shown once Escape has had its time stays no longer.
    QTimer leftOver;
    leftOver.setSingleShot(true);
    bool stayed = false;
    QObject::connect(&leftOver, &QTimer::timeout, [&stayed] {
        if (QWidget* left = QApplication::activeModalWidget()) {
            stayed = true;
            static_cast<QDialog*>(left)->reject();
        }
    });
    whenModalShows([&](QWidget* modal) {
        EXPECT_TRUE(waitUntil([&] { return modal->isActiveWindow() && modal->focusWidget(); }));
        input->key("Escape");
        leftOver.start(2000);
    });
    EXPECT_EQ(QtFontDialog().chooseFont({}), std::nullopt);
    EXPECT_FALSE(stayed) << "the dialog outlived Escape";
}

// The fields of a dialog that take the focus, buttons aside, in the order
// the dialog made them.
std::vector<QWidget*> focusableFields(QWidget* dialog) {
    std::vector<QWidget*> fields;
    for (auto* widget : dialog->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QPushButton*>(widget))
            fields.push_back(widget);
    return fields;
}

// Notes the state of the dialog as each Escape reaches the program.
class EscapeWatch : public QObject {
public:
    std::function<void()> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            seen();
        return false;
    }
};

// Enter in any field ends the whole font dialog or leaves it whole; the
// chooser in it never closes alone. Escape follows each Enter to the same
// window: when it arrives the Enter has been handled, and it closes what is
// left.
TEST_F(DesktopDialogsTest, EnterInAnyFieldOfTheFontDialogLeavesNoHalfDialog) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    std::size_t fieldCount = 1;
    for (std::size_t field = 0; field < fieldCount; ++field) {
        std::string fieldName;
        bool half = false;
        QWidget* dialog = nullptr;
        QWidget* chooser = nullptr;
        whenModalShows([&](QWidget* modal) {
            dialog = modal;
            chooser = modal->findChild<QFontDialog*>("font");
            const auto fields = focusableFields(modal);
            fieldCount = fields.size();
            ASSERT_LT(field, fields.size());
            QWidget* target = fields[field];
            fieldName = target->metaObject()->className();
            target->setFocus(Qt::MouseFocusReason);
            QWidget* focused = target->focusProxy() ? target->focusProxy() : target;
            EXPECT_TRUE(waitUntil([&] {
                return modal->isActiveWindow() && QApplication::focusWidget() == focused;
            })) << fieldName;
            input->key("Return");
            input->key("Escape");
        });
        EscapeWatch escape;
        escape.seen = [&] {
            if (dialog && chooser && dialog->isVisible() && !chooser->isVisible()) half = true;
        };
        qApp->installEventFilter(&escape);
        QtFontDialog().chooseFont({});
        qApp->removeEventFilter(&escape);
        EXPECT_FALSE(half) << "Enter in field " << field << " (" << fieldName << ") closed the chooser alone";
    }
    EXPECT_GT(fieldCount, 5u) << "the three lists, the size field and the colour are fields";
}

// A message box on the desktop draws its own caption, as a window manager
// may offer minimise and maximise on any frame: the whole title however
// short the text, and a close button alone. A hand drags the box by its
// caption and closes it by the button, which answers as the window
// manager's close does.
TEST_F(DesktopDialogsTest, AMessageBoxCarriesItsWholeCaptionAndACloseButtonAlone) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    auto windows = testing_x::XWindows::open();
    ASSERT_TRUE(windows);
    struct Case {
        const char* title; // GBK
        const char* text;  // GBK
        MessageButtons buttons;
        MessageAnswer closed;
    };
    const Case cases[] = {
        {"Quorvant6.0 - operator",
         "\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7\xCA\xA7\xB0\xDC.", // 连接服务器失败.
         MessageButtons::Ok, MessageAnswer::Ok},
        {kTipTitle, "\xCC\xED\xBC\xD3\xB3\xC9\xB9\xA6", MessageButtons::OkCancel, // 添加成功
         MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto look = [&](QWidget* modal) {
            ASSERT_TRUE(waitUntil([&] { return modal->isActiveWindow(); }))
                << "the box never took the keyboard";
            auto* caption = modal->findChild<QWidget*>("own_caption");
            auto* title = modal->findChild<QLabel*>("own_caption_title");
            ASSERT_TRUE(caption && title);
            EXPECT_EQ(title->text(), modal->windowTitle());
            EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()))
                << "the caption is cut";
            EXPECT_TRUE(modal->rect().contains(title->geometry().translated(caption->pos())));
            const auto buttons = caption->findChildren<QAbstractButton*>();
            ASSERT_EQ(buttons.size(), 1) << "the caption offers the close button alone";
            // Whether the screen shows the caption where the X server has the
            // box: Qt may keep an old position of it. A busy machine may take
            // a while to draw it.
            constexpr int kDrawnMs = 30'000;
            const auto shownAt = [&] {
                for (const testing_x::ManagedWindow& w : windows->list())
                    if (w.id == modal->winId()) return QPoint(w.x, w.y);
                return QPoint(-1, -1);
            };
            const QPoint gripOffset =
                caption->mapTo(modal, QPoint(title->geometry().right() + 4, caption->height() / 2));
            const unsigned long band = caption->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
            const auto captionShown = [&] {
                const QPoint at = shownAt() + gripOffset;
                return at.x() >= 0 && windows->image(at.x(), at.y(), 1, 1)[0] == band;
            };
            const bool drawn = waitUntil(captionShown, kDrawnMs);
            if (!drawn) saveShot(windows->screenPicture(), "message-box-undrawn");
            ASSERT_TRUE(drawn) << "the caption is never drawn at " << shownAt().x() << "," << shownAt().y();
            EXPECT_TRUE(waitUntil([&] {
                return windows->frameExtents(modal->winId()) == std::vector<unsigned long>(4, 0);
            })) << "the window manager framed the box";
            saveShot(windows->picture(
                         {modal->winId(), "", shownAt().x(), shownAt().y(), modal->width(), modal->height()}),
                     "message-box-" + std::to_string(&c - cases));

            // Dragged by the caption beside its title, the box follows the hand.
            const QPoint from = shownAt(), grip = from + gripOffset, by(40, 30);
            input->press(grip.x(), grip.y());
            // Moved until the box follows, never back to a point it had: Qt
            // may hear of an earlier place of the box late, and take a move
            // there for no move at all.
            int nudge = 0;
            EXPECT_TRUE(waitUntil([&] {
                ++nudge;
                input->moveTo(grip.x() + 1 + nudge % 30, grip.y() + nudge / 30);
                return shownAt() != from;
            })) << "the box does not follow the caption";
            input->moveTo(grip.x() + by.x(), grip.y() + by.y());
            EXPECT_TRUE(waitUntil([&] { return shownAt() == from + by; }))
                << "moved by " << (shownAt() - from).x() << "," << (shownAt() - from).y();
            input->release();
            EXPECT_TRUE(waitUntil(captionShown, kDrawnMs)) << "the box is not drawn where it went";

            const QWidget* close = buttons.front();
            const QPoint centre = shownAt() + close->mapTo(modal, close->rect().center());
            input->click(centre.x(), centre.y());
            EXPECT_TRUE(waitUntil([&] { return !modal->isVisible(); }))
                << "the caption's button left the box open";
        };
        whenModalShows([&](QWidget* modal) {
            look(modal);
            if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
        });
        EXPECT_EQ(QtMessageBoxes().show({c.title, c.text, MessageIcon::Information, c.buttons}), c.closed);
    }
}

} // namespace
