// A skinned form of 1920 x 1080 with the default skin: painting its whole
// frame (WM_NCPAINT) and laying it out again for a new size, as sizing does.

#include "BenchScene.h"

#include "skin/data/TskSkinData.h"
#include "skin/forms/TskSkinForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace platform::ui;

// The order of the members matters: they are destroyed from the last to the first, so the form
// goes while the skin data given to its skinner still exists. The skinner is made with the form as
// its owner and is not deleted here.
struct SkinnedForm {
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData data;
    std::unique_ptr<Form> form;
    skin::TskSkinForm* skinner;

    SkinnedForm() {
        bench::offscreenApplication();
        bench::loadDefaultSkin(stored, data);
        form = std::make_unique<Form>(nullptr);
        form->setBounds(0, 0, 1920, 1080);
        form->setCaption("Quorvo");
        skinner = new skin::TskSkinForm(form.get());
        skinner->SetSkinData(&data);
        form->show();
    }
};

void BM_PaintFrame1920x1080(benchmark::State& state) {
    SkinnedForm f;
    for (auto _ : state)
        f.form->perform(WM_NCPAINT, 1);
    state.SetLabel("whole skinned frame with mask and caption");
}
BENCHMARK(BM_PaintFrame1920x1080)->Unit(benchmark::kMicrosecond);

void BM_RelayoutFrame1920x1080(benchmark::State& state) {
    SkinnedForm f;
    int width = 1920;
    for (auto _ : state) {
        // Goes 1919, 1920, 1919 and so on, so that each pass is a real change of size. The event
        // loop is not run, so only the work done within setBounds is timed.
        width = width == 1920 ? 1919 : 1920;
        f.form->setBounds(0, 0, width, 1080);
    }
    state.SetLabel("size change: geometry, objects, mask region and repaint");
}
BENCHMARK(BM_RelayoutFrame1920x1080)->Unit(benchmark::kMicrosecond);

} // namespace
