// Painting a 1920 by 1080 skinned panel from the stored default skin: framed
// (frame strips and the tiled client piece), with a caption, frameless (the
// client piece tiled straight onto the canvas), and in the default look for
// comparison. Each reports the largest single allocation made while
// painting, in pixels of a 32-bit bitmap: big panels never build an image
// of their whole size.

#include "BenchScene.h"

#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinPanel.h"

#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The largest block asked for while `tracking` is set.
bool tracking = false;
std::size_t largest = 0;

void* allocate(std::size_t size) {
    if (tracking) largest = std::max(largest, size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace ui = platform::ui;
constexpr int kWidth = 1920, kHeight = 1080;

struct Scene {
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData skin;
    ui::Form* form;

    Scene() {
        auto* app = &bench::offscreenApplication();
        bench::loadDefaultSkin(stored, skin);
        form = new ui::Form(app);
        form->setBounds(0, 0, kWidth + 100, kHeight + 100);
    }
};

Scene& scene() {
    static Scene* s = new Scene; // lives until the process ends, with the application
    return *s;
}

void paintPanel(benchmark::State& state, skin::TskSkinPanel& panel, skin::TskSkinData* data) {
    panel.setParent(scene().form);
    panel.setBounds(0, 0, kWidth, kHeight);
    panel.setCaption("\xBB\xF9\xB1\xBE\xD0\xC5\xCF\xA2"); // 基本信息
    panel.SetSkinData(data);
    platform::gfx::Bitmap target(kWidth, kHeight);
    ui::Canvas canvas(target);
    largest = 0;
    tracking = true;
    for (auto _ : state) {
        panel.perform(ui::WM_PAINT, ui::toLParam(&canvas));
        benchmark::DoNotOptimize(target.row(0));
    }
    tracking = false;
    state.counters["largest_bitmap_px"] = static_cast<double>(largest / sizeof(platform::gfx::Pixel));
}

void SkinnedPanelPaint1920x1080(benchmark::State& state) {
    skin::TskSkinPanel panel(scene().form);
    paintPanel(state, panel, &scene().skin);
}
BENCHMARK(SkinnedPanelPaint1920x1080)->Unit(benchmark::kMillisecond);

void SkinnedGroupBoxPaint1920x1080(benchmark::State& state) {
    skin::TskSkinGroupBox box(scene().form);
    paintPanel(state, box, &scene().skin);
}
BENCHMARK(SkinnedGroupBoxPaint1920x1080)->Unit(benchmark::kMillisecond);

void FramelessPanelPaint1920x1080(benchmark::State& state) {
    skin::TskSkinPanel panel(scene().form);
    panel.SetBorderStyle(skin::bvNone);
    paintPanel(state, panel, &scene().skin);
}
BENCHMARK(FramelessPanelPaint1920x1080)->Unit(benchmark::kMillisecond);

void DefaultLookPanelPaint1920x1080(benchmark::State& state) {
    skin::TskSkinPanel panel(scene().form);
    panel.SetCaptionMode(true);
    paintPanel(state, panel, nullptr);
}
BENCHMARK(DefaultLookPanelPaint1920x1080)->Unit(benchmark::kMillisecond);

} // namespace
