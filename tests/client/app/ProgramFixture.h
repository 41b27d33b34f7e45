#pragma once

// The whole program on the test application, its desktop services as fakes,
// driven from inside its message loop and the modal loops it opens.

#include "tests/client/forms/ClientFixture.h"
#include "tests/client/main/FakeMainServices.h"

#include "client/main/TFrmLogin.h"

#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinPasswordEdit.h"
#include "tests/support/fake_launch/RecordingProgramLauncher.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The server's report of a visitor arriving.
inline fixture::Bytes visitorReport(const std::string& id) {
    fixture::BodyBuilder body;
    for (const char* text :
         {id.c_str(), "Guest", "1.2.3.4", "area", "from", "to", "title", "remark", "10:00", "extra"})
        body.str(text);
    return body.i32(1).bytes();
}

class ProgramFixture : public ClientFixture {
protected:
    // Runs `step` on the window thread, again and again, also inside modal
    // loops, until it answers true or the deadline ends the program.
    void drive(std::function<bool()> step, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        auto again = std::make_shared<std::function<void()>>();
        *again = [this, step = std::move(step), deadline, weak = std::weak_ptr(again)] {
            if (step()) return;
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not get there in time";
                app->terminate();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (auto next = weak.lock()) app->post(*next);
        };
        driver_ = again;
        app->post(*again);
    }
    // Signs in through the login dialog once it is up; true when that is done.
    bool signIn() {
        auto* login = dynamic_cast<client::TFrmLogin*>(app->activeForm());
        if (!login) return false;
        login->edtEprID->setText(kEprId);
        login->edtUserName->setText(kUserId);
        login->edtPassword->SetText(kPassword);
        login->btnLogin->ButtonClick();
        return true;
    }
    std::shared_ptr<std::function<void()>> driver_;
    platform::launch::RecordingProgramLauncher launcher;
    FakeMainServices fakes;
};
