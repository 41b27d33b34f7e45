// The login dialog: its checks, what each login result shows, the
// remembered login and the automatic login.

#include "tests/client/forms/ClientFixture.h"

#include "client/main/LoginTexts.h"
#include "client/main/MainTexts.h"
#include "client/main/TFrmLogin.h"

#include "platform/controls/Timer.h"
#include "platform/ui/Messages.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinPasswordEdit.h"
#include "tests/support/socks_proxy/SocksProxy.h"

#include <chrono>
#include <optional>

using client::TFrmLogin;
namespace cfg = client::cfg;
namespace texts = client::texts;

namespace {

// Drives the login dialog through its edits and login button against a fake message server, then
// checks the boxes shown, the modal result, the session user and the configuration left behind. A
// new dialog fills itself from the configuration, so remembered values have to be written before
// the first dialog() of a test; the proxy and server settings are read at each login. Closing the
// dialog and calling dialog() again stands for a restart of the program with its files kept. An
// accepted login leaves the API connected, so tests disconnect it themselves before they log in
// again.
constexpr std::string_view kPasswordKey = "MELKORA_STIVEN_3QJ";

class LoginDialogTest : public ClientFixture {
protected:
    // Creates and shows the dialog on the first call and hands out that same one until
    // closeForms() deletes it. Modal result and typed texts therefore carry over from one login
    // attempt to the next within a test.
    TFrmLogin& dialog() {
        if (!login) {
            login = new TFrmLogin(app, context());
            login->show();
        }
        return *login;
    }
    void type(const std::string& eprId, const std::string& userId, const std::string& password) {
        dialog().edtEprID->setText(eprId);
        dialog().edtUserName->setText(userId);
        dialog().edtPassword->SetText(password);
    }
    // The boxes pile up until a test clears them, so comparing the whole list also catches a
    // second, unexpected box.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> result;
        for (const auto& box : boxes.shown)
            result.push_back(box.text);
        return result;
    }
    // Setting the pointer to null is what makes the next dialog() build a new form. Without a
    // dialog this does nothing, so it can be called more than once.
    void closeForms() override {
        delete login;
        login = nullptr;
    }

    // Owned by the fixture; closeForms() is where it is deleted.
    TFrmLogin* login = nullptr;
};

TEST_F(LoginDialogTest, AnEmptyFieldIsNamedAndNothingIsSent) {
    struct Case {
        const char* eprId;
        const char* userId;
        const char* password;
        const char* message;
    };
    // Each row leaves one field blank and fills the other two, so the message can come from that
    // field alone. Blanks and a tab count as empty for the two IDs; the password row uses a truly
    // empty text.
    const Case cases[] = {
        {"  ", kUserId, kPassword, texts::login::kNoEprId},
        {kEprId, " \t", kPassword, texts::login::kNoUserId},
        {kEprId, kUserId, "", texts::login::kNoPassword},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.shown.clear();
        type(c.eprId, c.userId, c.password);
        dialog().btnLoginClick();
        // An ASSERT, because the next line reads the first box and must not run on an empty list.
        ASSERT_EQ(shownTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(boxes.shown[0].title, "Quorvo");
        EXPECT_TRUE(dialog().btnLogin->enabled());
        EXPECT_EQ(dialog().modalResult(), platform::ui::mrNone);
    }
    // Checked once after the three attempts: none of them may even have opened a connection, not
    // just sent no login.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(LoginDialogTest, EachLoginResultHasItsMessageAndOnlyAnAcceptedOneCloses) {
    struct Case {
        const char* name;
        std::optional<fixture::LoginReply> reply; // none: no reply at all
        bool serverDown;
        const char* message; // null: accepted
    };
    // A default LoginReply is an accepted one, so the other replies change just the field that
    // makes them fail.
    fixture::LoginReply refused;
    refused.result = 0;
    fixture::LoginReply accepted;
    fixture::LoginReply malformed; // a reply without its texts fails to read: 4
    malformed.withTexts = false;
    fixture::LoginReply other;
    other.result = 7;
    // The accepted case has to stay last: the failing ones expect an empty session user and no
    // stored ID, which an earlier success would have filled.
    const Case cases[] = {
        {"connect fails", accepted, true, texts::login::kConnectFailed},
        {"0 refused", refused, false, texts::login::kLoginRefused},
        {"4 error", malformed, false, texts::login::kLoginTimedOut},
        {"100 no reply", std::nullopt, false, texts::login::kLoginTimedOut},
        {"7 other", other, false, texts::login::kLoginTimedOut},
        {"1 accepted", accepted, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        // The dialog is shared by all the cases, so a result left by one would be taken for the
        // result of the next.
        dialog().setModalResult(platform::ui::mrNone);
        server.setLoginReply(c.reply);
        if (c.serverDown) {
            // A port nobody listens on: the fake server's own, once it has gone.
            auto gone = std::make_unique<fixture::FakeMessageServer>();
            // The port must be read while the server still exists; the reset then frees it, and
            // the connection attempt fails.
            const int port = gone->port();
            gone.reset();
            pointAtServer(port);
        } else {
            pointAtServer(server.port());
        }
        // Blanks and capitals together tell the two uses of the ID apart: the session gets "acme",
        // trimmed and lower-cased, while the file reads back "ACME".
        type("  ACME ", kUserId, kPassword);
        dialog().btnLoginClick();
        if (c.message) {
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
            EXPECT_TRUE(dialog().btnLogin->enabled());
            EXPECT_EQ(dialog().modalResult(), platform::ui::mrNone);
            EXPECT_TRUE(client::SessionUser.UserID.empty());
            EXPECT_EQ(get(cfg::LoginEprID), "");
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(dialog().modalResult(), platform::ui::mrOk);
            EXPECT_EQ(client::SessionUser.EprID, "acme");
            EXPECT_EQ(client::SessionUser.UserID, kUserId);
            EXPECT_EQ(client::SessionUser.Password, kPassword);
            EXPECT_EQ(app->title(), std::string(texts::mainwin::kSignedInTitle) + kUserId);
            // The edit's text as it stands, not lower-cased (the file keeps no blanks around a value).
            EXPECT_EQ(get(cfg::LoginEprID), "ACME");
        }
        // Ends the connection, if there is one, so that the next case connects afresh to the port
        // it was given.
        dm->Api().disconnect();
    }
}

TEST_F(LoginDialogTest, ARememberedPasswordComesBackAndAnUntickedLoginForgetsIt) {
    type(kEprId, kUserId, kPassword);
    dialog().cbAutoLogin->SetChecked(true);
    dialog().btnLoginClick();
    ASSERT_EQ(dialog().modalResult(), platform::ui::mrOk);
    // The last argument of ScrambleStr picks the direction: false turns the stored text back into
    // the password, true produces the stored form.
    EXPECT_EQ(client::ScrambleStr(get(cfg::LoginUserPs), kPasswordKey, false), kPassword);
    dm->Api().disconnect();
    closeForms();

    // This call builds the second dialog, so the values checked here come from the files and not
    // from the edits typed into above.
    EXPECT_EQ(dialog().edtEprID->text(), kEprId);
    EXPECT_EQ(dialog().edtUserName->text(), kUserId);
    EXPECT_TRUE(dialog().cbAutoLogin->Checked());
    EXPECT_EQ(dialog().edtPassword->Text(), kPassword);

    dialog().cbAutoLogin->SetChecked(false);
    dialog().btnLoginClick();
    ASSERT_EQ(dialog().modalResult(), platform::ui::mrOk);
    // Unticking alone is not enough; it is the accepted login that overwrites the stored password
    // with an empty one.
    EXPECT_EQ(get(cfg::LoginUserPs), "") << "the password stayed in the file";
    closeForms();
    EXPECT_FALSE(dialog().cbAutoLogin->Checked());
    EXPECT_EQ(dialog().edtPassword->Text(), "");
}

TEST_F(LoginDialogTest, TheRememberedPasswordLogsInOnceAfterTheDialogShows) {
    // Written before any dialog exists, since the automatic login works from what the dialog
    // loads. The password is deliberately wrong, so the server's refusal can show whether the
    // dialog tries again.
    client::TCfgObj(cfg::LoginCfgFile).WriteBool("Login", "AutoLogin", true);
    set(cfg::LoginEprID, kEprId);
    set(cfg::LoginUserName, kUserId);
    set(cfg::LoginUserPs, client::ScrambleStr("wrong", kPasswordKey, true));
    dialog().show();
    // The timer is armed by activation, not by creation, so the test waits for the window to
    // become active before looking at it.
    ASSERT_TRUE(platform::ui::testing::waitUntilActive(dialog()));
    EXPECT_TRUE(dialog().tmAutoLogin->enabled());
    // Pins the delay to 300 ms on the fake clock: after 299 ms nobody has connected, and one more
    // millisecond sets off the login.
    clock->advance(299);
    EXPECT_EQ(server.connectionCount(), 0);
    clock->advance(1);
    ASSERT_TRUE(server.waitForFrame(0x0001).has_value());
    EXPECT_EQ(shownTexts(), std::vector<std::string>{texts::login::kLoginRefused});

    // The dialog is active again once the box has gone: the refused password is not tried again.
    dialog().FormActivate();
    EXPECT_FALSE(dialog().tmAutoLogin->enabled());
    // Well past the 300 ms delay, so a timer armed a second time would have fired and the count
    // below would be 2.
    clock->advance(1000);
    EXPECT_EQ(server.framesOf(0x0001).size(), 1u);
}

TEST_F(LoginDialogTest, CreatingTheDialogLoadsTheTipFlagsAndWritesTheStartEntry) {
    client::TCfgObj sys(cfg::SysCfgFile);
    // Both flags are stored as false because the test ends by putting them back to true; a dialog
    // that loaded nothing would fail the checks.
    sys.WriteBool("Common", "SoundTips", false);
    sys.WriteBool("Common", "TextTips", false);
    dialog();
    EXPECT_FALSE(client::SoundTipsOn);
    EXPECT_FALSE(client::TextTipsOn);
    EXPECT_EQ(autostart.command, dir / "Vexa_Qorn");

    closeForms();
    // Forgets the entry recorded for the first dialog, so a value found later could come only from
    // the second one.
    autostart.command.reset();
    sys.WriteBool("Common", "AutoRun", false);
    dialog();
    EXPECT_FALSE(autostart.command.has_value()) << "the settings dialog clears the entry, not the login";
    // These flags are globals that outlive the dialog, so they are put back for the tests that run
    // after this one.
    client::SoundTipsOn = client::TextTipsOn = true;
}

TEST_F(LoginDialogTest, TheProxyTypeDecidesHowTheClientReachesTheServer) {
    struct Case {
        const char* type;
        int version; // 0: direct
    };
    // The type is matched without regard to case, as "Socks 5" and "SOCKS 4" show, and the dashes
    // mean no proxy although an address and port are set.
    const Case cases[] = {{"--------", 0}, {"Socks 5", 5}, {"SOCKS 4", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        fixture::SocksProxy proxy(fixture::SocksProxy::Mode::Relay);
        set(cfg::ProxyAddr, " 127.0.0.1 ");
        client::TCfgObj(cfg::ServerCfgFile).WriteString("Net", "ProxyPort", std::to_string(proxy.port()));
        set(cfg::ProxyType, c.type);
        dialog().setModalResult(platform::ui::mrNone);
        type(kEprId, kUserId, kPassword);
        dialog().btnLoginClick();
        EXPECT_EQ(dialog().modalResult(), platform::ui::mrOk);
        // For a proxied case the request may take up to 5 s to arrive. For the direct case nothing
        // should come, and the login is already over, so it looks without waiting; no request then
        // counts as version 0.
        auto request =
            proxy.waitForRequest(c.version ? std::chrono::seconds(5) : std::chrono::milliseconds(0));
        EXPECT_EQ(request ? request->version : 0, c.version);
        // Disconnects while this round's proxy still exists; the next round starts another proxy,
        // which a kept connection would bypass.
        dm->Api().disconnect();
    }
}

// The proxy's user name and password go to the proxy; when it refuses them
// the message says so rather than that the server cannot be reached.
TEST_F(LoginDialogTest, AProxyThatRefusesTheSignInIsNamedAsTheCause) {
    fixture::SocksProxy proxy(fixture::SocksProxy::Mode::Relay,
                              fixture::SocksProxy::Credentials{"op", "secret"});
    set(cfg::ProxyAddr, "127.0.0.1");
    client::TCfgObj(cfg::ServerCfgFile).WriteString("Net", "ProxyPort", std::to_string(proxy.port()));
    set(cfg::ProxyType, "Socks 5");
    set(cfg::ProxyUserName, "op");
    // The wrong password goes first: its attempt must leave the modal result at mrNone, and the
    // right one then moves the same dialog to mrOk. In the other order the mrOk would linger and
    // fail the refused case.
    for (const char* password : {"guess", "secret"}) {
        SCOPED_TRACE(password);
        boxes.shown.clear();
        set(cfg::ProxyPassword, password);
        type(kEprId, kUserId, kPassword);
        dialog().btnLoginClick();
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not texts.
        const bool right = std::string(password) == "secret";
        EXPECT_EQ(shownTexts(),
                  right ? std::vector<std::string>{} : std::vector<std::string>{texts::login::kProxyRefused});
        EXPECT_EQ(dialog().modalResult(), right ? platform::ui::mrOk : platform::ui::mrNone);
    }
    dm->Api().disconnect();
}

} // namespace
