#pragma once

// The main window on the client's data modules, with its desktop services
// as fakes, and the API signed in at the fake message server on request.

#include "FakeMainServices.h"

#include "tests/client/forms/ClientFixture.h"

#include "client/main/TFrmMain.h"

#include <chrono>
#include <functional>
#include <memory>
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

    // Acts on the modal form of type T from inside its loop, once it is the
    // active form; a form that never comes fails the test.
    template <class T> void whenModal(std::function<void(T&)> act) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, act = std::move(act), deadline, weak = std::weak_ptr(poll)] {
            if (auto* form = dynamic_cast<T*>(app->activeForm())) {
                act(*form);
            } else if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no modal form came";
            } else if (auto next = weak.lock()) {
                app->post(*next);
            }
        };
        polls_.push_back(poll);
        app->post(*poll);
    }

    FakeMainServices fakes;

private:
    std::vector<std::shared_ptr<std::function<void()>>> polls_;
    client::TFrmMain* main_ = nullptr;
};
