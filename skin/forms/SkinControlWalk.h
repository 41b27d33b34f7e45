#pragma once

// Which skinned control classes the skin-change walk knows, in the order of
// its class table: for each control the first row whose class matches
// decides how the control forgets its skin before a change and re-reads it
// after. A class built later joins through the control bases' interface, or
// with one row here.

#include "skin/data/TskSkinData.h"

#include "platform/ui/Control.h"

#include <vector>

namespace skin {

struct SkinWalkRow {
    // The control of this row's class, or null.
    platform::ui::Control* (*match)(platform::ui::Control& control);
    TskSkinData* (*skinOf)(platform::ui::Control& control);
    // Null for classes that are not reset (windowless controls).
    void (*reset)(platform::ui::Control& control);
    void (*apply)(platform::ui::Control& control);
};

// A row for class C with SkinData(), ApplySkinData() and, when `resets`, ResetSkinIndex().
template <class C, bool resets> SkinWalkRow MakeSkinWalkRow() {
    SkinWalkRow row{};
    row.match = [](platform::ui::Control& c) -> platform::ui::Control* { return dynamic_cast<C*>(&c); };
    row.skinOf = [](platform::ui::Control& c) -> TskSkinData* { return static_cast<C&>(c).SkinData(); };
    if constexpr (resets) row.reset = [](platform::ui::Control& c) { static_cast<C&>(c).ResetSkinIndex(); };
    row.apply = [](platform::ui::Control& c) { static_cast<C&>(c).ApplySkinData(); };
    return row;
}

const std::vector<SkinWalkRow>& SkinWalkTable();

// The walks over a control tree, depth first, the control before its
// children; a null skin stands for any.
void ResetControlSkinIndexes(TskSkinData* skinData, platform::ui::Control& control);
void ApplySkinToControls(TskSkinData* skinData, platform::ui::Control& control);

} // namespace skin
