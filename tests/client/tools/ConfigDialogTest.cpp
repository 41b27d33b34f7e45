// The network settings dialog: what it shows of ServerCfg.ini, what it
// refuses, and what it saves.

#include "tests/client/forms/ClientFixture.h"

#include "client/tools/ConfigTexts.h"
#include "client/tools/TfrmConfig.h"

#include "platform/controls/Edit.h"
#include "platform/controls/ListControls.h"
#include "platform/ui/Messages.h"

using client::TfrmConfig;
namespace cfg = client::cfg;
namespace texts = client::texts;
using platform::dialogs::MessageIcon;

namespace {

// Fills in the network settings dialog through its controls and compares the outcome with
// ServerCfg.ini and the recorded message boxes. A test works with one dialog, built and shown by
// the first call of dialog() and reused afterwards, so field texts and the modal result carry over
// from one table case to the next unless they are set again. A refused form must leave the file
// unwritten, while an accepted one is stored without surrounding blanks.
class ConfigDialogTest : public ClientFixture {
protected:
    TfrmConfig& dialog() {
        // Built on first use, so that a test can change ServerCfg.ini before the dialog exists.
        if (!config) {
            config = new TfrmConfig(app, context());
            config->show();
        }
        return *config;
    }
    void closeForms() override {
        delete config;
        // With the pointer cleared, a later dialog() call builds a new form instead of returning
        // the deleted one.
        config = nullptr;
    }
    TfrmConfig* config = nullptr;
};

TEST_F(ConfigDialogTest, AnEmptyFileShowsTheDefaults) {
    std::filesystem::remove(dir / "ServerCfg.ini");
    EXPECT_EQ(dialog().edtServerIP->text(), "msg.quorvo.com");
    EXPECT_EQ(dialog().edtServerPort->text(), "9001");
    EXPECT_EQ(dialog().edtProxyIP->text(), "");
    EXPECT_EQ(dialog().edtProxyPort->text(), "1080");
    // A row of dashes stands for no proxy type. The refusal case in the next test uses a longer
    // row, which must count as no type too.
    EXPECT_EQ(dialog().cbProxyType->text(), "--------");
}

TEST_F(ConfigDialogTest, EachCheckRefusesWithItsMessageAndAGoodFormIsSavedTrimmed) {
    struct Case {
        const char* name;
        const char* proxyAddr;
        const char* proxyPort;
        const char* proxyType;
        const char* serverAddr;
        const char* serverPort;
        const char* message; // null: saved
    };
    // Each refused row has a single bad field, so the message shows which check fired. With a
    // blank proxy address the port and type "x" pass unchecked and are still stored.
    const Case cases[] = {
        {"proxy without port", "10.0.0.1", " ", "Socks 5", "h", "1", texts::config::kNoProxyPort},
        {"proxy port not a number", "10.0.0.1", "10a", "Socks 5", "h", "1", texts::config::kBadProxyPort},
        {"proxy without type", "10.0.0.1", "1080", "-------------", "h", "1", texts::config::kNoProxyType},
        {"no server address", "", "", "", "  ", "1", texts::config::kNoServerAddr},
        {"no server port", "", "", "", "h", "", texts::config::kNoServerPort},
        {"server port not a number", "", "", "", "h", "90x", texts::config::kBadServerPort},
        {"no proxy: its fields are not checked", " ", "x", "x", "h", "1", nullptr},
        {"everything", " 10.0.0.1 ", " 1081 ", " socks 4 ", " host.example ", " 9002 ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        // Without this reset the last case would find the mrOk of the case before it and pass even
        // if its own click set nothing.
        dialog().setModalResult(platform::ui::mrNone);
        dialog().edtProxyIP->setText(c.proxyAddr);
        dialog().edtProxyPort->setText(c.proxyPort);
        dialog().cbProxyType->setText(c.proxyType);
        dialog().edtUserName->setText(" user ");
        dialog().edtPassword->setText(" pw ");
        dialog().edtServerIP->setText(c.serverAddr);
        dialog().edtServerPort->setText(c.serverPort);
        // With the file gone, an empty ServerIP proves that a refusal wrote nothing, and any value
        // found comes from this click.
        std::filesystem::remove(dir / "ServerCfg.ini");
        dialog().btnOKClick();
        // Stops the test here if no box was shown, because the next lines read the first entry.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, platform::dialogs::kTipTitle);
        if (c.message) {
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
            EXPECT_EQ(dialog().modalResult(), platform::ui::mrNone);
            EXPECT_EQ(get(cfg::ServerIP), "") << "nothing is saved";
        } else {
            EXPECT_EQ(boxes.shown[0].text, texts::config::kSaved);
            EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
            EXPECT_EQ(dialog().modalResult(), platform::ui::mrOk);
            EXPECT_EQ(get(cfg::ServerIP), client::Trim(c.serverAddr));
            EXPECT_EQ(client::TCfgObj(cfg::ServerCfgFile).ReadString("Server", "ServerPort", ""),
                      client::Trim(c.serverPort));
            EXPECT_EQ(get(cfg::ProxyAddr), client::Trim(c.proxyAddr));
            EXPECT_EQ(get(cfg::ProxyType), client::Trim(c.proxyType));
            EXPECT_EQ(get(cfg::ProxyUserName), "user");
            EXPECT_EQ(get(cfg::ProxyPassword), "pw");
        }
    }
}

} // namespace
