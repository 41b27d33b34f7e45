// A tree of 10,000 nodes scrolled one row at a time by SB_LINEDOWN commands,
// each of which must report exactly one change of the scroll state.

#include "platform/controls/TreeView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace platform::ui;
using namespace platform::controls;

constexpr int kNodes = 10000;
constexpr int kCommands = 10000;

Application& application() {
    // Set before the application is made, since Qt picks its platform then. The 0 leaves a value
    // already in the environment alone.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    // Static because Qt keeps using argc and argv for as long as the application lives.
    static char name[] = "tree_scroll_bench";
    static char* argv[] = {name, nullptr};
    static Application* app = new Application(argc, argv); // lives until the process ends
    return *app;
}

void BM_TreeLineDown(benchmark::State& state) {
    Application& app = application();
    auto form = std::make_unique<Form>(nullptr);
    form->setBounds(0, 0, 300, 400);
    auto* tree = new TreeView(form.get());
    tree->setParent(form.get());
    tree->setBounds(0, 0, 300, 400);
    tree->beginUpdate();
    for (int i = 0; i < kNodes; ++i)
        tree->addChild(nullptr, "visitor " + std::to_string(i));
    tree->endUpdate();
    form->show();
    app.processMessages();

    long long changes = 0;
    // Attached only after the tree is filled and shown, so the changes of the setup are not
    // counted.
    tree->onScrollStateChange = [&changes](ScrollingControl&, ScrollBarKind) { ++changes; };
    // The position at which the last node is at the bottom: with a page of 20 it would be 9,980. A
    // further line down could not move the tree and would report no change.
    const int last = kNodes - tree->scrollInfo(ScrollBarKind::Vertical).page;
    long long commands = 0;
    for (auto _ : state) {
        if (tree->scrollInfo(ScrollBarKind::Vertical).position == last) {
            state.PauseTiming(); // back to the top, neither timed nor counted
            tree->perform(WM_VSCROLL, SB_TOP);
            // The jump to the top may report changes of its own, so both counts start again
            // together.
            changes = 0;
            commands = 0;
            state.ResumeTiming();
        }
        tree->perform(WM_VSCROLL, SB_LINEDOWN);
        ++commands;
        // Compared after every command, so that a missing report cannot be made up for by a double
        // one later.
        if (changes != commands) {
            state.SkipWithError("a line command did not report exactly one change");
            break;
        }
    }
    state.counters["changes_per_command"] = commands ? static_cast<double>(changes) / commands : 0;
}
BENCHMARK(BM_TreeLineDown)->Iterations(kCommands)->Unit(benchmark::kMicrosecond);

} // namespace
