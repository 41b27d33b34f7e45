// The main window against the fake message server on loopback: the time
// from the login to a window listing the 100 visitors the server reports
// right after it, and 1,000 messages pushed from 50 listed visitors, timed
// on the window thread (each message's handling by the window, per message).

#include "bench/skin/BenchScene.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/forms/ClientContext.h"
#include "client/main/TFrmMain.h"
#include "skin/controls/TskSkinTreeView.h"

#include "tests/client/core/QuietApi.h"
#include "tests/client/main/FakeMainServices.h"
#include "tests/support/fake_autostart/RecordingStartWithLogin.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The server waits for a kLogin frame coming from the client. The other two are the types of the
// frames it pushes to the client.
constexpr std::int32_t kLogin = 0x0001, kMsg = 0x0005, kVisitorLogin = 0x0009;

// Reports and messages both take their ids from here, so index 7 is "200007" in each and a message
// finds its listed visitor.
std::string idOf(int i) {
    return std::to_string(200000 + i);
}

// The fields go out in the order they are appended, so the order is part of the format. Index 3 is
// named "Guest 3" and index 4 has an empty name; the closing number runs from 1 to 9, so index 17
// gives 9 and index 18 gives 1 again.
fixture::Bytes visitorReport(int i) {
    fixture::BodyBuilder body;
    body.str(idOf(i)).str(i % 3 ? "" : "Guest " + std::to_string(i)).str("10.1.2." + std::to_string(i % 250));
    body.str("\xB1\xB1\xBE\xA9 \xB5\xE7\xD0\xC5"); // 北京 电信
    body.str("http://search.example.org/q?w=" + std::to_string(i)).str("http://shop.example.com/").str("");
    body.str("2026-12-13 10:00:00").str("").str("Item " + std::to_string(i));
    return body.i32(1 + i % 9).bytes();
}

// The index must be that of a visitor already reported. "demo" and "operator" are the ids that
// Scene signs in with.
fixture::Bytes message(int visitor, int n) {
    return fixture::BodyBuilder()
        .str("demo")
        .str(idOf(visitor))
        .str("operator")
        .str("Message " + std::to_string(n) + " about http://shop.example.com/item/" + std::to_string(n))
        .i32(1)
        .bytes();
}

// Hands every report on to the window, timing and counting visitors and messages.
class Timed : public client::IMainWindowHandlers {
public:
    explicit Timed(client::TFrmMain& main) : main_(main) {}
    int visitors = 0, messages = 0;
    // Time spent in WMRecvMessage and CycleTrayIconWhenHidden together.
    Clock::duration inMessages{};

    void WMNewVisitor(std::unique_ptr<client::TVisitor> v) override {
        main_.WMNewVisitor(std::move(v));
        // Counted after the window has returned, so a wait on this number ends only once the
        // window has handled that many visitors.
        ++visitors;
    }
    void WMRecvMessage(const client::TMsg& m) override {
        const auto start = Clock::now();
        main_.WMRecvMessage(m);
        inMessages += Clock::now() - start;
        ++messages;
    }
    // Adds its time without counting a message, so the tray icon's cost is spread over the
    // per-message average.
    void CycleTrayIconWhenHidden() override {
        const auto start = Clock::now();
        main_.CycleTrayIconWhenHidden();
        inMessages += Clock::now() - start;
    }
    void WMUserOnline(const std::string& id, const std::string& name) override {
        main_.WMUserOnline(id, name);
    }
    void WMUserOffline(const std::string& id, const std::string& name) override {
        main_.WMUserOffline(id, name);
    }
    void WMUserList(client::TUserList users) override { main_.WMUserList(std::move(users)); }
    void WMVisitorStatus(const client::TStatus& s) override { main_.WMVisitorStatus(s); }
    void WMKickedOff(const std::string& text) override { main_.WMKickedOff(text); }
    void WMLastChat(const client::TLastChat& c) override { main_.WMLastChat(c); }
    void WMChatRequested(const std::string& u, const std::string& v) override { main_.WMChatRequested(u, v); }
    void WMConnectState(bool connected) override { main_.WMConnectState(connected); }
    void WMVisitorTyping(const std::string& t, const std::string& v) override { main_.WMVisitorTyping(t, v); }
    void WMVoiceRequest(const std::string& v) override { main_.WMVoiceRequest(v); }
    void WMVoiceAnswer(std::int32_t a, const std::string& v) override { main_.WMVoiceAnswer(a, v); }

private:
    client::TFrmMain& main_;
};

// The main window shown on the client's data modules, in a program folder of its own.
class Scene {
public:
    Scene() : app_(bench::offscreenApplication()) {
        folder_ = std::filesystem::temp_directory_path() / ("main-bench-" + std::to_string(::getpid()));
        // A folder of the same name may remain from an earlier run whose process id was the same.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Joining with an empty path leaves a separator at the end of the folder name.
        client::AppDir = client::DataDir = folder_ / "";
        client::SessionUser = {};
        client::SessionUser.EprID = "demo";
        client::SessionUser.UserID = "operator";
        // Signed in before the window's first activation: it opens no login dialog.
        client::LoggedIn = true;
        dm_ = std::make_unique<client::TDM>(app_, errors_, quietApiSettings(2s));
        dmCom_ = std::make_unique<client::TDMCom>(nullptr);
        context_ = std::make_unique<client::ClientContext>(
            client::ClientContext{app_, *dm_, *dmCom_, boxes_, autostart_});
        main_ = new client::TFrmMain(&app_, *context_, fakes_.services());
        timed_ = std::make_unique<Timed>(*main_);
        // The bridge reports to the timing wrapper, which calls the window. This is set before
        // signIn, so the reports that follow the login are counted.
        dm_->Bridge().SetHandler(timed_.get());
        main_->show();
        // The first showing is worked off here, before either benchmark starts its clock.
        app_.processMessages();
    }
    ~Scene() {
        // Detached first: a report arriving later would be passed on to the window deleted on the
        // next line.
        dm_->Bridge().SetHandler(nullptr);
        delete main_;
        dmCom_.reset();
        dm_.reset();
        // What is still queued runs while the program folder exists and the folder globals are
        // set.
        app_.processMessages();
        client::AppDir.clear();
        client::DataDir.clear();
        std::filesystem::remove_all(folder_);
    }

    void signIn() {
        api::IVortaApi& api = dm_->Api();
        api.setServer("127.0.0.1", server_.port());
        // Success is 0 for connect but 1 for login. A failed connect skips the login.
        if (api.connect() != 0 || api.login("demo", "operator", "demo123") != 1)
            throw std::runtime_error("the fake message server refused the login");
    }
    // Window-thread work until `done`, or an error after a while.
    void serveUntil(const std::function<bool()>& done) {
        const auto end = Clock::now() + 60s;
        // Polls without sleeping, so no sleep interval is added to the measured time. The time
        // limit is checked only between two rounds of window work.
        while (!done()) {
            if (Clock::now() > end) throw std::runtime_error("the window did not get the server's reports");
            app_.processMessages();
        }
        // One more round for work the last handler may have queued. It falls within the callers'
        // timed spans.
        app_.processMessages();
    }

    fixture::FakeMessageServer& server() { return server_; }
    Timed& timed() { return *timed_; }
    int listed() const { return main_->tvVisitorList->topCount(); }

private:
    platform::ui::Application& app_;
    std::filesystem::path folder_;
    fixture::FakeMessageServer server_;
    // These helpers are declared before the modules, context and window wrapper that are built
    // with them, so they are destroyed later.
    RecordingErrors errors_;
    platform::dialogs::ScriptedMessageBoxes boxes_;
    platform::autostart::RecordingStartWithLogin autostart_;
    FakeMainServices fakes_;
    std::unique_ptr<client::TDM> dm_;
    std::unique_ptr<client::TDMCom> dmCom_;
    std::unique_ptr<client::ClientContext> context_;
    client::TFrmMain* main_ = nullptr;
    std::unique_ptr<Timed> timed_;
};

void BM_LoginToHundredVisitors(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        // Signing in keeps the window thread busy, so a second thread waits for the login frame
        // and pushes the reports straight after it.
        std::thread pusher([&scene] {
            if (!scene.server().waitForFrame(kLogin)) return;
            for (int i = 0; i < 100; ++i)
                scene.server().push(kVisitorLogin, visitorReport(i));
        });
        const auto start = Clock::now();
        scene.signIn();
        scene.serveUntil([&scene] { return scene.timed().visitors == 100; });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The thread uses the scene by reference and must end before the scene is destroyed.
        pusher.join();
        state.counters["listed"] = scene.listed();
    }
}

void BM_ThousandMessagesFromFiftyVisitors(benchmark::State& state) {
    for (auto _ : state) {
        Scene scene;
        scene.signIn();
        for (int i = 0; i < 50; ++i)
            scene.server().push(kVisitorLogin, visitorReport(i));
        // The visitors are in before the clock starts, so listing them is not part of the message
        // times.
        scene.serveUntil([&scene] { return scene.timed().visitors == 50; });
        const auto start = Clock::now();
        for (int n = 0; n < 1000; ++n)
            scene.server().push(kMsg, message(n % 50, n));
        // Visitors take turns: messages 0, 50 and 100 come from the same one, and each sends 20 in
        // total.
        scene.serveUntil([&scene] { return scene.timed().messages == 1000; });
        const auto all = Clock::now() - start;
        const auto inWindow = scene.timed().inMessages;
        // The reported time covers the window's handlers alone; pushing and transport appear only
        // in the end-to-end counter.
        state.SetIterationTime(std::chrono::duration<double>(inWindow).count());
        // For example, 0.05 s in the handlers is 50,000 microseconds, or 50 per message.
        state.counters["window_us_per_msg"] =
            std::chrono::duration<double, std::micro>(inWindow).count() / 1000;
        state.counters["end_to_end_us_per_msg"] =
            std::chrono::duration<double, std::micro>(all).count() / 1000;
    }
}

// Manual time makes the library use the value given to SetIterationTime, which leaves out building
// and destroying the scene.
BENCHMARK(BM_LoginToHundredVisitors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThousandMessagesFromFiftyVisitors)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
