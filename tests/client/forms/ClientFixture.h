#pragma once

// The client's data modules and desktop services in a fresh program folder,
// on the test application, with the fake message server and scripted boxes.

#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/forms/ClientContext.h"
#include "client/text/Scramble.h"
#include "client/text/TextCut.h"

#include "tests/client/core/QuietApi.h"
#include "tests/support/fake_autostart/RecordingStartWithLogin.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"
#include "tests/support/ui_test/UiTest.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The login the server accepts in these tests, as the dialog must send it.
inline constexpr const char* kEprId = "acme";
inline constexpr const char* kUserId = "Alice";
inline constexpr const char* kPassword = "s3cret";

// What the server must see for that login: enterprise and user lower-cased,
// the digest of the user as typed and the password (computed apart from the API).
inline fixture::LoginCredentials acceptedCredentials() {
    return {"acme", "alice", "FEE9D93BF677AA98BA3B98C21D0C121D"};
}

inline const api::ApiSettings quickApiSettings = quietApiSettings(std::chrono::seconds(1));

class ClientFixture : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("client-main-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        client::AppDir = dir / "";
        client::DataDir = client::AppDir;
        client::SessionUser = {};
        client::LoggedIn = false;
        app->setTitle("Quorvo");
        pointAtServer(server.port());
        server.setAcceptedLogin(acceptedCredentials());
    }
    void TearDown() override {
        closeForms();
        dmCom.reset();
        dm.reset();
        app->processMessages();
        client::AppDir.clear();
        client::DataDir.clear();
        std::filesystem::remove_all(dir);
        UiTest::TearDown();
    }

    // The data modules, once the program folder holds what the test needs.
    client::ClientContext& context() {
        if (!dm) {
            dm = std::make_unique<client::TDM>(*app, errors, quickApiSettings);
            dmCom = std::make_unique<client::TDMCom>(nullptr);
            context_ = std::make_unique<client::ClientContext>(
                client::ClientContext{*app, *dm, *dmCom, *formBoxes, autostart});
        }
        return *context_;
    }

    void set(const client::cfg::Key<std::string_view>& key, const std::string& value) {
        client::TCfgObj(key.file).WriteString(key.section, key.name, value);
    }
    std::string get(const client::cfg::Key<std::string_view>& key) {
        return client::TCfgObj(key.file).Read(key);
    }
    void pointAtServer(int port) {
        set(client::cfg::ServerIP, "127.0.0.1");
        client::TCfgObj(client::cfg::ServerCfgFile).WriteString("Server", "ServerPort", std::to_string(port));
    }

    // Forms the test made and left are freed before the data modules go.
    virtual void closeForms() {}

    std::filesystem::path dir;
    fixture::FakeMessageServer server;
    RecordingErrors errors;
    platform::dialogs::ScriptedMessageBoxes boxes;
    // The boxes the forms show: the scripted ones, unless a test sets others before context().
    platform::dialogs::MessageBoxes* formBoxes = &boxes;
    platform::autostart::RecordingStartWithLogin autostart;
    std::unique_ptr<client::TDM> dm;
    std::unique_ptr<client::TDMCom> dmCom;

private:
    std::unique_ptr<client::ClientContext> context_;
};
