#pragma once

// What folding a container puts aside, so that unfolding gives it back: its
// size constraints (lifted while folded). Every child is hidden while folded
// (aligning stopped) and shown again on unfolding.

#include "platform/ui/WinControl.h"

namespace skin {

class TskFoldMemory {
public:
    bool Folded() const { return folded_; }
    // The constraints in force when the container was folded.
    const platform::ui::SizeConstraints& SavedConstraints() const { return saved_; }

    // Saves and lifts the constraints, stops aligning and hides every child.
    // Nothing when already folded.
    void Fold(platform::ui::WinControl& container);
    // Shows every child, lets the container align again and puts the saved
    // constraints back. Nothing when not folded.
    void Unfold(platform::ui::WinControl& container);

private:
    bool folded_ = false;
    platform::ui::SizeConstraints saved_;
};

} // namespace skin
