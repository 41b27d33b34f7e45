#pragma once

// Controls of the gallery at their place on a panel, drawing from the skin.

#include "skin/controls/TskSkinScrollBar.h"
#include "skin/data/TskSkinData.h"

#include "platform/ui/WinControl.h"

namespace skingallery {

template <class C>
C* placed(platform::ui::WinControl& parent, skin::TskSkinData* skin, int x, int y, int w, int h) {
    auto* c = new C(&parent);
    c->setParent(&parent);
    c->setBounds(x, y, w, h);
    c->SetSkinData(skin);
    return c;
}

// A vertical scroll bar `h` high at (x, y).
skin::TskSkinScrollBar* verticalBar(platform::ui::WinControl& parent, skin::TskSkinData* skin, int x, int y,
                                    int h);

// A plain container for controls aligned inside it.
platform::ui::WinControl* box(platform::ui::WinControl& parent, int x, int y, int w, int h);

} // namespace skingallery
