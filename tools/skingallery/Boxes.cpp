// Check and radio boxes flat and framed in their states, labels and a
// plain label, enabled and disabled.

#include "GallerySection.h"
#include "PlaceControl.h"

#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

// GB2312 bytes, spelled out so that the source file's encoding does not matter.
const char* const kAutoStart = "\xBF\xAA\xBB\xFA\xD7\xD4\xB6\xAF"; // 开机自动
const char* const kSound = "\xC9\xF9\xD2\xF4\xCC\xE1\xCA\xBE";     // 声音提示
const char* const kName = "\xD0\xD5\xC3\xFB";                      // 姓名

// Gives the boxes one common size, 140 x 25, and returns the new control so that the caller can
// set its state.
skin::TskSkinCheckRadioBox* box(ui::WinControl& panel, skin::TskSkinData* skin, const char* caption, int x,
                                int y) {
    return PlaceControl<skin::TskSkinCheckRadioBox>(panel, skin, caption, ui::Rect::fromSize(x, y, 140, 25));
}

} // namespace

void BuildBoxes(ui::WinControl& panel, skin::TskSkinData* skin) {
    using namespace skin;
    box(panel, skin, kAutoStart, 5, 5)->SetChecked(true);
    box(panel, skin, kSound, 5, 30);
    auto* grayed = box(panel, skin, "Grayed", 5, 55);
    // The third state is allowed first and chosen after that.
    grayed->SetAllowGrayed(true);
    grayed->SetState(cbGrayed);
    auto* disabled = box(panel, skin, "Disabled", 5, 80);
    // Checked as well as disabled, so the mark is seen in its disabled look too.
    disabled->SetChecked(true);
    disabled->setEnabled(false);
    // Both radios belong to group 1 and stand at y = 5 and y = 30; only the first is switched on,
    // which shows one of each state.
    for (int i = 0; i < 2; ++i) {
        auto* radio = box(panel, skin, i == 0 ? "Radio on" : "Radio off", 150, 5 + 25 * i);
        // box() has already passed the skin on under the default name, so it is given again once
        // the name and the radio mode are set. The checked state comes last, when the group is
        // known.
        radio->SetSkinDataName("radiobox");
        radio->SetRadio(true);
        radio->GroupIndex = 1;
        radio->SetSkinData(skin);
        radio->SetChecked(i == 0);
    }
    auto* framed = box(panel, skin, "Framed", 150, 55);
    // As with the radios, the skin is given again after the change, here from flat to framed.
    framed->SetFlat(false);
    framed->SetSkinData(skin);
    framed->SetChecked(true);

    PlaceControl<TskSkinLabel>(panel, skin, kName, ui::Rect::fromSize(5, 110, 90, 21));
    auto* off = PlaceControl<TskSkinLabel>(panel, skin, "Disabled", ui::Rect::fromSize(100, 110, 90, 21));
    off->setEnabled(false);
    // The same name as in the skinned label above, for comparing the plain label with it.
    PlaceControl<TskSkinStdLabel>(panel, skin, kName, ui::Rect::fromSize(5, 140, 60, 16));
    auto* plainOff =
        PlaceControl<TskSkinStdLabel>(panel, skin, "Disabled", ui::Rect::fromSize(100, 140, 80, 16));
    plainOff->setEnabled(false);
}

} // namespace skingallery
