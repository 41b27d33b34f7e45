// The shell list view filled from a folder of 10,000 files: reading the
// folder, masking, sorting and handing the count to the list.

#include "skin/files/TskCustomShellListView.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using namespace platform::ui;

Application& application() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "shell_list_bench";
    static char* argv[] = {name, nullptr};
    static Application* app = new Application(argc, argv); // lives until the process ends
    return *app;
}

// A folder of 10,000 empty files, half of them ".txt", removed afterwards.
struct BigFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvo-bench-" + std::to_string(::getpid()));
    BigFolder() {
        std::filesystem::create_directories(dir);
        for (int i = 0; i < 10000; ++i)
            std::ofstream(dir / ("file" + std::to_string(i) + (i % 2 ? ".txt" : ".log")));
    }
    ~BigFolder() { std::filesystem::remove_all(dir); }
};

void FillListFromFolder(benchmark::State& state, const char* mask) {
    application();
    const BigFolder folder;
    auto form = std::make_unique<Form>(nullptr);
    auto* list = new skin::TskSkinFileListView(form.get());
    list->setParent(form.get());
    list->setBounds(0, 0, 400, 300);
    list->SetMask(mask);
    list->SetPath(folder.dir);
    for (auto _ : state) {
        list->Refresh();
        benchmark::DoNotOptimize(list->count());
    }
    state.counters["items"] = list->count();
}
BENCHMARK_CAPTURE(FillListFromFolder, all_files, "*.*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillListFromFolder, txt_only, "*.txt")->Unit(benchmark::kMillisecond);

} // namespace
