// A skinned list box of 10,000 items from the stored default skin: one
// paint of its window, and keeping its bars in step with wide items.

#include "BenchScene.h"

#include "skin/controls/TskSkinCustomListBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

namespace ui = platform::ui;

constexpr int kItems = 10000;

struct Scene {
    ui::Application* app;
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData skin;
    skin::TskSkinListBox* list;

    Scene() {
        app = &bench::offscreenApplication();
        bench::loadDefaultSkin(stored, skin);
        auto* form = new ui::Form(app);
        form->setBounds(0, 0, 400, 400);
        list = new skin::TskSkinListBox(form);
        list->setParent(form);
        list->setBounds(10, 10, 200, 300);
        list->SetSkinData(&skin);
        for (int i = 0; i < kItems; ++i)
            list->ListBox().addItem("item number " + std::to_string(i) +
                                    std::string(static_cast<std::size_t>(i % 40), 'W'));
        list->SetHorizontalExtent(true);
        form->show();
        app->processMessages();
    }
};

Scene& scene() {
    static Scene* s = new Scene; // lives until the process ends, with the application
    return *s;
}

void BM_PaintTenThousandItemList(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        platform::gfx::Bitmap image = s.list->grabImage();
        benchmark::DoNotOptimize(image.row(0));
    }
}
BENCHMARK(BM_PaintTenThousandItemList)->Unit(benchmark::kMillisecond);

void BM_UpdateScrollBarsWithHorizontalExtent(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state)
        s.list->UpdateScrollBars();
}
BENCHMARK(BM_UpdateScrollBarsWithHorizontalExtent)->Unit(benchmark::kMillisecond);

} // namespace
