#pragma once

// Puts a skinned control of the gallery on its parent at a place, with a
// caption, drawing from the skin.

#include "skin/data/TskSkinData.h"

#include "platform/ui/WinControl.h"

namespace skingallery {

template <class C>
C* PlaceControl(platform::ui::WinControl& parent, skin::TskSkinData* skin, const char* caption,
                platform::ui::Rect r) {
    auto* c = new C(&parent);
    c->setParent(&parent);
    c->setCaption(caption);
    c->setBounds(r.left, r.top, r.width(), r.height());
    c->SetSkinData(skin);
    return c;
}

} // namespace skingallery
