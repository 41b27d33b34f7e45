// The shell list view filled from a folder of 10,000 files: reading the
// folder, masking, sorting and handing the count to the list.

#include "BenchScene.h"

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
    bench::offscreenApplication();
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
