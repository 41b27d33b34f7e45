// Painting skinned controls from the stored default skin: a 75 by 25
// button, one frame of its fade, and a 600 by 400 panel painted in parts.

#include "BenchScene.h"

#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCustomControl.h"

#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "tests/support/fake_ui/FakeClock.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

namespace ui = platform::ui;

// The application, offscreen, on a clock the fade benchmark moves by hand,
// and the default skin.
struct Scene {
    ui::Application* app;
    ui::FakeClock* clock;
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData skin;
    ui::Form* form;

    Scene() {
        app = &bench::offscreenApplication();
        auto fake = std::make_unique<ui::FakeClock>();
        clock = fake.get();
        app->setClock(std::move(fake));
        bench::loadDefaultSkin(stored, skin);
        form = new ui::Form(app);
        form->setBounds(0, 0, 800, 600);
    }
};

Scene& scene() {
    static Scene* s = new Scene; // lives until the process ends, with the application
    return *s;
}

void paintRepeatedly(benchmark::State& state, ui::Control& control) {
    platform::gfx::Bitmap target(control.width(), control.height());
    ui::Canvas canvas(target);
    for (auto _ : state) {
        control.perform(ui::WM_PAINT, ui::toLParam(&canvas));
        benchmark::DoNotOptimize(target.row(0));
    }
}

void SkinnedButtonPaint75x25(benchmark::State& state) {
    Scene& s = scene();
    skin::TskSkinButton button(s.form);
    button.setParent(s.form);
    button.setCaption("\xC8\xB7\xB6\xA8");
    button.SetSkinData(&s.skin);
    paintRepeatedly(state, button);
}
BENCHMARK(SkinnedButtonPaint75x25)->Unit(benchmark::kMicrosecond);

// The first fifth of the fade toward the hot look: two looks and a morph per paint.
void ButtonFadeFrame75x25(benchmark::State& state) {
    Scene& s = scene();
    skin::TskSkinButton button(s.form);
    button.setParent(s.form);
    button.setCaption("\xC8\xB7\xB6\xA8");
    button.SetSkinData(&s.skin);
    button.SetCanFocused(false);
    button.perform(ui::CM_MOUSEENTER);
    s.clock->advance(20);
    if (button.MorphFactor() != 0.2) state.SkipWithError("the fade did not start");
    paintRepeatedly(state, button);
}
BENCHMARK(ButtonFadeFrame75x25)->Unit(benchmark::kMicrosecond);

// A panel as large panels paint: frame strips and the tiled client piece, no whole bitmap.
class PartsPanel : public skin::TskSkinCustomControl {
public:
    explicit PartsPanel(ui::Component* owner) : TskSkinCustomControl(owner) {
        PaintInParts = true;
        SetSkinDataName("panel");
    }
};

void PanelPaintInParts600x400(benchmark::State& state) {
    Scene& s = scene();
    PartsPanel panel(s.form);
    panel.setParent(s.form);
    panel.setBounds(0, 0, 600, 400);
    panel.SetSkinData(&s.skin);
    paintRepeatedly(state, panel);
}
BENCHMARK(PanelPaintInParts600x400)->Unit(benchmark::kMicrosecond);

} // namespace
