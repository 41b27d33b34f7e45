// Panels with captions, check boxes and roll arrows, a group box, and
// expandable panels unrolled and rolled both ways.

#include "GallerySection.h"
#include "PlaceControl.h"

#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGroupBox.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

const char* const kBasic = "\xBB\xF9\xB1\xBE\xD0\xC5\xCF\xA2"; // 基本信息
const char* const kPhrases = "\xB3\xA3\xD3\xC3\xD3\xEF";       // 常用语

} // namespace

// Lays the controls out by fixed coordinates in a panel of 300 by 170: an upper row from y 5 to 80
// and a lower area from y 85 to 165.
void BuildPanels(ui::WinControl& panel, skin::TskSkinData* skin) {
    using namespace skin;
    auto* captioned = PlaceControl<TskSkinPanel>(panel, skin, kBasic, ui::Rect::fromSize(5, 5, 140, 75));
    captioned->SetCaptionMode(true);
    captioned->SetCheckedMode(true);
    captioned->SetChecked(true);
    captioned->SetRollUpMode(true);
    PlaceControl<TskSkinGroupBox>(panel, skin, kPhrases, ui::Rect::fromSize(150, 5, 145, 75));
    // No caption and none of the modes switched on, in contrast to the panel above it.
    PlaceControl<TskSkinPanel>(panel, skin, "", ui::Rect::fromSize(5, 85, 60, 80));

    PlaceControl<TskSkinExPanel>(panel, skin, kPhrases, ui::Rect::fromSize(70, 85, 120, 80));
    auto* up = PlaceControl<TskSkinExPanel>(panel, skin, kBasic, ui::Rect::fromSize(195, 85, 100, 80));
    // At full height this panel would reach down to y 165 and cover the next one, which starts at
    // y 110 in the same column; rolled up, it leaves that space free.
    up->SetRollState(true);
    auto* side = PlaceControl<TskSkinExPanel>(panel, skin, kBasic, ui::Rect::fromSize(195, 110, 100, 55));
    side->SetShowCloseButton(false);
    // The direction is chosen before the panel is rolled, so that the roll below already goes
    // sideways.
    side->SetRollKind(rkRollHorizontal);
    side->SetRollState(true);
}

} // namespace skingallery
