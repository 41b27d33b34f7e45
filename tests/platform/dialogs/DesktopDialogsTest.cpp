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

// A message box on the desktop stands wide enough for its whole caption
// however short its text: the caption's text and, beside it, the frame's icon
// and buttons. It asks for the close button alone; the window manager keeps
// its minimize button all the same, but the box cannot be maximized.
TEST_F(DesktopDialogsTest, AMessageBoxShowsItsWholeCaption) {
    auto input = testing_x::XInput::openForTest();
    if (!input) return;
    auto windows = testing_x::XWindows::open();
    ASSERT_TRUE(windows);
    struct Case {
        const char* title; // GBK
        const char* text;  // GBK
    };
    const Case cases[] = {
        {"Quorvant6.0 - operator",
         "\xC1\xAC\xBD\xD3\xB7\xFE\xCE\xF1\xC6\xF7\xCA\xA7\xB0\xDC."}, // 连接服务器失败.
        {kTipTitle, "\xCC\xED\xBC\xD3\xB3\xC9\xB9\xA6"},               // 添加成功
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> actions;
        int width = 0, needed = 0;
        whenModalShows([&](QWidget* modal) {
            const auto id = modal->winId();
            EXPECT_TRUE(waitUntil([&] {
                actions = windows->allowedActions(id);
                return !actions.empty() && modal->isActiveWindow();
            })) << "the window manager took the box";
            // The window manager's caption font is bold and a little larger
            // than the box's; its icon and buttons are each about as wide as
            // the caption band is high.
            QFont captionFont = modal->font();
            captionFont.setBold(true);
            captionFont.setPointSizeF(captionFont.pointSizeF() * 1.2);
            const int band = modal->geometry().top() - modal->frameGeometry().top();
            EXPECT_GT(band, 10) << "the window manager framed the box";
            needed = QFontMetrics(captionFont).horizontalAdvance(modal->windowTitle()) + 4 * band;
            width = modal->frameGeometry().width();
            const QRect frame = modal->frameGeometry();
            saveShot(windows->picture({id, "", frame.x(), frame.y(), frame.width(), frame.height()}),
                     "message-box-" + std::to_string(&c - cases));
            static_cast<QDialog*>(modal)->reject();
        });
        QtMessageBoxes().show({c.title, c.text});
        const auto has = [&](const char* action) {
            return std::find(actions.begin(), actions.end(), action) != actions.end();
        };
        EXPECT_TRUE(has("_NET_WM_ACTION_CLOSE"));
        EXPECT_FALSE(has("_NET_WM_ACTION_MAXIMIZE_HORZ"));
        EXPECT_FALSE(has("_NET_WM_ACTION_MAXIMIZE_VERT"));
        EXPECT_GE(width, needed) << "the caption is cut";
    }
}

} // namespace
