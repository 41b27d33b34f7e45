// The visitor manager with both skinned trees shown on a form, the way the
// main window holds them (with the main window's status pictures): visitors added one by one up to 1,000 and
// 10,000 (the last 1,000 timed), then 1,000 status changes and 1,000 removals among them. Each reports the
// time per operation, with the window system's work (layout and painting of the trees) done after each
// operation (second argument 1) or once after all of them (0); the adding one also the resident memory of the
// whole program once all are listed.
//
// Built with `scripts/build --target client_bench`; with a paint after each operation:
//   build/bench/client_bench --benchmark_filter='/1/'
// The instructions of one case's operations alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*timeOperations*'
//     build/bench/client_bench --benchmark_filter='BM_Removals/10000/1'

#include "bench/skin/BenchScene.h"

#include "client/core/Session.h"
#include "client/main/MainImages.h"
#include "client/visitors/TVisitorManager.h"
#include "skin/controls/TskSkinTreeView.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

struct NoPanel : client::IChatPanel {
    std::string CurrentVisitorID() const override { return "shown"; }
    void RefreshChat() override {}
    void ClearVisitor() override {}
    void UpdateStatus(const std::string&, std::int32_t, const std::string&) override {}
    void ShowTip(const std::string&) override {}
    void SetPreviewText(const std::string&) override {}
};

struct Names : client::IUserNames {
    std::string GetUserName(const std::string& userID) override { return userID; }
};

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string idOf(int i) {
    return "visitor-" + std::to_string(i) + "-7f3a";
}

// 1,000 visitors picked at random among the listed ones, each once.
std::vector<int> picks(int listed) {
    std::vector<int> all(listed);
    for (int i = 0; i < listed; ++i)
        all[i] = i;
    std::shuffle(all.begin(), all.end(), std::mt19937(7));
    all.resize(1000);
    return all;
}

// The main window's two trees, shown, with a manager over them.
class Scene {
public:
    Scene() : app_(bench::offscreenApplication()) {
        bench::loadDefaultSkin(stored_, skin_);
        client::AppDir = "/opt/quorvo/";
        client::SessionUser.UserID = "alice";
        form_ = new platform::ui::Form(nullptr);
        form_->setBounds(0, 0, 300, 800);
        images_ = new platform::controls::ImageList(form_);
        client::FillVisitorStatusImages(*images_);
        visitors_ = tree(0, 0, 500);
        chating_ = tree(0, 500, 300);
        manager_ = std::make_unique<client::TVisitorManager>(*visitors_, panel_, *chating_, names_);
        form_->show();
        app_.processMessages();
    }
    ~Scene() {
        manager_.reset();
        delete form_;
        app_.processMessages();
    }

    // One visitor more; with `paint` the window system does its work at once.
    void add(int i, bool paint) {
        auto v = std::make_unique<client::TVisitor>();
        v->VisitorID = idOf(i);
        v->Name = i % 3 ? "" : "Guest " + std::to_string(i);
        v->IP = "10.1." + std::to_string(i % 250) + ".7";
        v->Address = "\xB1\xB1\xBE\xA9 \xB5\xE7\xD0\xC5"; // 北京 电信
        v->FromURL = "http://search.example.org/q?w=" + std::to_string(i);
        v->ToURL = "http://shop.example.com/item/" + std::to_string(i) + ".htm";
        v->PageTitle = "Item " + std::to_string(i);
        v->VisitCount = 1 + i % 9;
        manager_->AddVisitor(v);
        if (paint) app_.processMessages();
    }
    // `count` visitors listed, the window system's work done.
    void fill(int count) {
        for (int i = 0; i < count; ++i)
            add(i, false);
        settle();
    }
    // Status 2 of this operator, 0, 3 and 1 by turns: the chatting tree fills too.
    void changeStatus(int i, int step, bool paint) {
        static const std::int32_t order[] = {client::vsChatting, client::vsLeft, client::vsBrowsing,
                                             client::vsClosedChat};
        manager_->SetVisitorStatus(idOf(i), "alice", {}, order[step % 4]);
        if (paint) app_.processMessages();
    }
    void remove(int i, bool paint) {
        manager_->RemoveVisitor(idOf(i));
        if (paint) app_.processMessages();
    }
    void settle() { app_.processMessages(); }

private:
    skin::TskSkinTreeView* tree(int left, int top, int height) {
        auto* t = new skin::TskSkinTreeView(form_);
        t->setParent(form_);
        t->setBounds(left, top, 300, height);
        t->SetSkinData(&skin_);
        t->setImages(images_);
        return t;
    }

    platform::ui::Application& app_;
    skin::TskCompressedStoredSkin stored_{nullptr};
    skin::TskSkinData skin_{nullptr};
    platform::ui::Form* form_ = nullptr;
    platform::controls::ImageList* images_ = nullptr;
    skin::TskSkinTreeView* visitors_ = nullptr;
    skin::TskSkinTreeView* chating_ = nullptr;
    NoPanel panel_;
    Names names_;
    std::unique_ptr<client::TVisitorManager> manager_;
};

using Clock = std::chrono::steady_clock;

// Runs and times the 1,000 operations; kept out of line so that a profiler
// can count them alone (valgrind --tool=callgrind --toggle-collect='*timeOperations*').
template <class Operations>
[[gnu::noinline]] void timeOperations(benchmark::State& state, Scene& scene, Operations operations) {
    const auto start = Clock::now();
    operations();
    scene.settle();
    const auto spent = Clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
    state.counters["us_per_op"] = benchmark::Counter(
        std::chrono::duration<double, std::micro>(spent).count() / 1000, benchmark::Counter::kAvgIterations);
}

void BM_AddVisitors(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        Scene scene;
        scene.fill(count - 1000);
        timeOperations(state, scene, [&] {
            for (int i = count - 1000; i < count; ++i)
                scene.add(i, paint);
        });
        state.counters["rss_MB"] =
            benchmark::Counter(residentMegabytes(), benchmark::Counter::kAvgIterations);
    }
}

void BM_StatusChanges(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        Scene scene;
        scene.fill(count);
        const auto chosen = picks(count);
        timeOperations(state, scene, [&] {
            for (int step = 0; step < 1000; ++step)
                scene.changeStatus(chosen[step], step, paint);
        });
    }
}

void BM_Removals(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        Scene scene;
        scene.fill(count);
        const auto chosen = picks(count);
        // Half of those removed chat, so their chatting nodes go too.
        for (int step = 0; step < 1000; step += 2)
            scene.changeStatus(chosen[step], 0, false);
        scene.settle();
        timeOperations(state, scene, [&] {
            for (int i : chosen)
                scene.remove(i, paint);
        });
    }
}

BENCHMARK(BM_AddVisitors)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_StatusChanges)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Removals)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
