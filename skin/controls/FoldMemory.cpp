/*
 * Folds and unfolds a container, with folded_ keeping a second Fold from overwriting saved_ with
 * the lifted constraints.
 */
#include "FoldMemory.h"

#include <vector>

namespace skin {

using platform::ui::Control;

void TskFoldMemory::Fold(platform::ui::WinControl& container) {
    if (folded_) return;
    folded_ = true;
    saved_ = container.constraints();
    container.setConstraints({});
    container.disableAlign();
    // Loops over a copy, so a change to the control list during hiding cannot upset the iteration.
    for (Control* child : std::vector<Control*>(container.controls()))
        child->hide();
}

void TskFoldMemory::Unfold(platform::ui::WinControl& container) {
    if (!folded_) return;
    folded_ = false;
    for (Control* child : std::vector<Control*>(container.controls()))
        child->show();
    container.enableAlign();
    container.setConstraints(saved_);
}

} // namespace skin
