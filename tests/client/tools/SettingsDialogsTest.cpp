// The settings, password, prompt, about and face dialogs.

#include "ToolFixture.h"

#include "client/core/FacePictures.h"
#include "client/text/ChatText.h"
#include "client/tools/SettingsTexts.h"
#include "client/tools/TfrmAbout.h"
#include "client/tools/TfrmInputText.h"
#include "client/tools/TfrmSelFace.h"
#include "client/tools/TfrmSetPassword.h"
#include "client/tools/TfrmSysConfig.h"

#include "api/wire/Commands.h"
#include "platform/autostart/StartWithLogin.h"
#include "platform/ini/IniFile.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/files/FileFilter.h"
#include "skin/files/TskSkinFileEdit.h"

#include "platform/ui/WinControl_p.h"

#include <QAbstractItemView>
#include <cstdlib>

namespace cfg = client::cfg;
namespace texts = client::texts::settings;

namespace {

class SettingsDialogsTest : public ToolFixture {};

// The desktop's autostart folder of the test, as the program writes it.
class SysConfigTest : public SettingsDialogsTest {
protected:
    // Points XDG_CONFIG_HOME at a folder under the test's own dir, so that the autostart entry a
    // save writes lands there and not in the settings of whoever runs the tests.
    void SetUp() override {
        SettingsDialogsTest::SetUp();
        // An unset variable leaves oldConfigHome_ without a value, so TearDown can tell it from an
        // empty string and unset it again.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }
    void TearDown() override {
        if (oldConfigHome_)
            ::setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        SettingsDialogsTest::TearDown();
    }
    // Opens the settings dialog with this fixture's start entry among its services. The new form
    // is built before reset() deletes the former one, so a reference from an earlier call is dead
    // once this has been called again.
    client::TfrmSysConfig& dialog() {
        auto& c = context();
        auto* form = new client::TfrmSysConfig(app, {c.app, c.dm, c.dmCom, c.boxes, entry});
        sysConfig_.reset(form);
        form->show();
        return *form;
    }
    // Replaces the ToolFixture version, which frees the forms made by open(). Tests of this class
    // therefore have to get their dialog from dialog(), whose single form is freed here.
    void closeForms() override { sysConfig_.reset(); }
    // Reads the written desktop file back as "Exec|Hidden", with "-" for a key that is not there:
    // "-|true" is an entry that is hidden and has no Exec line.
    std::string startEntry() {
        platform::ini::IniFile file(entry.file());
        return file.readString("Desktop Entry", "Exec", "-") + "|" +
               file.readString("Desktop Entry", "Hidden", "-");
    }

    platform::autostart::XdgAutostartEntry entry{"Quorvant"};

private:
    std::optional<std::string> oldConfigHome_;
    std::unique_ptr<client::TfrmSysConfig> sysConfig_;
};

TEST_F(SysConfigTest, AnEmptyFileShowsTheDefaults) {
    auto& form = dialog();
    EXPECT_EQ(form.edtAskChatMsg->text(), std::string(cfg::AskChatMsg.def));
    EXPECT_EQ(form.edtAutoReplyMsg->text(), std::string(cfg::AutoReplyMsg.def));
    EXPECT_TRUE(form.chkAutoRun->Checked());
    EXPECT_TRUE(form.chkText->Checked());
    EXPECT_TRUE(form.chkSound->Checked());
    EXPECT_EQ(form.fedtNewVisitor->text(), (dir / "Sound/online.wav").string());
    EXPECT_EQ(form.fedtNewMsg->text(), (dir / "Sound/msg.wav").string());
    // One entry of the open dialog shows the three kinds together.
    EXPECT_EQ(skin::ParseFileFilter(form.fedtNewMsg->Filter()),
              (std::vector<skin::FileFilterEntry>{{"Sound files", "*.wav;*.mp3;*.mid"}}));
}

TEST_F(SysConfigTest, SavingWritesEveryKeyTheTipFlagsAndTheStartEntry) {
    struct Case {
        bool autoRun, text, sound;
        std::string exec;
    };
    // Text and sound are opposites in both cases, so two keys mixed up on saving or loading would
    // show. The second case runs on the files of the first, so Exec has to disappear from an
    // existing entry.
    const Case cases[] = {
        {true, false, true, (dir / "Vexa_Qorn").string() + "|false"},
        {false, true, false, "-|true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoRun);
        auto& form = dialog();
        form.edtAskChatMsg->setText("Hello?");
        form.edtAutoReplyMsg->setText("Away");
        form.chkAutoRun->SetChecked(c.autoRun);
        form.chkText->SetChecked(c.text);
        form.chkSound->SetChecked(c.sound);
        form.fedtNewVisitor->setText("/sounds/in.mp3");
        form.fedtNewMsg->setText("/sounds/msg.mid");
        // Both flags start as the opposite of c.sound, so SoundTipsOn has to flip on OK: from
        // false to true in the first case, from true to false in the second. TextTipsOn must not
        // follow it.
        client::SoundTipsOn = client::TextTipsOn = !c.sound;
        form.btnOKClick();
        EXPECT_EQ(shownTexts(), Texts{texts::kSettingsSaved});
        EXPECT_EQ(form.modalResult(), platform::ui::mrOk);
        EXPECT_EQ(client::SoundTipsOn, c.sound) << "at once, without a restart";
        EXPECT_EQ(client::TextTipsOn, c.text);
        EXPECT_EQ(startEntry(), c.exec);

        // Opening again deletes the form that was saved, so form must not be used from here on.
        auto& again = dialog();
        EXPECT_EQ(again.edtAskChatMsg->text(), "Hello?");
        EXPECT_EQ(again.edtAutoReplyMsg->text(), "Away");
        EXPECT_EQ(again.chkAutoRun->Checked(), c.autoRun);
        EXPECT_EQ(again.chkText->Checked(), c.text);
        EXPECT_EQ(again.chkSound->Checked(), c.sound);
        EXPECT_EQ(again.fedtNewVisitor->text(), "/sounds/in.mp3");
        EXPECT_EQ(again.fedtNewMsg->text(), "/sounds/msg.mid");
    }
}

TEST_F(SysConfigTest, ABlankInvitationOrCloseSavesNothing) {
    auto& form = dialog();
    // Two spaces count as no invitation: OK shows its message and leaves modalResult at mrNone, so
    // the dialog is not closed.
    form.edtAskChatMsg->setText("  ");
    form.chkSound->SetChecked(false);
    form.btnOKClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kNoAskChat});
    EXPECT_EQ(form.modalResult(), platform::ui::mrNone);
    form.btnCloseClick();
    EXPECT_EQ(form.modalResult(), platform::ui::mrCancel);
    EXPECT_TRUE(client::TCfgObj(cfg::SysCfgFile).Read(cfg::SoundTips));
    // The start box is checked by default, so this also shows that merely opening the dialog
    // writes no entry.
    EXPECT_FALSE(std::filesystem::exists(entry.file()));
}

class PasswordTest : public SettingsDialogsTest {
protected:
    // Sets the session password and the login file by hand after the API login. A failed ASSERT
    // here ends just this helper, not the calling test.
    void logIn(bool remember) {
        auto& api = context().dm.Api();
        api.setServer("127.0.0.1", server.port());
        ASSERT_EQ(api.connect(), 0);
        ASSERT_EQ(api.login(kEprId, kUserId, kPassword), api::kLoginAccepted);
        client::SessionUser.Password = kPassword;
        client::TCfgObj login(cfg::LoginCfgFile);
        login.WriteBool(cfg::AutoLogin.section, cfg::AutoLogin.name, remember);
        login.WriteString(cfg::LoginUserPs.section, cfg::LoginUserPs.name,
                          remember ? client::ScrambleStr(kPassword, cfg::LoginPasswordKey, true) : "");
    }
    std::string remembered() {
        return client::ScrambleStr(client::TCfgObj(cfg::LoginCfgFile).Read(cfg::LoginUserPs),
                                   cfg::LoginPasswordKey, false);
    }
};

TEST_F(PasswordTest, TheFieldsAreCheckedBeforeTheServerIsAsked) {
    auto& form = open<client::TfrmSetPassword>();
    struct Case {
        const char *oldPass, *newPass, *repeated, *message;
    };
    // Each field is blank once, by a space or by nothing; the last row has two filled-in new
    // passwords that differ.
    const Case cases[] = {
        {" ", "new1", "new1", texts::kPasswordEmpty},
        {"old", "", "new1", texts::kPasswordEmpty},
        {"old", "new1", " ", texts::kPasswordEmpty},
        {"old", "new1", "new2", texts::kPasswordsDiffer},
    };
    for (const auto& c : cases) {
        form.edtOldPass->setText(c.oldPass);
        form.edtNewPass->setText(c.newPass);
        form.edtNewPass1->setText(c.repeated);
        form.btnOKClick();
        EXPECT_EQ(shownTexts(), Texts{c.message});
    }
    EXPECT_TRUE(server.framesOf(api::CMD_CHANGE_PASSWORD).empty());
    EXPECT_EQ(form.edtOldPass->passwordChar(), '*');
}

TEST_F(PasswordTest, EachAnswerOfTheServerHasItsMessageAndAChangeIsKeptForTheNextLogin) {
    struct Case {
        std::optional<std::int32_t> reply; // none: the server stays silent (100)
        bool remember;
        const char* message;
        bool changed;
    };
    // A reply of 2 means a wrong old password and 0 success; -1 and silence share one message. The
    // two rows with 0 differ in remember: the session password changes in both, but the login file
    // keeps it in the first alone.
    const Case cases[] = {
        {2, true, texts::kOldPasswordWrong, false},
        {std::nullopt, true, texts::kPasswordNotChanged, false},
        {-1, true, texts::kPasswordNotChanged, false},
        {0, true, texts::kPasswordChanged, true},
        {0, false, texts::kPasswordChanged, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply ? *c.reply : 100);
        // A new login each round puts kPassword back into the session and resets the login file,
        // both of which a successful change replaces, and reconnects after the disconnect that
        // ends the round.
        logIn(c.remember);
        server.setPasswordReply(c.reply);
        server.clearFrames();
        auto& form = open<client::TfrmSetPassword>();
        form.edtOldPass->setText(std::string(" ") + kPassword + " ");
        // The two entries are equal only once trimmed, so the comparison has to work on trimmed
        // text; "n3w" is what is kept.
        form.edtNewPass->setText("n3w ");
        form.edtNewPass1->setText(" n3w");
        form.btnOKClick();
        EXPECT_EQ(shownTexts(), Texts{c.message});
        ASSERT_EQ(server.framesOf(api::CMD_CHANGE_PASSWORD).size(), 1u);
        EXPECT_EQ(form.modalResult(), c.changed ? platform::ui::mrOk : platform::ui::mrNone);
        EXPECT_EQ(client::SessionUser.Password, c.changed ? "n3w" : kPassword);
        EXPECT_EQ(remembered(), c.remember ? (c.changed ? "n3w" : kPassword) : "");
        context().dm.Api().disconnect();
    }
}

TEST_F(SettingsDialogsTest, ThePromptGivesItsTextTrimmedOnlyOnOK) {
    auto& form = open<client::TfrmInputText>("Why?");
    EXPECT_EQ(form.caption(), "Why?");
    form.edtMsg->setText("  spam  ");
    // The edit already holds text, but the result is taken over on OK and not read live from the
    // edit.
    EXPECT_EQ(form.GetText(), "");
    form.btnOKClick();
    EXPECT_EQ(form.GetText(), "spam");
    EXPECT_EQ(form.modalResult(), platform::ui::mrOk);

    // Enter in the edit confirms too.
    auto& typed = open<client::TfrmInputText>("Why?");
    typed.edtMsg->setText(" ads ");
    // Typed keys go to the focused control, and a control has the keyboard focus only in an active
    // window, so the test waits for that first.
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(typed));
    typed.edtMsg->setFocus();
    platform::ui::testing::typeKey(Qt::Key_Return, "\r");
    EXPECT_EQ(typed.modalResult(), platform::ui::mrOk);
    EXPECT_EQ(typed.GetText(), "ads");
}

TEST_F(SettingsDialogsTest, TheAboutLinkOpensTheEnterprisesHomePage) {
    client::TCfgObj(cfg::ServerCfgFile)
        .WriteString(cfg::WebHost.section, cfg::WebHost.name, "web.example.com");
    client::SessionUser.EprID = "acme";
    auto& form = open<client::TfrmAbout>(urls);
    EXPECT_EQ(form.caption(), texts::kAboutCaption);
    EXPECT_EQ(form.lbWebSite->caption(), "web.example.com");
    EXPECT_EQ(form.lbVersion->caption(), texts::kVersion);
    form.lbWebSiteClick();
    EXPECT_EQ(urls.opened, Texts{"http://web.example.com/index.html?eprId=acme"});
}

TEST_F(SettingsDialogsTest, EachFaceHasACellAndAClickPicksItsCode) {
    auto& form = open<client::TfrmSelFace>();
    const auto& faces = context().dmCom.faceImgList;
    ASSERT_EQ(faces.count(), client::kFaceCount);
    for (int i = 0; i < faces.count(); ++i)
        for (int j = i + 1; j < faces.count(); ++j)
            EXPECT_FALSE(faces.image(i) == faces.image(j)) << i << " and " << j << " look alike";
    ASSERT_EQ(form.lvFaceList->count(), client::kFaceCount);
    EXPECT_EQ(form.lvFaceList->itemText(19), "");
    EXPECT_EQ(form.lvFaceList->largeImages(), &faces);
    EXPECT_EQ(form.lvFaceList->smallImages(), &faces);
    EXPECT_EQ(form.lvFaceList->stateImages(), &faces);

    // The list control may hold more than one item view, so the test takes the visible one, where
    // the cells can be clicked.
    QAbstractItemView* cells = nullptr;
    for (auto* view : platform::ui::clientWidgetOf(*form.lvFaceList)->findChildren<QAbstractItemView*>())
        if (view->isVisible()) cells = view;
    ASSERT_NE(cells, nullptr);
    const QRect last = cells->visualRect(cells->model()->index(19, 0));
    // Three pixels in from the bottom right corner lies outside the cells, so this click must not
    // choose a face.
    platform::ui::testing::click(cells->viewport(),
                                 QPoint(cells->viewport()->width() - 3, cells->viewport()->height() - 3));
    EXPECT_EQ(form.modalResult(), platform::ui::mrNone) << "a click beside the cells";
    platform::ui::testing::click(cells->viewport(), last.center());
    EXPECT_EQ(form.modalResult(), platform::ui::mrOk);
    EXPECT_EQ(form.SelectedFace(), 19);
    // Codes count from 0 and picture files from 1: face 19 has the code "[:19]" and the file
    // 20.gif.
    const std::string code = client::FaceCode(form.SelectedFace());
    EXPECT_EQ(code, "[:19]");
    EXPECT_NE(client::FaceCodeToHTML(code).find("/chat/face/20.gif"), std::string::npos);

    // PlaceAt takes the left and the bottom edge, so the form reaches upwards from y = 500 and its
    // top is 500 less its height.
    form.PlaceAt(300, 500);
    EXPECT_EQ(form.left(), 300);
    EXPECT_EQ(form.top() + form.height(), 500);
}

} // namespace
