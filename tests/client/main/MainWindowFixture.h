#pragma once

// The main window on the client's data modules, with its desktop services
// as fakes, and the API signed in at the fake message server on request.

#include "FakeMainServices.h"

#include "tests/client/forms/ClientFixture.h"

#include "client/main/TFrmMain.h"

#include <string>
#include <vector>

class MainWindowFixture : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        client::CurrentStatus = client::STATUS_ONLINE;
    }
    void TearDown() override {
        client::CurrentStatus = client::STATUS_ONLINE;
        ClientFixture::TearDown();
    }

    client::TFrmMain& main() {
        if (!main_) main_ = new client::TFrmMain(app, context(), fakes.services());
        return *main_;
    }
    void closeForms() override {
        delete main_;
        main_ = nullptr;
    }

    // Connected and signed in as the login dialog would leave it.
    void signIn() {
        api::IVortaApi& api = context().dm.Api();
        api.setServer("127.0.0.1", server.port());
        ASSERT_EQ(api.connect(), 0);
        ASSERT_EQ(api.login(kEprId, kUserId, kPassword), 1);
        client::SessionUser.EprID = kEprId;
        client::SessionUser.UserID = kUserId;
        client::LoggedIn = true;
    }

    // The colleague view's document is there.
    void loadColleagueView() {
        main();
        fakes.view.finishLoading();
    }

    FakeMainServices fakes;

private:
    client::TFrmMain* main_ = nullptr;
};
