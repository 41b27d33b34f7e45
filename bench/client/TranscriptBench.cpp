// The chat panel's transcript in the browser engine, offscreen: the time to
// show entry 10 and entry 2,000 of a transcript (and the 19 after each),
// written as the new entry alone (second argument 1) or as the whole
// transcript again (0), and the time to switch between two visitors of 2,000
// entries each. Each time runs until the engine has laid the document out.

#include "bench/skin/BenchScene.h"

#include "client/chat/TranscriptView.h"
#include "client/visitors/ChatHtml.h"

#include "platform/launch/UrlOpener.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "platform/web/BrowserControl.h"
#include "platform/web/BrowserEngine.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct NoOpener : platform::launch::UrlOpener {
protected:
    bool launch(std::string_view) override { return false; }
};

platform::ui::Application& webApplication() {
    static const bool prepared = [] {
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
        platform::web::prepareBrowserEngine();
        return true;
    }();
    (void)prepared;
    return bench::offscreenApplication();
}

// A program folder whose pictures are there, as the transcript loads them.
const std::filesystem::path& programFolder() {
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("transcript-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "img");
        // A 1 x 1 GIF.
        const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00"
                           "\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
        for (const char* name : {"cus.gif", "me.gif", "info.jpg"})
            std::ofstream(path / "img" / name, std::ios::binary).write(gif, sizeof gif - 1);
        return path;
    }();
    return folder;
}

// Entries as the transcript holds them: a visitor's and the operator's by turns.
std::vector<std::string> entries(int count) {
    const auto pictures = client::ChatPictures::in(programFolder());
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i)
        result.push_back(client::ChatEntry(pictures, i % 2 ? client::ckVisitor : client::ckOwn,
                                           "message " + std::to_string(i) +
                                               " with a <b>bold</b> word and <a href=\"http://example.com/" +
                                               std::to_string(i) + "\">a link</a>",
                                           "26-03-04 05:06:07"));
    return result;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string html;
    for (std::size_t i = 0; i < count; ++i)
        html += parts[i];
    return html;
}

class Scene {
public:
    Scene() : app_(webApplication()) {
        form_ = new platform::ui::Form(nullptr);
        form_->setBounds(0, 0, 600, 500);
        control_ = new platform::web::BrowserControl(form_, programFolder(), opener_);
        control_->setParent(form_);
        control_->setAlign(platform::ui::Align::Client);
        form_->show();
        view().setPageScriptsEnabled(false);
        view().navigate("about:blank");
        view().waitForDocument(std::chrono::seconds(60));
        transcript_ = std::make_unique<client::TranscriptView>(view());
    }
    ~Scene() {
        transcript_.reset();
        delete form_;
        app_.processMessages();
    }
    platform::web::BrowserView& view() { return control_->view(); }
    client::TranscriptView& transcript() { return *transcript_; }

    // Lets the engine finish what it still does for the document (pictures, painting).
    void settle() {
        finish();
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Waits until the engine has done what it was asked and laid the document out.
    void finish() {
        bool done = false;
        auto* page = platform::ui::clientWidgetOf(*control_)->findChild<QWebEngineView*>()->page();
        page->runJavaScript("document.body.offsetHeight", QWebEngineScript::ApplicationWorld,
                            [&](const QVariant&) { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    platform::ui::Application& app_;
    NoOpener opener_;
    platform::ui::Form* form_ = nullptr;
    platform::web::BrowserControl* control_ = nullptr;
    std::unique_ptr<client::TranscriptView> transcript_;
};

void report(benchmark::State& state, Clock::duration spent, int operations) {
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
    state.counters["ms_per_op"] =
        benchmark::Counter(std::chrono::duration<double, std::milli>(spent).count() / operations,
                           benchmark::Counter::kAvgIterations);
}

// Shows entries N to N + 19 of one visitor's transcript, one after the other.
void BM_ShowEntry(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool append = state.range(1) != 0;
    const auto parts = entries(n + 19);
    for (auto _ : state) {
        Scene scene;
        std::string html = joined(parts, static_cast<std::size_t>(n) - 1);
        scene.transcript().Show("A", html);
        scene.settle();
        const auto start = Clock::now();
        for (int i = n - 1; i < n + 19; ++i) {
            html += parts[static_cast<std::size_t>(i)];
            if (append) {
                scene.transcript().Show("A", html);
            } else {
                scene.view().setBodyHtml(html);
                scene.view().scrollToEnd();
            }
            scene.finish();
        }
        report(state, Clock::now() - start, 20);
    }
}

// Shows visitor A, then B, then A again..., each with 2,000 entries.
void BM_SwitchVisitors(benchmark::State& state) {
    const std::string a = joined(entries(2000), 2000);
    const std::string b = a + "<b>B</b>";
    for (auto _ : state) {
        Scene scene;
        scene.transcript().Show("A", a);
        scene.settle();
        const auto start = Clock::now();
        for (int round = 0; round < 10; ++round) {
            scene.transcript().Show(round % 2 ? "A" : "B", round % 2 ? a : b);
            scene.finish();
        }
        report(state, Clock::now() - start, 10);
    }
}

BENCHMARK(BM_ShowEntry)
    ->ArgsProduct({{10, 2000}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SwitchVisitors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
