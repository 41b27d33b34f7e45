// Every dialog of the client answers the keys a desktop user expects:
// Escape leaves it the way its cancel or close button does, with the focus
// where the dialog puts it when it opens, and Return confirms through a
// default button where it has one.

#include "tests/client/forms/ClientFixture.h"

#include "client/chat/CatchScreen.h"
#include "client/chat/SelectUser.h"
#include "client/main/TFrmLogin.h"
#include "client/tools/ConfigTexts.h"
#include "client/tools/SettingsTexts.h"
#include "client/tools/TfrmAbout.h"
#include "client/tools/TfrmAddPhrase.h"
#include "client/tools/TfrmCodeMaker.h"
#include "client/tools/TfrmConfig.h"
#include "client/tools/TfrmInputText.h"
#include "client/tools/TfrmPageFilter.h"
#include "client/tools/TfrmPhrase.h"
#include "client/tools/TfrmSelFace.h"
#include "client/tools/TfrmSetPassword.h"
#include "client/tools/TfrmSysConfig.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/screen/ScreenGrabber.h"
#include "platform/ui/Form.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;
using ui::testing::typeKey;

// A dialog of the client, and what Return does in it as it opens: nothing
// where it has no default button, else the default button's result and the
// box its click shows.
struct Dialog {
    const char* name;
    std::function<std::unique_ptr<ui::Form>()> make;
    std::optional<int> returnGives = std::nullopt;
    const char* returnSays = nullptr;
};

class DialogKeysTest : public ClientFixture {
protected:
    void closeForms() override { form.reset(); }

    // Shows the dialog as the program does and waits until it has the keyboard.
    ui::Form& open(std::unique_ptr<ui::Form> made) {
        form = std::move(made);
        form->show();
        EXPECT_TRUE(ui::testing::waitUntilActive(*form));
        app->processMessages();
        return *form;
    }
    std::vector<Dialog> dialogs();
    // Closed as a modal dialog is (its result set) or as a shown one is (hidden).
    bool left() const { return form->modalResult() != ui::mrNone || !form->visible(); }

    platform::launch::RecordingUrlOpener urls;
    platform::dialogs::ScriptedFileDialogs fileDialogs;
    platform::clipboard::MemoryClipboard clipboard;
    platform::screen::FixedScreenGrabber grabber{platform::gfx::Bitmap(40, 30)};
    client::TUserList colleagues{
        std::make_shared<client::TUserInfo>(client::TUserInfo{"acme", "bob", "Bob", {}, 1})};
    std::unique_ptr<ui::Form> form;
};

std::vector<Dialog> DialogKeysTest::dialogs() {
    namespace tx = client::texts;
    return {
        {"login", [this] { return std::make_unique<client::TFrmLogin>(app, context()); }},
        {"network settings", [this] { return std::make_unique<client::TfrmConfig>(app, context()); },
         ui::mrOk, tx::config::kSaved},
        {"settings", [this] { return std::make_unique<client::TfrmSysConfig>(app, context()); }, ui::mrOk,
         tx::settings::kSettingsSaved},
        // Nothing typed: the click refuses, and the dialog stays.
        {"password", [this] { return std::make_unique<client::TfrmSetPassword>(app, context()); }, ui::mrNone,
         tx::settings::kPasswordEmpty},
        {"prompt", [this] { return std::make_unique<client::TfrmInputText>(app, context(), "Why?"); },
         ui::mrOk},
        {"about", [this] { return std::make_unique<client::TfrmAbout>(app, context(), urls); }, ui::mrOk},
        {"faces", [this] { return std::make_unique<client::TfrmSelFace>(app, context()); }},
        {"phrase book", [this] { return std::make_unique<client::TfrmPhrase>(app, context(), fileDialogs); }},
        {"phrase editor", [this] { return std::make_unique<client::TfrmAddPhrase>(app, context()); }},
        {"page filter", [this] { return std::make_unique<client::TfrmPageFilter>(app, context()); }},
        {"snippet maker",
         [this] { return std::make_unique<client::TfrmCodeMaker>(app, context(), fileDialogs, clipboard); }},
        {"colleague picker",
         [this] { return std::make_unique<client::TfrmSelectUser>(app, context(), colleagues); }},
        {"capture",
         [this] { return std::make_unique<client::TCatchScreenForm>(app, context(), grabber, fileDialogs); }},
    };
}

TEST_F(DialogKeysTest, EscapeLeavesEveryDialogWhereverItsFocusIs) {
    for (const Dialog& dialog : dialogs()) {
        SCOPED_TRACE(dialog.name);
        open(dialog.make());
        QWidget* focus = QApplication::focusWidget();
        typeKey(Qt::Key_Escape, "\x1b");
        app->processMessages();
        EXPECT_TRUE(left()) << "focus on " << (focus ? focus->metaObject()->className() : "nothing");
        EXPECT_NE(form->modalResult(), ui::mrOk);
        EXPECT_TRUE(boxes.shown.empty());
        form.reset();
    }
}

TEST_F(DialogKeysTest, ReturnConfirmsThroughTheDefaultButton) {
    for (const Dialog& dialog : dialogs()) {
        if (!dialog.returnGives) continue;
        SCOPED_TRACE(dialog.name);
        boxes.shown.clear();
        open(dialog.make());
        typeKey(Qt::Key_Return, "\r");
        app->processMessages();
        EXPECT_EQ(form->modalResult(), *dialog.returnGives);
        if (dialog.returnSays) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, dialog.returnSays);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
        form.reset();
    }
}

} // namespace
