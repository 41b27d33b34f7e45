#pragma once

// Finding a control's description in a skin, for the skinned classes that
// keep their skin themselves rather than through a control base.

#include "skin/data/TskSkinData.h"

#include <string_view>

namespace skin {

// -1 without a skin or with an empty one, else the index of the named description.
int LookUpControl(const TskSkinData* skin, std::string_view name);

// The description at the index when it is of class D (or derives from it), else null.
template <class D> const D* DescriptionAs(const TskSkinData* skin, int index) {
    if (!skin || index < 0 || index >= static_cast<int>(skin->CtrlList.size())) return nullptr;
    return dynamic_cast<const D*>(skin->CtrlList[static_cast<std::size_t>(index)].get());
}

// Moves the removal notice of `self` from the component held before to the new one.
void WatchComponent(platform::ui::Component* self, platform::ui::Component* before,
                    platform::ui::Component* after);

} // namespace skin
