#pragma once

// A control of the gallery at its place on a panel, drawing from the skin.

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

// A plain container for controls aligned inside it.
platform::ui::WinControl* box(platform::ui::WinControl& parent, int x, int y, int w, int h);

} // namespace skingallery
