// A skinned menu of 30 items with the default skin: building, sizing, placing
// and painting its window, and one step of an item's fade.

#include "BenchScene.h"

#include "skin/data/TskSkinData.h"
#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"

#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace platform::ui;

// The form is declared after the skin data, so it is destroyed first, while the data handed to its
// menu still exists.
struct SkinnedMenu {
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData data;
    std::unique_ptr<Form> form;
    skin::TskSkinMenu* menu;
    platform::menus::MenuItem root{nullptr};

    SkinnedMenu() {
        bench::offscreenApplication();
        bench::loadDefaultSkin(stored, data);
        // The skin must be loaded before this pass. Objects of other types give a null cast and
        // are skipped.
        for (auto& object : data.ObjectList)
            if (auto* item = dynamic_cast<skin::TskDataSkinMenuItem*>(object.get())) item->morphing = true;
        form = std::make_unique<Form>(nullptr);
        menu = new skin::TskSkinMenu(form.get(), *form);
        // Numbers 9, 19 and 29 become "-", the usual separator caption, which leaves 27 items with
        // text.
        for (int i = 0; i < 30; ++i)
            new platform::menus::MenuItem(&root, i % 10 == 9 ? "-" : "Menu item " + std::to_string(i));
    }
    void open() { menu->Popup(nullptr, &data, 0, {100, 20, 100, 20}, root, false); }
    // Valid only between open() and CloseAll(), since front() needs a window in the list.
    skin::TskSkinPopupWindow& window() { return *menu->OpenWindows().front(); }
};

void BM_BuildAndPaint30SkinnedItems(benchmark::State& state) {
    SkinnedMenu m;
    for (auto _ : state) {
        m.open();
        auto& w = m.window();
        platform::gfx::Bitmap image(w.width(), w.height());
        w.PaintTo(image);
        benchmark::DoNotOptimize(image.row(0));
        m.menu->CloseAll();
        // Runs what the closing left queued inside the timed pass, so its cost is counted here and
        // does not pile up for the next one.
        Application::instance().processMessages();
    }
}
BENCHMARK(BM_BuildAndPaint30SkinnedItems)->Unit(benchmark::kMicrosecond);

// One tick of the fade: the item steps and is drawn into the window's picture.
void BM_OneFadeTick(benchmark::State& state) {
    SkinnedMenu m;
    m.open();
    auto& w = m.window();
    auto& item = *w.MenuItems()[0];
    platform::gfx::Bitmap image(w.width(), w.height());
    for (auto _ : state) {
        // Puts the fade back to the same midpoint each time. Otherwise each step would carry on
        // from the last and the passes would measure different states.
        item.MorphFactor = 0.4;
        item.EffectStep();
        item.Draw(image);
        benchmark::DoNotOptimize(image.row(0));
    }
    m.menu->CloseAll();
}
BENCHMARK(BM_OneFadeTick)->Unit(benchmark::kMicrosecond);

} // namespace
