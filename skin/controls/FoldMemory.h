#pragma once

// What folding a container puts aside, so that unfolding gives back exactly
// that: its size constraints (lifted while folded) and the children that
// were showing (all hidden while folded, aligning stopped).

#include "platform/ui/WinControl.h"

#include <memory>
#include <vector>

namespace skin {

class TskFoldMemory {
public:
    bool Folded() const { return folded_; }
    // The constraints in force when the container was folded.
    const platform::ui::SizeConstraints& SavedConstraints() const { return saved_; }

    // Saves and lifts the constraints, stops aligning and hides every child.
    // Nothing when already folded.
    void Fold(platform::ui::WinControl& container);
    // Shows the children that were visible (those still there), lets the
    // container align again and puts the saved constraints back. Nothing
    // when not folded.
    void Unfold(platform::ui::WinControl& container);

private:
    bool folded_ = false;
    platform::ui::SizeConstraints saved_;
    std::vector<std::weak_ptr<platform::ui::Component*>> shown_;
};

} // namespace skin
