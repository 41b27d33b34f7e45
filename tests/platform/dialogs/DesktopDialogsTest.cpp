// Qt's standard dialogs as the program shows them on a desktop: in Chinese,
// under their own captions, and closed whole by Escape.

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "tests/support/ui_test/UiTest.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include "ModalHelper.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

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

} // namespace
