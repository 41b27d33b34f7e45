#include "FoldMemory.h"

namespace skin {

using platform::ui::Control;

void TskFoldMemory::Fold(platform::ui::WinControl& container) {
    if (folded_) return;
    folded_ = true;
    saved_ = container.constraints();
    container.setConstraints({});
    container.disableAlign();
    shown_.clear();
    for (Control* child : std::vector<Control*>(container.controls())) {
        if (!child->visible()) continue;
        shown_.push_back(child->lifeToken());
        child->hide();
    }
}

void TskFoldMemory::Unfold(platform::ui::WinControl& container) {
    if (!folded_) return;
    folded_ = false;
    for (const auto& token : shown_)
        if (auto alive = token.lock())
            if (auto* child = dynamic_cast<Control*>(*alive); child && child->parent() == &container)
                child->show();
    shown_.clear();
    container.enableAlign();
    container.setConstraints(saved_);
}

} // namespace skin
