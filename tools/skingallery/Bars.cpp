// A tool bar too narrow for its buttons, a status bar with status panels
// and its grip, gauges across and upright, and bevels.

#include "GallerySection.h"
#include "PlaceControl.h"

#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/controls/TskSkinToolBar.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

// The captions are given as GB2312 bytes, so they do not depend on the encoding of this source
// file.
const char* const kOnline = "\xD4\xDA\xCF\xDF";                                       // 在线
const char* const kUploading = "\xD5\xFD\xD4\xDA\xC9\xCF\xB4\xAB\xCE\xC4\xBC\xFE..."; // 正在上传文件...

} // namespace

void BuildBars(ui::WinControl& panel, skin::TskSkinData* skin) {
    using namespace skin;
    auto* tools = PlaceControl<TskSkinToolBar>(panel, skin, "", ui::Rect::fromSize(5, 5, 290, 25));
    // The buttons stand 30 apart and are 28 wide, so the sixth ends at 178, just before the
    // divider at 180.
    for (int i = 0; i < 6; ++i) {
        const char caption[] = {static_cast<char>('A' + i), 0};
        auto* button =
            PlaceControl<TskSkinSpeedButton>(*tools, skin, caption, ui::Rect::fromSize(i * 30, 0, 28, 25));
        // A, C and E are flat and B, D and F are not, which shows both looks side by side.
        button->SetFlat(i % 2 == 0);
    }
    auto* divider = PlaceControl<TskSkinBevel>(*tools, skin, "", ui::Rect::fromSize(180, 0, 8, 25));
    divider->setShape(platform::controls::BevelShape::LeftLine);
    divider->SetDividerMode(true);
    tools->SetCanScroll(true);
    // Narrowed only after everything is in place: at 150 wide the bar holds A to E, which end at
    // 148, while F and the divider lie beyond its edge.
    tools->setWidth(150);

    auto* gauge = PlaceControl<TskSkinGauge>(panel, skin, "", ui::Rect::fromSize(5, 40, 200, 20));
    gauge->SetProgressText(kUploading);
    gauge->SetShowProgressText(true);
    gauge->SetShowPercent(true);
    gauge->SetValue(33);
    auto* upright = PlaceControl<TskSkinGauge>(panel, skin, "", ui::Rect::fromSize(215, 40, 20, 90));
    // PlaceControl was handed the skin before this name was set, so the skin is given again for
    // the new name. The height follows once more after that, with the same 90 as in the placement.
    upright->SetSkinDataName("vgauge");
    upright->SetSkinData(skin);
    upright->setHeight(90);
    upright->SetVertical(true);
    upright->SetValue(25);
    auto* box = PlaceControl<TskSkinBevel>(panel, skin, "", ui::Rect::fromSize(5, 70, 200, 50));
    box->setShape(platform::controls::BevelShape::Frame);

    // Built by hand because the size grip is switched on before the skin is given. No bounds are
    // set here either.
    auto* status = new TskSkinStatusBar(&panel);
    status->setParent(&panel);
    status->SetSizeGrip(true);
    status->SetSkinData(skin);
    // The parent is the status bar and not the panel, so the position and the left alignment are
    // relative to the bar.
    auto* state = PlaceControl<TskSkinStatusPanel>(*status, skin, kOnline, ui::Rect::fromSize(0, 0, 120, 21));
    state->setAlign(ui::Align::Left);
}

} // namespace skingallery
